#include "time/CLRTitleListValueTransformer.h"

#include "time/CLRTransformerError.h"

#include <QCoreApplication>
#include <QString>

#include <cmath>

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

CLRTitleListValueTransformer::CLRTitleListValueTransformer(const char *context,
                                                           std::initializer_list<const char *> titles,
                                                           int unknownTitleIndex, OutOfRange outOfRange)
    : m_context(context), m_titles(titles), m_unknownTitleIndex(unknownTitleIndex), m_outOfRange(outOfRange)
{
}

QVariant CLRTitleListValueTransformer::transformedValue(const QVariant &value) const
{
    if (!value.isValid())
        return QVariant();
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        for (qsizetype i = 0; i < m_titles.size(); ++i) {
            if (title(i) == text)
                return static_cast<int>(i);
        }
        return m_unknownTitleIndex;
    }
    if (!isNumber(value))
        throw CLRTransformerError(value);
    // Whole indices, the fraction cut off; the range test comes first so a
    // huge or NaN input never reaches an integer conversion.
    const double index = std::trunc(value.toDouble());
    if (index >= 0 && index < static_cast<double>(m_titles.size()))
        return title(static_cast<qsizetype>(index));
    return m_outOfRange == OutOfRange::LastTitle ? QVariant(title(m_titles.size() - 1)) : QVariant();
}

QString CLRTitleListValueTransformer::title(qsizetype index) const
{
    return QCoreApplication::translate(m_context, m_titles[index]);
}
