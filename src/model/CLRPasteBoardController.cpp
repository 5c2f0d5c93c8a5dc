#include "model/CLRPasteBoardController.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"

namespace {
bool isSelfOrDescendant(const CLRTask *candidate, const CLRTask *ancestor)
{
    for (const CLRTask *t = candidate; t; t = t->parent()) {
        if (t == ancestor)
            return true;
    }
    return false;
}
} // namespace

CLRPasteBoardController *CLRPasteBoardController::sharedController()
{
    static CLRPasteBoardController controller;
    return &controller;
}

CLRTask *CLRPasteBoardController::cutTask() const
{
    return m_context && m_cutTaskID ? m_context->existingTask(m_cutTaskID) : nullptr;
}

bool CLRPasteBoardController::pasteEnabled() const
{
    return cutTask() != nullptr;
}

void CLRPasteBoardController::cut(CLRTask *task)
{
    m_context = task->managedObjectContext();
    m_cutTaskID = task->objectID();
    task->setVisibleOrder(CLRTask::cutMarker);
    if (CLRTask *parent = task->parent())
        parent->refreshSubtasksCount();
}

void CLRPasteBoardController::paste(CLRTask *target, int tab)
{
    if (!m_context)
        return;
    const qint64 targetID = target ? target->objectID() : 0;
    m_context->enqueue([this, targetID, tab] {
        CLRTask *task = cutTask();
        CLRTask *newParent = targetID ? m_context->existingTask(targetID) : nullptr;
        if (!task || (targetID && !newParent))
            return;
        if (!newParent && tab != CLRTabOrganize)
            return;
        // A task pasted into its own subtree would form a cycle and vanish from every list.
        if (newParent && isSelfOrDescendant(newParent, task))
            return;
        task->setLaterDate({});
        task->setCompletedDate({});
        // Renumbering the siblings makes it truly first: a bare position 0 would tie
        // with the current first child and be ordered by identifier.
        CLRTask::placeTask(task, newParent, 0, m_context);
    });
}
