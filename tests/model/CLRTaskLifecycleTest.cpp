/*
 * Checks what completing, rescheduling, moving to Organize and removing a task do to its dates,
 * its parent's subtask count and the store, and which collaborators they call. Spy implementations
 * of the notification, focus, sync and Do-list interfaces are plugged into the controller's
 * collaborators in SetUp and record each call. Completing and rescheduling take effect only after
 * runQueued, so tests drain the queue before checking. A parameterised test runs a whole session
 * of inserts, completions, paste-board moves and removals, with dated children hidden or listed,
 * checking counts after each step.
 */
#include "support/StackLimit.h"
#include "support/StoreFixture.h"

#include "TaskTreeChecks.h"

#include "base/Clock.h"
#include "model/CLRDoListDisplay.h"
#include "model/CLRFocusStopping.h"
#include "model/CLRNotificationScheduling.h"
#include "model/CLRPasteBoardController.h"
#include "model/CLRRecurringController.h"
#include "model/CLRSyncChangeTracking.h"
#include "model/CLRTab.h"
#include "model/CLRTaskCollaborators.h"

namespace {

// Counts full rebuilds and rebuilds that first ask for permission, separately.
struct NotificationsSpy final : CLRNotificationScheduling
{
    void rescheduleAll() override { ++rebuilds; }
    void askForPermissionsAndRescheduleAll() override { ++askedRebuilds; }
    int rebuilds = 0;
    int askedRebuilds = 0;
};

// Records the titles of tasks passed to stopIfTop, in call order.
struct FocusSpy final : CLRFocusStopping
{
    void stopIfTop(CLRTask *task) override { stopped << task->title(); }
    QStringList stopped;
};

// Holds the changes flag so a test can preset it and read whether it was cleared.
struct SyncSpy final : CLRSyncChangeTracking
{
    bool wereChanges() const override { return changes; }
    void setWereChanges(bool value) override { changes = value; }
    bool changes = false;
};

// Counts Do list reloads.
struct DoListSpy final : CLRDoListDisplay
{
    void showData() override { ++reloads; }
    int reloads = 0;
};

} // namespace

// Now is Tuesday 2026-03-10 10:20 UTC.
class CLRTaskLifecycleTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // The spies are fixture members, so they outlive every call made during the test.
        CLRTaskCollaborators &c = controller->collaborators();
        c.notifications = &notifications;
        c.focus = &focus;
        c.sync = &sync;
        c.doList = &doList;
    }
    // A time the given number of hours from the fixed now; negative values go back.
    QDateTime inHours(int hours) const { return Clock::now().addSecs(hours * 3600); }

    NotificationsSpy notifications;
    FocusSpy focus;
    SyncSpy sync;
    DoListSpy doList;
};

TEST_F(CLRTaskLifecycleTest, CompletingSendsTheTaskToDoneAndUpdatesOnlyItsParentsCount)
{
    CLRTask *parent = newTask("P");
    CLRTask *child = newTask("child", parent, 0);
    // Dated an hour ago; completing clears this date.
    child->setLaterDate(inHours(-1));
    newTask("sibling", parent, 1);
    CLRTask *root = newTask("root", nullptr, 1);
    // Keeps dated children listed, so the dated child counts toward P before completion.
    options.setRemoveTasksWhenAddingReminder(false);
    parent->refreshSubtasksCount();
    ASSERT_EQ(parent->subtasksCount(), 2);

    // Both calls only queue the work. child has a parent and root has none, so only P's count
    // moves, from 2 to 1.
    child->complete();
    root->complete();
    EXPECT_TRUE(child->completedDate().isNull()); // not before the caller's work is done
    runQueued();

    for (CLRTask *task : {child, root}) {
        EXPECT_EQ(task->completedDate(), Clock::now());
        EXPECT_TRUE(task->laterDate().isNull());
        EXPECT_EQ(task->modifiedDate(), Clock::now());
        EXPECT_TRUE(task->isDone());
    }
    EXPECT_EQ(parent->subtasksCount(), 1);
    // Each completion asks focus to stop its task and rebuilds reminders once, giving two
    // rebuilds.
    EXPECT_EQ(focus.stopped, (QStringList{"child", "root"}));
    EXPECT_EQ(notifications.rebuilds, 2);
    EXPECT_FALSE(context()->hasChanges());
}

