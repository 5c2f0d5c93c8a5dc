#include "time/CLROffsetValueTransformer.h"

#include "time/CLRTransformerError.h"

#include <QCoreApplication>

namespace {
bool isNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}
} // namespace

CLROffsetValueTransformer::CLROffsetValueTransformer(const char *context, const char *unit)
    : m_context(context), m_unit(unit)
{
}

QVariant CLROffsetValueTransformer::transformedValue(const QVariant &value) const
{
    if (!value.isValid())
        return QVariant();
    if (!isNumber(value))
        throw CLRTransformerError(value);
    // Whole units, the fraction cut off, as the stored settings are integers.
    const int count = static_cast<int>(value.toDouble());
    return QStringLiteral("+%1 %2").arg(count).arg(QCoreApplication::translate(m_context, m_unit));
}
