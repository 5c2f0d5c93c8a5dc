// Creating tasks at their place in the tree and keeping sibling positions dense.
#include "model/CLRTask.h"

#include "base/Clock.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRQueuedTaskWork.h"
#include "model/CLRTab.h"

namespace {

// Only the Do and Done tabs give a date. Do gets doNowDate, which sorts before every Do task and
// is already due. Done is completed now. Any other tab leaves the task undated.
void giveListDate(CLRTask *task, int tab, CLRManagedObjectContext *context)
{
    if (tab == CLRTabDo)
        task->setLaterDate(CLRTask::doNowDate(context));
    else if (tab == CLRTabDone)
        task->setCompletedDate(Clock::now());
}

CLRTask *newTask(const QString &title, CLRManagedObjectContext *context)
{
    CLRTask *task = context->insertNewTask();
    task->setTitle(title);
    task->setCreatedDate(Clock::now());
    return task;
}

} // namespace

// Renumbers parent's listed children (the Organize roots when parent is null) to leave index free,
// then gives index to task and reparents it. Will and did notices bracket the change for the old
// and new parent. Subtask counts are refreshed after the reparenting, so they reflect the task's
// new place.
void CLRTask::placeTask(CLRTask *task, CLRTask *parent, int index, CLRManagedObjectContext *context)
{
    CLRTask *formerParent = task->parent();
    const bool leavesParent = formerParent && formerParent != parent;
    if (leavesParent)
        context->notifyWillChange(formerParent, CLRTaskKey::ArrangedChildren);
    if (parent)
        context->notifyWillChange(parent, CLRTaskKey::ArrangedChildren);
    // The roots as Organize lists them, so scheduled roots shown there keep their order too.
    const QList<CLRTask *> siblings = parent ? subtasks(parent, context) : allRootTasks(context);
    // The task itself may already be listed (a new undated root, a move within the
    // parent): count only the others, so positions stay dense and free of ties.
    int i = 0;
    for (CLRTask *sibling : siblings) {
        if (sibling == task)
            continue;
        // Siblings before index keep their rank and the rest shift one up. For example, siblings
        // A, B, C with index 1 become A 0, B 2, C 3, and the task takes 1.
        sibling->setVisibleOrder(i < index ? i : i + 1);
        ++i;
    }
    task->setVisibleOrder(index);
    task->setParent(parent);
    if (leavesParent) {
        formerParent->refreshSubtasksCount();
        context->notifyDidChange(formerParent, CLRTaskKey::ArrangedChildren);
    }
    if (parent) {
        parent->refreshSubtasksCount();
        context->notifyDidChange(parent, CLRTaskKey::ArrangedChildren);
    }
}

void CLRTask::refreshSubtasksCount()
{
    setSubtasksCount(arrangedChildrenCount());
}

void CLRTask::insertSubtask(CLRTask *task, int index)
{
    // Deferred until the current work ends. The tasks come back by object ID, this task as t[0]
    // and the new child as t[1].
    runAfterCurrentWork(m_context, {m_id, task->objectID()},
          [index](const QList<CLRTask *> &t) { placeTask(t[1], t[0], index, t[0]->managedObjectContext()); });
}

void CLRTask::addSubtask(CLRTask *task)
{
    runAfterCurrentWork(m_context, {m_id, task->objectID()}, [](const QList<CLRTask *> &t) {
        placeTask(t[1], t[0], t[0]->arrangedChildrenCount(), t[0]->managedObjectContext());
    });
}

void CLRTask::insertSubtaskAtRoot(CLRTask *task, int index, CLRManagedObjectContext *context)
{
    placeTask(task, nullptr, index, context);
}

// Places a new titled task by insertType: last under this task, at this task's own position under
// its parent (pushing this task down one), or at index. A sibling insert without a parent, or any
// other type, leaves it unplaced. The placement is queued, so it can happen after this returns.
CLRTask *CLRTask::insertSubTask(const QString &title, int tab, bool isInside, int insertType, int index)
{
    m_context->notifyWillChange(this, CLRTaskKey::ArrangedChildren);
    CLRTask *task = newTask(title, m_context);
    switch (insertType) {
    case CLRInsertAsLast:
        insertSubtask(task, static_cast<int>(subtasks().size()));
        break;
    case CLRInsertAsSibling:
        if (CLRTask *p = parent())
            p->insertSubtask(task, visibleOrder());
        break;
    case CLRInsertAtIndex:
        insertSubtask(task, index);
        break;
    default:
        break;
    }
    if (!isInside)
        giveListDate(task, tab, m_context);
    m_context->notifyDidChange(this, CLRTaskKey::ArrangedChildren);
    return task;
}

CLRTask *CLRTask::insertSubTaskAtRoot(const QString &title, int tab, bool isInside, int insertType, int index,
                                      CLRManagedObjectContext *context)
{
    CLRTask *task = newTask(title, context);
    if (insertType == CLRInsertAsLast)
        insertSubtaskAtRoot(task, numberOfRootTasks(context), context);
    else if (insertType == CLRInsertAtIndex)
        insertSubtaskAtRoot(task, index, context);
    // A root Do or Done task is placed again at index, so for those tabs index decides where it
    // ends up.
    if (!isInside && (tab == CLRTabDo || tab == CLRTabDone)) {
        insertSubtaskAtRoot(task, index, context);
        giveListDate(task, tab, context);
    }
    return task;
}
