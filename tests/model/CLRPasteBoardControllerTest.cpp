/*
 * Exercises CLRPasteBoardController on a small tree. The root source holds first and scheduled
 * (dated, with a grandchild), and the root target holds existing. A cut hides the task from its
 * parent's listed children, its parent's count and the root list, while a dated task stays in Do.
 * A paste, applied only once queued work runs, makes it the first child of the target, or the
 * first root in Organize, and clears its dates. CLRTask::recoverLostReordered puts cut tasks that
 * were never pasted back in front.
 */
#include "support/StoreFixture.h"

#include "TaskTreeChecks.h"

#include "base/Clock.h"
#include "model/CLRPasteBoardController.h"
#include "model/CLRTab.h"

// Now is Tuesday 2026-03-10 10:20 UTC.
class CLRPasteBoardControllerTest : public StoreFixture
{
protected:
    // The cut and paste checks compare against counts and listed children, so these must be
    // consistent before any test starts.
    void SetUp() override
    {
        StoreFixture::SetUp();
        // Dated children are listed, so a scheduled cut task is visible in both places.
        options.setRemoveTasksWhenAddingReminder(false);
        source = newTask("source");
        first = newTask("first", source, 0);
        scheduled = newTask("scheduled", source, 1);
        scheduled->setLaterDate(Clock::now().addSecs(3600));
        grandchild = newTask("grandchild", scheduled, 0);
        target = newTask("target", nullptr, 1);
        // Sorts before any generated identifier: a pasted task tied at position 0 would come second.
        existing = newTask("existing", target, 0);
        existing->setUniqueIdentifier("0");
        // Counts are refreshed after all children exist, because expectCountsMatchListedChildren
        // compares them against the listed children.
        for (CLRTask *task : {source, scheduled, target})
            task->refreshSubtasksCount();
    }

    CLRPasteBoardController pasteBoard;
    CLRPasteBoardController *board = &pasteBoard;
    CLRTask *source = nullptr;
    CLRTask *first = nullptr;
    CLRTask *scheduled = nullptr;
    CLRTask *grandchild = nullptr;
    CLRTask *target = nullptr;
    CLRTask *existing = nullptr;
};

TEST_F(CLRPasteBoardControllerTest, ACutTaskLeavesOrganizeAndItsParentButStaysInDo)
{
    // Paste stays disabled until something has been cut.
    EXPECT_FALSE(board->pasteEnabled());
    board->cut(scheduled);
    EXPECT_TRUE(board->pasteEnabled());
    EXPECT_EQ(board->cutTask(), scheduled);
    EXPECT_EQ(titles(source->arrangedChildren()), QStringList{"first"});
    // The count drops with the cut even though scheduled's parent is still source.
    EXPECT_EQ(source->subtasksCount(), 1);
    EXPECT_EQ(scheduled->parent(), source);
    // Being cut does not remove a dated task from Do.
    EXPECT_EQ(CLRTask::doTasks(context()).toList(), QList<CLRTask *>{scheduled});

    board->cut(target);
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList{"source"});
}

TEST_F(CLRPasteBoardControllerTest, PastingWithoutATargetOutsideOrganizeChangesNothing)
{
    // In Do and Done a paste without a target does nothing. The task keeps its parent, its date
    // and its hidden place, and stays on the board.
    for (const int tab : {CLRTabDo, CLRTabDone}) {
        SCOPED_TRACE(tab);
        board->cut(scheduled);
        board->paste(nullptr, tab);
        runQueued();
        EXPECT_EQ(scheduled->parent(), source);
        EXPECT_FALSE(scheduled->laterDate().isNull());
        EXPECT_EQ(titles(source->arrangedChildren()), QStringList{"first"});
        EXPECT_FALSE(CLRTask::allRootTasks(context()).contains(scheduled));
        EXPECT_TRUE(board->pasteEnabled());
    }
}

