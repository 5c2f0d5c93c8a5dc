#include "ical/CLRVTodoMapping.h"

#include "model/CLRTask.h"

namespace CLRVTodoMapping {

CLRVTodo fromTask(const CLRTask *task)
{
    CLRVTodo item;
    item.values = task->values();
    // The count of children is the store's own, counted afresh where the item arrives.
    for (CLRTaskKey link : {CLRTaskKey::Parent, CLRTaskKey::RecurringParent, CLRTaskKey::PendingParent,
                            CLRTaskKey::SubtasksCount})
        item.value(link) = QVariant();
    const CLRTask *parent = task->parent();
    item.parentIdentifier =
        parent ? parent->uniqueIdentifier() : task->value(CLRTaskKey::PendingParent).toString();
    if (const CLRTask *habit = task->recurringParent())
        item.habitIdentifier = habit->uniqueIdentifier();
    return item;
}

} // namespace CLRVTodoMapping
