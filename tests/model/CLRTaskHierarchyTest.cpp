/*
 * Checks where new and moved subtasks land among a parent's children and among the root tasks, how
 * positions are renumbered, and which tab dates a new task gets. The fixture builds P with listed
 * children T1, T2 and T3 at 0, 1 and 2, plus a completed child H that still holds position 1.
 * Tests insert through insertSubTask, insertSubTaskAtRoot, addSubtask or insertSubtask, and call
 * runQueued where placement is deferred. They then compare title:position lists from placements,
 * and most also check that subtask counts match the listed children.
 */
#include "support/StoreFixture.h"

#include "TaskTreeChecks.h"

#include "base/Clock.h"
#include "model/CLRTab.h"

#include <algorithm>

// Now is Tuesday 2026-03-10 10:20 UTC.
class CLRTaskHierarchyTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the store and context exist before any task is made.
        StoreFixture::SetUp();
        parent = newTask("P");
        t1 = newTask("T1", parent, 0);
        hidden = newTask("H", parent, 1); // completed before T2 and T3 moved up
        // Completed an hour ago, so H is not listed and its position 1 is never renumbered, which
        // each insert case checks.
        hidden->setCompletedDate(Clock::now().addSecs(-3600));
        t2 = newTask("T2", parent, 1);
        t3 = newTask("T3", parent, 2);
        // Counts only the listed children, giving 3, as the deferred-placement test expects before
        // the new task is placed.
        parent->refreshSubtasksCount();
    }

    CLRTask *parent = nullptr;
    CLRTask *t1 = nullptr;
    CLRTask *hidden = nullptr;
    CLRTask *t2 = nullptr;
    CLRTask *t3 = nullptr;
};

struct InsertCase
{
    const char *name;
    // Chooses T2 as the anchor for sibling inserts; otherwise P is the anchor.
    bool anchorIsT2;
    int insertType, index;
    QStringList children; // of P afterwards, as listed
    // Whether the created task should end up with P as its parent; false where nothing places it.
    bool underParent;
    friend void PrintTo(const InsertCase &c, std::ostream *os) { *os << c.name; }
};

class CLRTaskInsertTypeTest : public CLRTaskHierarchyTest, public ::testing::WithParamInterface<InsertCase>
{
};

TEST_P(CLRTaskInsertTypeTest, PlacesTheNewTaskAndRenumbersTheVisibleSiblings)
{
    const InsertCase &c = GetParam();
    CLRTask *anchor = c.anchorIsT2 ? t2 : parent;
    CLRTask *created = anchor->insertSubTask("new", CLRTabOrganize, false, c.insertType, c.index);
    // Placement under a parent is deferred until queued work runs.
    runQueued();
    EXPECT_EQ(placements(parent->arrangedChildren()), c.children);
    EXPECT_EQ(created->parent(), c.underParent ? parent : nullptr);
    // H keeps 1 even when the new task takes position 1 and T2 moves to 2.
    EXPECT_EQ(hidden->visibleOrder(), 1);
    EXPECT_TRUE(created->laterDate().isNull() && created->completedDate().isNull());
    expectCountsMatchListedChildren(context());
}

// BeyondTheEnd keeps the given 10 rather than clamping it. Last gives 4 because P has four
// children counting H. Sibling takes T2's position 1 and pushes T2 and T3 down one. Unknown type 7
// places the task nowhere.
INSTANTIATE_TEST_SUITE_P(
    Types, CLRTaskInsertTypeTest,
    ::testing::Values(
        InsertCase{"AtIndex1", false, CLRInsertAtIndex, 1, {"T1:0", "new:1", "T2:2", "T3:3"}, true},
        InsertCase{"BeyondTheEnd", false, CLRInsertAtIndex, 10, {"T1:0", "T2:1", "T3:2", "new:10"}, true},
        // After every child, the hidden completed one included.
        InsertCase{"Last", false, CLRInsertAsLast, 0, {"T1:0", "T2:1", "T3:2", "new:4"}, true},
        InsertCase{"Sibling", true, CLRInsertAsSibling, 0, {"T1:0", "new:1", "T2:2", "T3:3"}, true},
        // A root anchor has no parent to insert into.
        InsertCase{"SiblingOfARoot", false, CLRInsertAsSibling, 0, {"T1:0", "T2:1", "T3:2"}, false},
        InsertCase{"UnknownType", false, 7, 0, {"T1:0", "T2:1", "T3:2"}, false}),
    [](const ::testing::TestParamInfo<InsertCase> &info) { return std::string(info.param.name); });

