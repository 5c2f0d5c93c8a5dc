/*
 * Removes the importance mark for display and throws on any value that is not text.
 */
#include "time/CLRTaskTitleValueTransformer.h"

#include "time/CLRTransformerError.h"

QVariant CLRTaskTitleValueTransformer::transformedValue(const QVariant &value) const
{
    if (!value.isValid())
        return QVariant();
    if (value.metaType().id() != QMetaType::QString)
        throw CLRTransformerError(value);
    return displayTitle(value.toString());
}

QString CLRTaskTitleValueTransformer::displayTitle(const QString &title)
{
    // Only one leading "!" comes off: "!!Call" shows as "!Call", and a title without the mark is
    // returned unchanged.
    return title.startsWith(QLatin1Char('!')) ? title.mid(1) : title;
}
