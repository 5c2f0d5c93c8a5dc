#include "app/ShellFixture.h"

#include "dashboards/CLRCircularIndicator.h"
#include "dashboards/CLROSXDoDashboardViewController.h"
#include "dashboards/CLROSXDoneDashboardViewController.h"
#include "dashboards/CLROSXOrganizeDashboardViewController.h"

#include <QTextEdit>
#include <QTimeZone>

#include <cmath>

namespace {

class DashboardsTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Tuesday 10 March 2026, 14:00 UTC: the user day began at 08:00.
        env.clock().set(QDateTime(QDate(2026, 3, 10), QTime(14, 0), QTimeZone::utc()));
    }
    // Completed tasks: counts[i] of them i - 8 days from now (eight days ago first).
    void completeOnDays(const std::vector<int> &counts)
    {
        for (std::size_t record = 0; record < counts.size(); ++record)
            for (int n = 0; n < counts[record]; ++n)
                newTask("Done")->setCompletedDate(env.clock().currentDateTime().addDays(-8 + int(record)));
        runQueued();
    }
};

TEST_F(DashboardsTest, DoneCountsTheLastNineDays)
{
    struct Case
    {
        const char *name;
        std::vector<int> counts;
        const char *bottom, *middle, *top;
        int interval;
    };
    const Case cases[] = {
        {"a week of work", {3, 0, 5, 7, 2, 2, 9, 4, 1}, "0", "4", "9", 1},
        {"nothing done: a flat line", {0, 0, 0, 0, 0, 0, 0, 0, 0}, "0", "0", "0", 1},
        {"a wide span", {0, 0, 0, 0, 0, 0, 0, 0, 20}, "0", "10", "20", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (CLRTask *task : CLRTask::allTasks(context()))
            context()->deleteObject(task);
        completeOnDays(c.counts);
        CLROSXDoneDashboardViewController done(context());
        EXPECT_EQ(done.values(), QList<int>(c.counts.begin(), c.counts.end()));
        EXPECT_EQ(done.labelText("bottomVal"), c.bottom);
        EXPECT_EQ(done.labelText("midVal"), c.middle);
        EXPECT_EQ(done.labelText("topVal"), c.top);
        // A span under five still ticks every 1: a zero interval never ends.
        EXPECT_EQ(done.yMajorInterval(), c.interval);
        EXPECT_EQ(done.labelText("leftDay"), "Mon");
        EXPECT_EQ(done.labelText("middleDay"), "Fri");
        EXPECT_EQ(done.labelText("rightDay"), "Tue");
        done.resize(440, 260);
        EXPECT_FALSE(done.grab().isNull());
    }
}

TEST_F(DashboardsTest, DraggingTheFocusDialToItsMiddleReads25Minutes)
{
    CLRTask *task = newTask("Write report");
    task->setLaterDate(env.clock().currentDateTime().addSecs(-60));
    showWindow();
    core()->switchToTab(2);
    settle();
    CLRMainListViewController *list = CLRTabViewController::sharedController()->doViewController();
    auto *dashboard = qobject_cast<CLROSXDoDashboardViewController *>(list->dashboardViewController());
    ASSERT_TRUE(dashboard);
    list->toggleDashboard();
    settle(400);
    EXPECT_EQ(dashboard->focusValue(), 50);
    EXPECT_EQ(dashboard->relaxValue(), 10);

    // Press at 9 o'clock, move over the top to 12 o'clock: half of the focus half.
    CLRCircularIndicator *dial = dashboard->topCircularIndicator();
    const int bottom = dial->height() - 10;
    const QPoint start(10, bottom), top(dial->width() / 2, 10);
    QTest::mousePress(dial, Qt::LeftButton, {}, start);
    QTest::mouseMove(dial, QPoint(dial->width() / 4, bottom / 3));
    QTest::mouseMove(dial, top);
    EXPECT_TRUE(dashboard->userIsDragging());
    EXPECT_EQ(dashboard->middleLabelText(), "25:00");
    QTest::mouseRelease(dial, Qt::LeftButton, {}, top);
    settle();
    EXPECT_FALSE(dashboard->userIsDragging());
    // Released while stopped: the timer stays stopped, the elapsed time snaps up to a whole minute.
    EXPECT_FALSE(focus->taskIsRunning());
    EXPECT_EQ(task->focusElapsed(), 26 * 60);
    EXPECT_EQ(dashboard->middleLabelText(), "");

    // Typed lengths go to the task at once.
    dashboard->setFocusString("25");
    dashboard->setRelaxString("5");
    EXPECT_EQ(task->focusTime(), 1500);
    EXPECT_EQ(task->relaxTime(), 300);
}

TEST_F(DashboardsTest, TheRunningTimerCountsDown)
{
    CLRTask *task = newTask("Write report");
    task->setLaterDate(env.clock().currentDateTime().addSecs(-60));
    showWindow();
    CLRMainListViewController *list = CLRTabViewController::sharedController()->doViewController();
    auto *dashboard = qobject_cast<CLROSXDoDashboardViewController *>(list->dashboardViewController());
    list->toggleDashboard();
    settle(300);
    dashboard->startPressed();
    settle();
    ASSERT_TRUE(focus->taskIsRunning());
    env.clock().advance(3000 - 754);
    dashboard->secondElapsed();
    EXPECT_EQ(dashboard->middleLabelText(), "12:34");
    EXPECT_NEAR(dashboard->topCircularIndicator()->percentage(), (3000 - 754) / 3000.0, 1e-3);
    dashboard->startPressed();
    settle();
    EXPECT_FALSE(focus->taskIsRunning());
    EXPECT_EQ(dashboard->middleLabelText(), "");
}

TEST_F(DashboardsTest, TheGoalOutlivesARestart)
{
    {
        CLROSXOrganizeDashboardViewController organize;
        EXPECT_EQ(organize.goalString(), CLROSXOrganizeDashboardViewController::defaultGoal());
        EXPECT_EQ(options.goalString(), std::nullopt) << "stored only once the panel leaves the screen";
        organize.show();
        organize.setGoalString("Ship the dashboards");
        organize.hide();
    }
    CLROptionsController restarted(options.fileName());
    CLROptionsController::setSharedController(&restarted);
    {
        CLROSXOrganizeDashboardViewController organize;
        EXPECT_EQ(organize.goalString(), "Ship the dashboards");
        organize.show();
        organize.findChild<QTextEdit *>("goalField")->clear();
        organize.hide();
    }
    CLROptionsController again(options.fileName());
    CLROptionsController::setSharedController(&again);
    CLROSXOrganizeDashboardViewController organize;
    EXPECT_EQ(organize.goalString(), "") << "an emptied goal stays empty";
    CLROptionsController::setSharedController(&options);
}

} // namespace