TEST_F(CLRTaskHierarchyTest, PlacementRunsAfterTheCreatingCall)
{
    // Without an insert type the task goes first, but only once runQueued runs; until then it has
    // no parent and P still counts 3.
    CLRTask *created = parent->insertSubTask("new", CLRTabOrganize, false);
    EXPECT_EQ(created->parent(), nullptr);
    EXPECT_EQ(parent->subtasksCount(), 3);
    runQueued();
    EXPECT_EQ(created->parent(), parent);
    EXPECT_EQ(parent->subtasksCount(), 4);
    EXPECT_EQ(parent->arrangedChildren().first(), created);
}

TEST_F(CLRTaskHierarchyTest, ASubtaskMadeInDoIsScheduledOnlyWhenMadeOutsideItsParent)
{
    // Keeps dated children listed under their parent, so the Do-dated child still counts as
    // listed.
    options.setRemoveTasksWhenAddingReminder(false);
    // A task already in Do, due ten minutes ago; the outside child must still come out as the Do
    // top task.
    newTask("scheduled")->setLaterDate(Clock::now().addSecs(-600));
    const QDateTime doNow = CLRTask::doNowDate(context());

    // Passing true for a task made inside its parent leaves it undated; false dates it to
    // doNowDate.
    CLRTask *inside = parent->insertSubTask("inside", CLRTabDo, true);
    CLRTask *outside = parent->insertSubTask("outside", CLRTabDo, false);
    runQueued();
    EXPECT_TRUE(inside->laterDate().isNull());
    EXPECT_EQ(outside->laterDate(), doNow);
    EXPECT_EQ(CLRTask::doTopTask(context()), outside);
    EXPECT_EQ(inside->parent(), parent);
    EXPECT_EQ(outside->parent(), parent);
    expectCountsMatchListedChildren(context());
}

struct RootCase
{
    const char *name;
    int tab;
    int insertType, index;
    QStringList roots; // P, R1, R2 and the new task, by position
    bool due, completed;
    friend void PrintTo(const RootCase &c, std::ostream *os) { *os << c.name; }
};

class CLRTaskRootInsertTest : public CLRTaskHierarchyTest, public ::testing::WithParamInterface<RootCase>
{
};

TEST_P(CLRTaskRootInsertTest, PlacesAmongTheRootsAndDatesItsTab)
{
    const RootCase &c = GetParam();
    // R1 and R2 join P as roots at 1 and 2, so every case renumbers among four roots.
    CLRTask *r1 = newTask("R1", nullptr, 1);
    CLRTask *r2 = newTask("R2", nullptr, 2);
    const QDateTime doNow = CLRTask::doNowDate(context());
    // Root placement happens in the call itself, so no runQueued is needed before reading
    // positions.
    CLRTask *created = CLRTask::insertSubTaskAtRoot("new", c.tab, false, c.insertType, c.index, context());
    QList<CLRTask *> roots{parent, r1, r2, created};
    // Sorts by position so the expected list reads in order, e.g. DoAt2 yields P:0, R1:1, new:2,
    // R2:3.
    std::sort(roots.begin(), roots.end(),
              [](const CLRTask *a, const CLRTask *b) { return a->visibleOrder() < b->visibleOrder(); });
    EXPECT_EQ(placements(roots), c.roots);
    EXPECT_EQ(created->parent(), nullptr);
    // Do dates the task to doNowDate and Done completes it now; Organize leaves both dates empty.
    EXPECT_EQ(created->laterDate(), c.due ? doNow : QDateTime());
    EXPECT_EQ(created->completedDate(), c.completed ? Clock::now() : QDateTime());
}

