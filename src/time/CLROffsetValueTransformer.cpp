#include "time/CLROffsetValueTransformer.h"

#include "time/CLRTransformerError.h"

#include <QCoreApplication>

CLROffsetValueTransformer::CLROffsetValueTransformer(const char *context, const char *unit)
    : m_context(context), m_unit(unit)
{
}

QVariant CLROffsetValueTransformer::transformedValue(const QVariant &value) const
{
    if (!value.isValid())
        return QVariant();
    // Whole units, the fraction cut off, as the stored settings are integers.
    const int count = static_cast<int>(CLRTransformerError::floatValue(value));
    return QStringLiteral("+%1 %2").arg(count).arg(QCoreApplication::translate(m_context, m_unit));
}
