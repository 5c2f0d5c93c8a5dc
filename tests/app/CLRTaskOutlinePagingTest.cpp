#include "support/StoreFixture.h"

#include "app/outline/CLROutlineView.h"
#include "app/outline/CLRTaskOutlineModel.h"
#include "model/CLRFetchedResultsController.h"
#include "model/CLRRecurringController.h"

#include <QAbstractItemModelTester>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int pageRows = 50;

// The task rows loaded, in the order shown (Do: section by section).
QStringList loadedTitles(const CLRTaskOutlineModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex top = model.index(row, 0);
        if (!top.data(CLRTaskOutlineModel::IsSectionRole).toBool()) {
            result << top.data(Qt::EditRole).toString();
            continue;
        }
        for (int child = 0; child < model.rowCount(top); ++child)
            result << model.index(child, 0, top).data(Qt::EditRole).toString();
    }
    return result;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The list in a small window, every section open, as the user first sees it.
bool showExpanded(CLROutlineView &view, QAbstractItemModel &model)
{
    view.setModel(&model);
    view.expandAll();
    view.resize(320, 240);
    view.show();
    const bool exposed = QTest::qWaitForWindowExposed(&view);
    settle();
    return exposed;
}

} // namespace

// Long lists show by pages: Organize has 130 root tasks; Do has 3 tasks in its
// first section and 300 in its last, so that section's heading stays on screen
// while its rows grow.
class CLRTaskOutlinePagingTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        for (int i = 0; i < 130; ++i)
            newTask(QStringLiteral("Root %1").arg(i, 3, 10, QLatin1Char('0')), nullptr, i);
        const QDateTime now = Clock::now();
        for (int i = 0; i < 3; ++i)
            newTask(QStringLiteral("Soon %1").arg(i))->setLaterDate(now.addSecs(60 * (i + 1)));
        for (int i = 0; i < 300; ++i)
            newTask(QStringLiteral("Later %1").arg(i, 3, 10, QLatin1Char('0')))
                ->setLaterDate(now.addDays(1).addSecs(10 * i));
        runQueued();
        // A new launch: nothing read yet.
        openStore();
    }

    // The Do list as a tab shows it.
    struct DoList
    {
        explicit DoList(CLRManagedObjectContext *context)
            : results(&CLRTask::doFetchRequest, context, CLRFetchedResultsController::doSections())
        {
            results.setPageRows(pageRows);
            results.performFetch();
            model.setResultsController(&results);
        }
        CLRFetchedResultsController results;
        CLRTaskOutlineModel model{*CLRRecurringController::sharedController()};
        QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    };

    QStringList doTitles() const { return titles(CLRTask::doTasks(context()).toList()); }
};

TEST_F(CLRTaskOutlinePagingTest, OrganizeReadsOnePageThenGrowsItUntilTheEnd)
{
    CLRFetchedResultsController results(&CLRTask::allRootTasksFetchRequest, context());
    results.setPageRows(pageRows);
    results.performFetch();
    CLRTaskOutlineModel model(*CLRRecurringController::sharedController());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setResultsController(&results);

    ASSERT_EQ(model.rowCount(), pageRows);
    loadedTitles(model);
    EXPECT_EQ(context()->registeredTasks().size(), pageRows) << "only the rows shown are read";

    int fetches = 0;
    while (model.canFetchMoreRows() && fetches < 10) {
        model.fetchMoreRows();
        ++fetches;
    }
    EXPECT_EQ(fetches, 2) << "the page doubles: 50, 100, all 130";
    EXPECT_EQ(loadedTitles(model), titles(CLRTask::allRootTasks(context())));
    model.fetchMoreRows();
    EXPECT_EQ(model.rowCount(), 130);
}