// Organize shifts every root at or after the index down by one, e.g. OrganizeAt0 moves P, R1 and
// R2 to 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Tabs, CLRTaskRootInsertTest,
    ::testing::Values(
        RootCase{"OrganizeAt1",
                 CLRTabOrganize,
                 CLRInsertAtIndex,
                 1,
                 {"P:0", "new:1", "R1:2", "R2:3"},
                 false,
                 false},
        RootCase{"OrganizeAt0",
                 CLRTabOrganize,
                 CLRInsertAtIndex,
                 0,
                 {"new:0", "P:1", "R1:2", "R2:3"},
                 false,
                 false},
        // Do and Done end at the given index whatever the insert type.
        RootCase{"DoAt0", CLRTabDo, CLRInsertAtIndex, 0, {"new:0", "P:1", "R1:2", "R2:3"}, true, false},
        RootCase{"DoAt2", CLRTabDo, CLRInsertAtIndex, 2, {"P:0", "R1:1", "new:2", "R2:3"}, true, false},
        RootCase{"DoneAt0", CLRTabDone, CLRInsertAtIndex, 0, {"new:0", "P:1", "R1:2", "R2:3"}, false, true},
        RootCase{"DoneLast", CLRTabDone, CLRInsertAsLast, 0, {"new:0", "P:1", "R1:2", "R2:3"}, false, true}),
    [](const ::testing::TestParamInfo<RootCase> &info) { return std::string(info.param.name); });

TEST_F(CLRTaskHierarchyTest, LastAmongTheRootsFollowsEveryOrganizeRoot)
{
    newTask("R1", nullptr, 1);
    CLRTask *created =
        CLRTask::insertSubTaskAtRoot("new", CLRTabOrganize, false, CLRInsertAsLast, 0, context());
    // AsLast puts the new root after both P and R1.
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), (QStringList{"P", "R1", "new"}));
    EXPECT_EQ(created->parent(), nullptr);
}

TEST_F(CLRTaskHierarchyTest, ScheduledRootsListedInOrganizeAreRenumberedToo)
{
    options.setRemoveTasksWhenAddingReminder(false);
    CLRTask *scheduled = newTask("scheduled", nullptr, 1);
    // Due an hour ahead and, with removal on reminders off, still listed in Organize, so the
    // insert at 1 moves it from 1 to 2.
    scheduled->setLaterDate(Clock::now().addSecs(3600));
    CLRTask::insertSubTaskAtRoot("new", CLRTabOrganize, false, CLRInsertAtIndex, 1, context());
    EXPECT_EQ(placements(CLRTask::allRootTasks(context())), (QStringList{"P:0", "new:1", "scheduled:2"}));
}

TEST_F(CLRTaskHierarchyTest, AddSubtaskPlacesAnExistingTaskAfterTheListedChildren)
{
    CLRTask *loose = newTask("loose", nullptr, 1);
    // addSubtask is deferred like insertSubTask: the task stays a root until runQueued.
    parent->addSubtask(loose);
    EXPECT_EQ(loose->parent(), nullptr);
    runQueued();
    EXPECT_EQ(placements(parent->arrangedChildren()), (QStringList{"T1:0", "T2:1", "T3:2", "loose:3"}));
    EXPECT_EQ(parent->subtasksCount(), 4);

    // Moving a child within its parent: the index counts the others, positions stay dense.
    parent->insertSubtask(t1, 2);
    // T1 is lifted out first, so index 2 counts T2, T3 and loose and lands T1 after T3.
    runQueued();
    EXPECT_EQ(placements(parent->arrangedChildren()), (QStringList{"T2:0", "T3:1", "T1:2", "loose:3"}));
    EXPECT_EQ(parent->subtasksCount(), 4);
}
