/*
 * Maps between a stored index and a translated menu title. A string is looked up as a title and
 * any other valid value is read as a number and looked up as an index. title() translates at each
 * call, so the list keeps only the source texts.
 */
#include "time/CLRTitleListValueTransformer.h"

#include "time/CLRTransformerError.h"

#include <QCoreApplication>
#include <QString>

#include <cmath>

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
    // Matching is done against the translated titles. The first equal one wins, and a
    // source-language text in a translated interface falls to m_unknownTitleIndex.
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        for (qsizetype i = 0; i < m_titles.size(); ++i) {
            if (title(i) == text)
                return static_cast<int>(i);
        }
        return m_unknownTitleIndex;
    }
    // Whole indices, the fraction cut off; the range test comes first so a
    // huge or NaN input never reaches an integer conversion.
    const double index = std::trunc(CLRTransformerError::floatValue(value));
    // With seven titles, 6.9 truncates to 6 and gives the last one. -0.5 truncates to -0.0, which
    // passes >= 0 and gives title 0. NaN fails both tests and falls through.
    if (index >= 0 && index < static_cast<double>(m_titles.size()))
        return title(static_cast<qsizetype>(index));
    return m_outOfRange == OutOfRange::LastTitle ? QVariant(title(m_titles.size() - 1)) : QVariant();
}

QString CLRTitleListValueTransformer::title(qsizetype index) const
{
    return QCoreApplication::translate(m_context, m_titles[index]);
}