TEST_F(CLRTaskLifecycleTest, CompletingAHabitLeavesACompletedCopyFirstAndMovesTheHabitOn)
{
    options.setRemoveTasksWhenCompleting(false); // so the copy is listed where it was placed
    for (const bool underParent : {true, false}) {
        SCOPED_TRACE(underParent ? "under a root task" : "at the root");
        CLRTask *parent = underParent ? newTask("P", nullptr, 5) : nullptr;
        CLRTask *first = newTask("first", parent, 0);
        CLRTask *habit = newTask("habit", parent, 1);
        // Recurring type 1 every 1, due two hours ago; the next date from CLRRecurringController
        // must lie later than the current one.
        habit->setRecurringType(1);
        habit->setRecurringEvery(1);
        habit->setLaterDate(inHours(-2));
        const QDateTime next = CLRRecurringController().nextDateForTask(*habit);
        ASSERT_GT(next, habit->laterDate());

        habit->complete();
        runQueued();

        // The completed copy is linked back through recurringChildren and recurringParent.
        const QList<CLRTask *> copies = habit->recurringChildren();
        ASSERT_EQ(copies.size(), 1);
        CLRTask *copy = copies.first();
        EXPECT_EQ(copy->title(), "habit");
        EXPECT_EQ(copy->recurringParent(), habit);
        EXPECT_EQ(copy->parent(), parent);
        EXPECT_EQ(copy->completedDate(), Clock::now());
        EXPECT_TRUE(copy->laterDate().isNull());
        EXPECT_FALSE(copy->recurringType().value_or(0));
        // The copy takes position 0 ahead of first, which moves from 0 to 1.
        EXPECT_EQ(copy->visibleOrder(), 0);
        EXPECT_EQ(first->visibleOrder(), 1);

        EXPECT_EQ(habit->laterDate(), next);
        EXPECT_TRUE(habit->completedDate().isNull());
        EXPECT_TRUE(habit->isDo());
        expectCountsMatchListedChildren(context());
    }
}

TEST_F(CLRTaskLifecycleTest, ReschedulingACompletedTaskBringsItBackToDo)
{
    options.setRemoveTasksWhenAddingReminder(false);
    CLRTask *parent = newTask("P");
    CLRTask *done = newTask("done", parent, 0);
    done->setCompletedDate(inHours(-5));
    parent->refreshSubtasksCount();
    ASSERT_EQ(parent->subtasksCount(), 0);
    // Presets the flag as if changes had arrived from another device before the reschedule.
    sync.changes = true;

    // Only queued: the date stays empty until runQueued.
    done->reschedule(inHours(3));
    EXPECT_TRUE(done->laterDate().isNull());
    runQueued();

    EXPECT_EQ(done->laterDate(), inHours(3));
    EXPECT_TRUE(done->completedDate().isNull());
    EXPECT_TRUE(done->isDo());
    EXPECT_EQ(CLRTask::doTasks(context()).toList(), QList<CLRTask *>{done});
    // The count goes from 0 to 1 because a done child is not counted and a Do child is.
    EXPECT_EQ(parent->subtasksCount(), 1);
    EXPECT_EQ(focus.stopped, QStringList{"done"});
    // A reschedule asks for notification permission before rebuilding.
    EXPECT_EQ(notifications.askedRebuilds, 1);
    // Changes merged from another device meanwhile: the Do list reloads once.
    EXPECT_EQ(doList.reloads, 1);
    EXPECT_FALSE(sync.changes);
    EXPECT_FALSE(context()->hasChanges());
}

