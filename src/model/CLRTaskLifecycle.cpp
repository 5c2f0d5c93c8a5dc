// Moving tasks between the lists and out of the store.
#include "model/CLRTask.h"

#include "base/Clock.h"
#include "model/CLRDoListDisplay.h"
#include "model/CLRFocusStopping.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRNotificationScheduling.h"
#include "model/CLRQueuedTaskWork.h"
#include "model/CLRRecurringController.h"
#include "model/CLRSyncChangeTracking.h"
#include "model/CLRTab.h"
#include "model/CLRTaskCollaborators.h"


namespace {

const CLRTaskCollaborators &collaborators(const CLRTask *task)
{
    return task->managedObjectContext()->collaborators();
}

// Runs work after the current work, on the task resolved again from its object ID rather than on
// the pointer held now.
template <typename Work>
void queued(CLRTask *task, Work work)
{
    runAfterCurrentWork(task->managedObjectContext(), {task->objectID()},
                        [work](const QList<CLRTask *> &tasks) { work(tasks.first()); });
}

// Without a focus collaborator nothing is stopped.
void stopTimingIfTop(CLRTask *task)
{
    if (CLRFocusStopping *focus = collaborators(task).focus)
        focus->stopIfTop(task);
}

void rescheduleAll(const CLRManagedObjectContext *context)
{
    if (CLRNotificationScheduling *notifications = context->collaborators().notifications)
        notifications->rescheduleAll();
}

// Hands the changes of a child context up to the main context, whose action
// commits them when it ends.
void saveContext(CLRManagedObjectContext *context)
{
    // Saves every context that has a parent, walking up the chain. The parentless main context is
    // left for its action to commit, so with the main context alone nothing is saved here.
    for (; context->parentContext(); context = context->parentContext())
        context->save();
}

// Sends will-change when did is false and did-change when true, on the parent's ArrangedChildren;
// a root task gets nothing. Callers pair the two around a change of children.
void announceChildren(CLRTask *parent, bool did)
{
    if (!parent)
        return;
    CLRManagedObjectContext *context = parent->managedObjectContext();
    did ? context->notifyDidChange(parent, CLRTaskKey::ArrangedChildren)
        : context->notifyWillChange(parent, CLRTaskKey::ArrangedChildren);
}

} // namespace

void CLRTask::complete()
{
    queued(this, [](CLRTask *task) {
        stopTimingIfTop(task);
        // A habit stays in Do: copyTaskToDone records the completion and the task moves to its
        // next date. Any other task gets a completion date and loses its later and deleted dates,
        // which is what the Done query requires.
        if (task->recurringType().value_or(0) != 0) {
            // A habit records one completion and comes back on its next date.
            task->copyTaskToDone();
            // copyTaskToDone only queues its work, so the copy is made after this lambda ends.
            task->setLaterDate(CLRRecurringController().nextDateForTask(*task));
        } else {
            CLRTask *parent = task->parent();
            announceChildren(parent, false);
            task->setCompletedDate(Clock::now());
            task->setDeletedDate({});
            task->setLaterDate({});
            if (parent)
                parent->refreshSubtasksCount();
            announceChildren(parent, true);
        }
        task->setModifiedDate(Clock::now());
        rescheduleAll(task->managedObjectContext());
        saveContext(task->managedObjectContext());
    });
}

void CLRTask::copyTaskToDone()
{
    queued(this, [](CLRTask *task) {
        CLRManagedObjectContext *context = task->managedObjectContext();
        CLRTask *parent = task->parent();
        // The copy sits where the task does: under the same parent, or first among the roots. It
        // is completed and linked back through recurringParent.
        CLRTask *copy = parent ? parent->insertSubTask(task->title(), CLRTabDone, false)
                               : insertSubTaskAtRoot(task->title(), CLRTabDone, false, CLRInsertAtIndex, 0, context);
        copy->setCompletedDate(Clock::now());
        copy->setModifiedDate(Clock::now());
        copy->setRecurringParent(task);
        saveContext(context);
    });
}

void CLRTask::reschedule(const QDateTime &date)
{
    // Clearing the completed and deleted dates puts the task in the Do query at date.
    queued(this, [date](CLRTask *task) {
        task->setLaterDate(date);
        task->setCompletedDate({});
        task->setDeletedDate({});
        task->setModifiedDate(Clock::now());
        if (CLRTask *parent = task->parent())
            parent->refreshSubtasksCount();
        stopTimingIfTop(task);
        saveContext(task->managedObjectContext());
        // refreshDoTasks is given the top of the context chain, reached by walking up through
        // parentContext.
        CLRManagedObjectContext *main = task->managedObjectContext();
        while (main->parentContext())
            main = main->parentContext();
        refreshDoTasks(main);
        const CLRTaskCollaborators &c = collaborators(task);
        // The Do list is redrawn only when sync has flagged changes, and the flag is reset
        // afterwards.
        if (c.sync && c.sync->wereChanges()) {
            if (c.doList)
                c.doList->showData();
            c.sync->setWereChanges(false);
        }
        if (c.notifications)
            c.notifications->askForPermissionsAndRescheduleAll();
    });
}

void CLRTask::moveToOrganize()
{
    queued(this, [](CLRTask *task) {
        CLRTask *parent = task->parent();
        announceChildren(parent, false);
        // Recurrence, completion and later date are cleared and the task becomes a root, so the
        // Organize root query lists it. Its visibleOrder is kept as it was.
        task->setRecurringType(std::nullopt);
        task->setCompletedDate({});
        task->setLaterDate({});
        task->setParent(nullptr);
        stopTimingIfTop(task);
        task->setModifiedDate(Clock::now());
        if (parent)
            parent->refreshSubtasksCount();
        saveContext(task->managedObjectContext());
        rescheduleAll(task->managedObjectContext());
        announceChildren(parent, true);
    });
}

void CLRTask::remove()
{
    // Runs in two queued steps: first the parent's notices and stopping the timer, then, in later
    // work, the delete. The timer is therefore stopped before the task goes.
    queued(this, [](CLRTask *task) {
        CLRTask *parent = task->parent();
        announceChildren(parent, false);
        stopTimingIfTop(task);
        announceChildren(parent, true);
        const bool wasScheduled = !task->laterDate().isNull();
        // Only the parent's object ID crosses to the second step, zero for none. The parent is
        // found again among the registered tasks there.
        const qint64 parentId = parent ? parent->objectID() : 0;
        queued(task, [wasScheduled, parentId](CLRTask *doomed) {
            CLRManagedObjectContext *context = doomed->managedObjectContext();
            // Subtasks go with their parent, so nothing is left unreachable.
            context->deleteObject(doomed);
            if (CLRTask *formerParent = parentId ? context->registeredTask(parentId) : nullptr)
                formerParent->refreshSubtasksCount();
            if (wasScheduled)
                rescheduleAll(context);
            saveContext(context);
        });
    });
}
