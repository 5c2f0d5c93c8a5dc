/*
 * Reads importance from a title's first character as 1 or 0.
 */
#include "time/CLRTaskBoldTitleValueTransformer.h"

#include "time/CLRTransformerError.h"

#include <QString>

QVariant CLRTaskBoldTitleValueTransformer::transformedValue(const QVariant &value) const
{
    if (!value.isValid())
        return QVariant();
    // A number or any other non-text type throws here instead of being converted.
    if (value.metaType().id() != QMetaType::QString)
        throw CLRTransformerError(value);
    return value.toString().startsWith(QLatin1Char('!')) ? 1 : 0;
}
