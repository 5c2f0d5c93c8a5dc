#include "time/CLRSubtasksValueTransformer.h"

#include "time/CLRTransformerError.h"

#include <QString>

QVariant CLRSubtasksValueTransformer::transformedValue(const QVariant &value) const
{
    if (!value.isValid())
        return QVariant();
    // Counts are whole numbers, the fraction cut off; stored counts fit an int.
    const int count = static_cast<int>(CLRTransformerError::floatValue(value));
    return count == 0 ? QString() : QString::number(count);
}
