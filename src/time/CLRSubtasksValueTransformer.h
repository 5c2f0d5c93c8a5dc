#pragma once

#include <QVariant>

// The subtask count next to a task's title; a task without subtasks shows none.
class CLRSubtasksValueTransformer
{
public:
    // Nothing for no input; a number n gives "n", or "" for 0; anything else
    // throws CLRTransformerError.
    QVariant transformedValue(const QVariant &value) const;
};