TEST_F(CLRTaskLifecycleTest, MovingAScheduledSubtaskToOrganizeMakesItAnUndatedRoot)
{
    options.setRemoveTasksWhenAddingReminder(false);
    CLRTask *parent = newTask("P");
    CLRTask *habit = newTask("habit", parent, 0);
    habit->setLaterDate(inHours(1));
    habit->setRecurringType(1);
    habit->setRecurringEvery(1);
    newTask("other", parent, 1);
    parent->refreshSubtasksCount();
    ASSERT_EQ(parent->subtasksCount(), 2);
    // Collects which keys change on P, to see that its arranged children list is announced.
    QList<CLRTaskKey> parentChanges;
    QObject::connect(context(), &CLRManagedObjectContext::taskDidChangeValue,
                     [&](CLRTask *task, CLRTaskKey key) {
                         if (task == parent)
                             parentChanges << key;
                     });

    habit->moveToOrganize();
    runQueued();

    EXPECT_EQ(habit->parent(), nullptr);
    EXPECT_TRUE(habit->laterDate().isNull());
    EXPECT_TRUE(habit->completedDate().isNull());
    // Its recurrence is cleared too, not only its dates.
    EXPECT_EQ(habit->recurringType(), std::nullopt);
    EXPECT_TRUE(CLRTask::allRootTasks(context()).contains(habit));
    EXPECT_EQ(titles(parent->arrangedChildren()), QStringList{"other"});
    EXPECT_EQ(parent->subtasksCount(), 1);
    EXPECT_TRUE(parentChanges.contains(CLRTaskKey::ArrangedChildren));
    EXPECT_EQ(focus.stopped, QStringList{"habit"});
    // One rebuild, since the task had a reminder date.
    EXPECT_EQ(notifications.rebuilds, 1);
}

TEST_F(CLRTaskLifecycleTest, RemovingDeletesTheSubtreeAndRebuildsRemindersOnlyForAScheduledTask)
{
    options.setRemoveTasksWhenAddingReminder(false);
    for (const bool scheduled : {false, true}) {
        SCOPED_TRACE(scheduled ? "scheduled" : "unscheduled");
        // Reset on each pass, since each iteration builds a fresh tree.
        notifications.rebuilds = 0;
        CLRTask *parent = newTask("P");
        CLRTask *doomed = newTask("doomed", parent, 0);
        if (scheduled)
            doomed->setLaterDate(inHours(1));
        CLRTask *child = newTask("child", doomed, 0);
        CLRTask *grandchild = newTask("grandchild", child, 0);
        newTask("kept", parent, 1);
        parent->refreshSubtasksCount();
        // Ids of the removed task, its child and grandchild, checked by id because the pointers go
        // with the tasks.
        const QList<qint64> gone{doomed->objectID(), child->objectID(), grandchild->objectID()};
        const qint64 parentId = parent->objectID();

        doomed->remove();
        runQueued();

        for (qint64 id : gone)
            EXPECT_EQ(context()->existingTask(id), nullptr);
        // P is fetched again by id rather than through the earlier pointer.
        parent = context()->existingTask(parentId);
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(titles(parent->arrangedChildren()), QStringList{"kept"});
        EXPECT_EQ(parent->subtasksCount(), 1);
        // takeLast consumes this pass's entry, so the next pass checks its own.
        EXPECT_EQ(focus.stopped.takeLast(), "doomed");
        EXPECT_EQ(notifications.rebuilds, scheduled ? 1 : 0);
        EXPECT_FALSE(context()->hasChanges());
        // Reopening the store shows the deletion reached the disk, not only the loaded objects.
        openStore(); // the deletion is on disk
        for (qint64 id : gone)
            EXPECT_EQ(context()->existingTask(id), nullptr);
    }
}

