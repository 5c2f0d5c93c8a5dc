/*
 * Tests the tree model behind the lists, built on a fetched-results controller: the Organize tree
 * of root tasks and their children, the Do tree grouped under date sections, updates when tasks
 * are added, removed or renamed, a chain too deep for recursion, and the frozen state held while a
 * title is typed. Each test fetches, builds the model on the shared recurring controller and
 * attaches the results with setResultsController.
 */
#include "support/StackLimit.h"
#include "support/StoreFixture.h"

#include "app/outline/CLRTaskOutlineModel.h"
#include "model/CLRFetchedResultsController.h"
#include "model/CLRRecurringController.h"

#include <QAbstractItemModelTester>

namespace {

// Display titles of one level under parent; the default invalid parent gives the top-level rows.
QStringList rowTitles(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    QStringList result;
    for (int row = 0; row < model.rowCount(parent); ++row)
        result << model.index(row, 0, parent).data().toString();
    return result;
}

} // namespace

// Organize: Home (Clean, Cook), Work; Do: Call at 11:00, Pay at 11:30 (both today), Plan tomorrow.
class CLRTaskOutlineModelTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        home = newTask("Home", nullptr, 0);
        newTask("Clean", home, 0);
        newTask("Cook", home, 1);
        newTask("Work", nullptr, 1);
        // Refreshed so Home's count role reads 2 below.
        home->refreshSubtasksCount();
        const QDateTime now = Clock::now();
        // Call an hour, Pay 5400 s (90 minutes) and Plan a day from now.
        newTask("Call")->setLaterDate(now.addSecs(3600));
        newTask("Pay")->setLaterDate(now.addSecs(5400));
        newTask("Plan")->setLaterDate(now.addDays(1));
        context()->save();
    }

    CLRTask *home = nullptr;
};

TEST_F(CLRTaskOutlineModelTest, OrganizeShowsRootsAndTheirChildrenAndFollowsChanges)
{
    CLRFetchedResultsController results(&CLRTask::allRootTasksFetchRequest, context());
    results.performFetch();
    CLRTaskOutlineModel model(*CLRRecurringController::sharedController());
    // The tester is attached before the results, so it also checks the reset that
    // setResultsController causes and stops the test at the first inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setResultsController(&results);

    EXPECT_EQ(rowTitles(model), (QStringList{"Home", "Work"}));
    const QModelIndex homeRow = model.indexForTask(home);
    EXPECT_EQ(rowTitles(model, homeRow), (QStringList{"Clean", "Cook"}));
    EXPECT_EQ(homeRow.data(CLRTaskOutlineModel::SubtasksCountRole).toString(), "2");
    // A child of a root reads level 2.
    EXPECT_EQ(model.index(0, 0, homeRow).data(CLRTaskOutlineModel::LevelRole).toInt(), 2);

    // Order -1 puts the new task first and Work, the last root, is removed; the model shows both
    // only after queued work and pending changes are processed.
    newTask("!Urgent", nullptr, -1);
    CLRTask::allRootTasks(context()).last()->remove();
    runQueued();
    context()->processPendingChanges();
    EXPECT_EQ(rowTitles(model), (QStringList{"Urgent", "Home"}));
    // The leading ! is dropped from the display and shown as bold, while the edit role keeps the
    // raw title.
    EXPECT_TRUE(model.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model.index(0, 0).data(Qt::EditRole).toString(), "!Urgent");
}

// A chain loaded to its end is caught up with and taken apart without a stack
// frame per level: the model of a synced store of any shape never crashes.
TEST_F(CLRTaskOutlineModelTest, AChainDeeperThanTheStackLoadsFollowsChangesAndGoes)
{
    constexpr int depth = 5000;
    // Deep at order 2, then 4999 tasks each a child of the one before, so the last sits at level
    // 5000.
    std::vector<CLRTask *> chain{newTask("Deep", nullptr, 2)};
    for (int level = 2; level <= depth; ++level)
        chain.push_back(newTask(QStringLiteral("Level %1").arg(level), chain.back(), 0));
    context()->save();
    CLRFetchedResultsController results(&CLRTask::allRootTasksFetchRequest, context());
    results.performFetch();
    auto model = std::make_unique<CLRTaskOutlineModel>(*CLRRecurringController::sharedController());
    model->setResultsController(&results);

    // The stack is limited only once the model is built, so the lookup, the rename's update and
    // the model's destruction below all run on the small stack.
    const StackLimit stack(StackLimit::small);
    EXPECT_EQ(model->indexForTask(chain.back()).data(CLRTaskOutlineModel::LevelRole).toInt(), depth);
    chain.back()->setTitle("Renamed");
    runQueued();
    context()->processPendingChanges();
    EXPECT_EQ(model->loadedIndexForTask(chain.back()).data().toString(), "Renamed");
    // Destroying the model inside the limit checks that tearing down the chain does not recurse
    // per level either.
    model.reset();
}

TEST_F(CLRTaskOutlineModelTest, DoGroupsTasksUnderTheirSectionsAndAFrozenTreeWaits)
{
    // doSections groups the Do tasks by date; each section becomes a top-level row.
    CLRFetchedResultsController results(&CLRTask::doFetchRequest, context(),
                                        CLRFetchedResultsController::doSections());
    results.performFetch();
    CLRTaskOutlineModel model(*CLRRecurringController::sharedController());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setResultsController(&results);

    ASSERT_EQ(model.rowCount(), 2);
    // A section row's title is the friendly date of its first task.
    EXPECT_EQ(model.index(0, 0).data().toString(), CLRTask::doTasks(context()).first()->doFriendlyDate());
    EXPECT_EQ(rowTitles(model, model.index(0, 0)), (QStringList{"Call", "Pay"}));
    EXPECT_EQ(rowTitles(model, model.index(1, 0)), QStringList{"Plan"});
    // Section rows can't be selected.
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);

    // While the user types the tree stays as it is; a deleted task reads as nothing, never as freed memory.
    model.setFrozen(true);
    CLRTask *call = CLRTask::doTasks(context()).first();
    // Removing Call while frozen leaves the tree as it was and only flags a pending change.
    call->remove();
    runQueued();
    context()->processPendingChanges();
    EXPECT_TRUE(model.hasPendingChange());
    // The row under the first section still exists but now maps to no task.
    EXPECT_EQ(model.taskForIndex(model.index(0, 0, model.index(0, 0))), nullptr);
    // Unfreezing applies the pending change, so Pay is left alone under the first section.
    model.setFrozen(false);
    EXPECT_EQ(rowTitles(model, model.index(0, 0)), QStringList{"Pay"});
}