TEST_F(CLRTaskOutlinePagingTest, RevealingATaskGrowsThePageAndChangesBeyondItWaitForIt)
{
    DoList list(context());
    const QStringList all = doTitles();
    ASSERT_EQ(all.size(), 303);
    EXPECT_EQ(loadedTitles(list.model), all.mid(0, pageRows));

    // A task not in the list grows nothing.
    const int loadedBefore = int(loadedTitles(list.model).size());
    EXPECT_FALSE(list.model.indexForTask(CLRTask::allRootTasks(context()).first()).isValid());
    EXPECT_EQ(loadedTitles(list.model).size(), loadedBefore);

    // Selecting a task far down (after a paste, an undo, a search) loads the rows up to it.
    CLRTask *far = CLRTask::doTasks(context()).at(180);
    const QModelIndex farRow = list.model.indexForTask(far);
    ASSERT_TRUE(farRow.isValid());
    EXPECT_EQ(farRow.data(Qt::EditRole).toString(), far->title());
    const QStringList loaded = loadedTitles(list.model);
    EXPECT_EQ(loaded, all.mid(0, loaded.size()));
    EXPECT_LT(loaded.size(), all.size());

    // A new task after the loaded rows stays out of sight; one among them takes its place
    // and pushes the last loaded row out.
    newTask(QStringLiteral("Much later"))->setLaterDate(Clock::now().addDays(9));
    runQueued();
    context()->processPendingChanges();
    EXPECT_EQ(loadedTitles(list.model), loaded);
    newTask(QStringLiteral("Sooner"))->setLaterDate(Clock::now().addSecs(90));
    runQueued();
    context()->processPendingChanges();
    const QStringList now = doTitles();
    EXPECT_EQ(loadedTitles(list.model), now.mid(0, loaded.size()));
    EXPECT_TRUE(loadedTitles(list.model).contains(QStringLiteral("Sooner")));

    list.model.fetchAllRows();
    EXPECT_FALSE(list.model.canFetchMoreRows());
    EXPECT_EQ(loadedTitles(list.model), now);
    EXPECT_EQ(list.model.rowCount(), 3) << "the far task's section came with the rest";
}

TEST_F(CLRTaskOutlinePagingTest, AViewLoadsAboutAScreenAndKeysReachTheLastRow)
{
    DoList list(context());
    CLROutlineView view;
    ASSERT_TRUE(showExpanded(view, list.model));

    // The last section's heading is on screen, yet loading stops at the page.
    ASSERT_EQ(list.model.rowCount(), 2);
    EXPECT_TRUE(view.viewport()->rect().intersects(view.visualRect(list.model.index(1, 0))));
    EXPECT_EQ(loadedTitles(list.model).size(), pageRows);
    EXPECT_TRUE(list.model.canFetchMoreRows());
    // Nor does a collapsed last section load, however short it looks.
    view.setAnimated(false);
    view.collapse(list.model.index(1, 0));
    settle();
    EXPECT_EQ(loadedTitles(list.model).size(), pageRows);
    view.expand(list.model.index(1, 0));

    // Page Down walks on through pages loaded on the way.
    const QString last = doTitles().constLast();
    view.setFocus();
    view.setCurrentIndex(list.model.index(0, 0, list.model.index(0, 0)));
    int presses = 0;
    while (view.currentIndex().data(Qt::EditRole).toString() != last && presses < 200) {
        QTest::keyClick(&view, Qt::Key_PageDown);
        settle();
        ++presses;
    }
    EXPECT_EQ(view.currentIndex().data(Qt::EditRole).toString(), last);
    EXPECT_FALSE(list.model.canFetchMoreRows());
}

TEST_F(CLRTaskOutlinePagingTest, EndLoadsTheRestAndScrollingDownLoadsFewGrowingPages)
{
    const QStringList all = doTitles();
    {
        DoList list(context());
        CLROutlineView view;
        ASSERT_TRUE(showExpanded(view, list.model));
        view.setFocus();
        view.setCurrentIndex(list.model.index(0, 0, list.model.index(0, 0)));
        QTest::keyClick(&view, Qt::Key_End);
        EXPECT_EQ(view.currentIndex().data(Qt::EditRole).toString(), all.constLast());
    }

    DoList list(context());
    CLROutlineView view;
    ASSERT_TRUE(showExpanded(view, list.model));
    QSignalSpy fetched(&list.model, &CLRTaskOutlineModel::fetchedMore);
    for (int scrolls = 0; scrolls < 20 && list.model.canFetchMoreRows(); ++scrolls) {
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        settle();
    }
    EXPECT_EQ(loadedTitles(list.model), all);
    EXPECT_EQ(fetched.size(), 3) << "50, 100, 200, then all 303 rows: not one fetch per page";
}
