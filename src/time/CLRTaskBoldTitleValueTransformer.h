#pragma once

#include <QVariant>

// Whether a task row is bold: 1 for an important task (its title begins with
// "!"), else 0.
class CLRTaskBoldTitleValueTransformer
{
public:
    // Nothing for no input; a text gives 1 or 0; anything else throws
    // CLRTransformerError.
    QVariant transformedValue(const QVariant &value) const;
};