// A subtree goes without a stack frame per level: a chain that sync brought in
// is removed like any other task.
TEST_F(CLRTaskLifecycleTest, RemovingAChainDeeperThanTheStackDeletesAllOfIt)
{
    // 6000 levels, each task the only child of the one before.
    constexpr int depth = 6000;
    CLRTask *root = newTask("Level 1");
    CLRTask *parent = root;
    for (int level = 2; level <= depth; ++level)
        parent = newTask(QStringLiteral("Level %1").arg(level), parent, 0);
    runQueued();
    ASSERT_EQ(CLRTask::allTasksCount(context()), depth);

    // The stack stays limited to StackLimit::small while this guard lives, which covers the
    // removal below.
    const StackLimit stack(StackLimit::small);
    root->remove();
    runQueued();
    EXPECT_EQ(CLRTask::allTasksCount(context()), 0);
}

// One property over a whole session: the count label always shows the
// children listed under the task, whether dated children are listed or not.
class CLRTaskCountTest : public CLRTaskLifecycleTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(CLRTaskCountTest, CountsFollowTheListedChildrenThroughEveryOperation)
{
    // true turns on removal both when adding a reminder and when completing; false leaves both
    // off.
    const bool hideDated = GetParam();
    options.setRemoveTasksWhenAddingReminder(hideDated);
    options.setRemoveTasksWhenCompleting(hideDated);
    CLRTask *home = newTask("Home");
    CLRTask *work = newTask("Work", nullptr, 1);
    for (int i = 0; i < 4; ++i)
        newTask(QStringLiteral("home %1").arg(i), home, i);
    // deep sits under Home's second child, so both Home and that child need their counts
    // refreshed.
    CLRTask *deep = newTask("deep", home->arrangedChildren().at(1), 0);
    home->refreshSubtasksCount();
    deep->parent()->refreshSubtasksCount();
    expectCountsMatchListedChildren(context());

    CLRPasteBoardController pasteBoard;
    CLRPasteBoardController *board = &pasteBoard;
    // Runs one operation, drains the queue, then checks every count, labelling failures with the
    // step name.
    const auto step = [&](const char *what, auto operation) {
        SCOPED_TRACE(what);
        operation();
        runQueued();
        expectCountsMatchListedChildren(context());
    };
    step("insert", [&] { home->insertSubTask("new", CLRTabOrganize, false, CLRInsertAtIndex, 1); });
    step("insert in Do", [&] { work->insertSubTask("do", CLRTabDo, false); });
    step("insert last", [&] { work->insertSubTask("last", CLRTabOrganize, true, CLRInsertAsLast); });
    step("complete", [&] { home->arrangedChildren().at(0)->complete(); });
    step("reschedule", [&] { home->arrangedChildren().at(0)->reschedule(inHours(2)); });
    // Brings back whatever child of Home is done at this point.
    step("reschedule a completed one", [&] {
        for (CLRTask *task : home->subtasks()) {
            if (task->isDone())
                task->reschedule(inHours(4));
        }
    });
    // Whichever task is first under Work at this point becomes the habit.
    CLRTask *habit = work->arrangedChildren().at(0);
    habit->setRecurringType(1);
    step("schedule a habit", [&] { habit->reschedule(inHours(-1)); });
    step("complete a habit", [&] { habit->complete(); });
    step("move to Organize", [&] { deep->moveToOrganize(); });
    // Cut and paste move a subtree first from Home to Work, then from Work to the root.
    step("cut", [&] { board->cut(home->arrangedChildren().at(1)); });
    step("paste", [&] { board->paste(work, CLRTabOrganize); });
    step("cut again", [&] { board->cut(work->arrangedChildren().at(0)); });
    step("paste in Organize", [&] { board->paste(nullptr, CLRTabOrganize); });
    step("remove", [&] { home->arrangedChildren().at(0)->remove(); });
    // Removing Work takes its children with it, and the counts must still match.
    step("remove a parent", [&] { work->remove(); });
}

// Names the two runs after the setting instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Settings, CLRTaskCountTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "DatedChildrenHidden" : "DatedChildrenListed");
                         });