TEST_F(CLRPasteBoardControllerTest, PastingIntoATargetMakesAnUndatedFirstChild)
{
    board->cut(scheduled);
    board->paste(target, CLRTabDo);
    // Only queued work moves the task; until then paste has changed nothing visible.
    EXPECT_EQ(scheduled->parent(), source); // not before the caller's work is done
    runQueued();
    EXPECT_EQ(scheduled->parent(), target);
    EXPECT_TRUE(scheduled->laterDate().isNull());
    EXPECT_TRUE(scheduled->completedDate().isNull());
    // existing sits at position 0 with identifier "0", which would win a tie, so scheduled coming
    // first shows the paste puts it strictly before existing.
    EXPECT_EQ(titles(target->arrangedChildren()), (QStringList{"scheduled", "existing"}));
    EXPECT_EQ(titles(scheduled->arrangedChildren()), QStringList{"grandchild"});
    // The paste cleared the date, so Do is now empty.
    EXPECT_TRUE(CLRTask::doTasks(context()).toList().isEmpty());
    expectCountsMatchListedChildren(context());

    // The cut task stays on the board: pasting again moves it again.
    board->paste(source, CLRTabOrganize);
    runQueued();
    // Pasting again into source puts scheduled first there, ahead of first.
    EXPECT_EQ(titles(source->arrangedChildren()), (QStringList{"scheduled", "first"}));
    expectCountsMatchListedChildren(context());
}

TEST_F(CLRPasteBoardControllerTest, PastingInOrganizeWithoutATargetMakesTheFirstRoot)
{
    // Gives target position 0 and identifier "0" so it would win a tie, which makes scheduled
    // coming first a real check.
    target->setVisibleOrder(0);
    target->setUniqueIdentifier("0");
    board->cut(scheduled);
    board->paste(nullptr, CLRTabOrganize);
    runQueued();
    EXPECT_EQ(scheduled->parent(), nullptr);
    EXPECT_TRUE(scheduled->laterDate().isNull());
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), (QStringList{"scheduled", "target", "source"}));
    expectCountsMatchListedChildren(context());
}

TEST_F(CLRPasteBoardControllerTest, PastingATaskIntoItselfOrItsSubtreeIsRefused)
{
    // Pasting into the cut task or its grandchild would make a cycle. The tree must stay as it
    // was, with the task still cut, holding CLRTask::cutMarker and its date.
    for (CLRTask *into : {scheduled, grandchild}) {
        SCOPED_TRACE(into->title().toStdString());
        board->cut(scheduled);
        board->paste(into, CLRTabOrganize);
        runQueued();
        EXPECT_EQ(scheduled->parent(), source);
        EXPECT_EQ(grandchild->parent(), scheduled);
        EXPECT_EQ(scheduled->visibleOrder(), CLRTask::cutMarker);
        EXPECT_FALSE(scheduled->laterDate().isNull());
        EXPECT_EQ(titles(source->arrangedChildren()), QStringList{"first"});
        expectCountsMatchListedChildren(context());
    }
}

TEST_F(CLRPasteBoardControllerTest, TasksCutAndNeverPastedComeBackFirst)
{
    // Both tasks are cut and never pasted. Recovery renumbers each sibling list with the cut task
    // first, and the context reports no pending changes afterwards.
    board->cut(scheduled);
    board->cut(target);
    CLRTask::recoverLostReordered(context());
    EXPECT_EQ(placements(source->arrangedChildren()), (QStringList{"scheduled:0", "first:1"}));
    EXPECT_EQ(placements(CLRTask::allRootTasks(context())), (QStringList{"target:0", "source:1"}));
    EXPECT_FALSE(scheduled->laterDate().isNull());
    EXPECT_FALSE(context()->hasChanges());
    expectCountsMatchListedChildren(context());
}

TEST_F(CLRPasteBoardControllerTest, ThousandsOfSiblingsAreNotMistakenForCutTasks)
{
    // Adds 1999 more children under source, passing i + 1 (2 to 2000) as the third argument, so
    // the siblings take many different high positions. Recovery must treat none of them as cut:
    // the last stays last, and all 2001 are counted.
    for (int i = 1; i < 2000; ++i)
        newTask(QString::number(i), source, i + 1);
    source->refreshSubtasksCount();
    CLRTask::recoverLostReordered(context());
    EXPECT_EQ(source->arrangedChildren().last()->title(), "1999");
    EXPECT_EQ(source->subtasksCount(), 2001);
}
