/*
 * Drives the three dashboard panels on the shell fixture with a fixed test clock. The done chart
 * is checked against completed tasks seeded across nine days: its values, axis labels, tick
 * interval, weekly summary and the curve it draws. The focus dial is dragged with synthetic mouse
 * events and then given typed lengths, the running timer is stepped by moving the fake clock and
 * calling the tick methods directly, and the goal is written through one options controller and
 * read back through fresh ones on the same file.
 */
#include "app/ShellFixture.h"

#include "dashboards/CLRCircularIndicator.h"
#include "dashboards/CLROSXDoDashboardViewController.h"
#include "dashboards/CLROSXDoneDashboardViewController.h"
#include "dashboards/CLROSXOrganizeDashboardViewController.h"

#include <QLabel>
#include <QTextEdit>
#include <QTimeZone>

#include <algorithm>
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
        // Index i of counts lands i - 8 days from now, so nine counts run from eight days ago to
        // today; in {0,0,0,0,0,0,0,1,0} the single task is dated yesterday.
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
        // bottom, middle and top are the expected texts of the three value labels, interval the
        // expected major tick step.
        const char *bottom, *middle, *top;
        int interval;
        const char *summary; // the week began on Monday: yesterday and today
    };
    // The summary sums the last two counts, yesterday and today: 4 + 1 = 5 in the first case, 0 +
    // 20 = 20 in the wide span.
    const Case cases[] = {
        {"a week of work", {3, 0, 5, 7, 2, 2, 9, 4, 1}, "0", "4", "9", 1, "5 done this week"},
        {"nothing done: a flat line", {0, 0, 0, 0, 0, 0, 0, 0, 0}, "0", "0", "0", 1, "0 done this week"},
        {"a wide span", {0, 0, 0, 0, 0, 0, 0, 0, 20}, "0", "10", "20", 4, "20 done this week"},
        {"one done yesterday", {0, 0, 0, 0, 0, 0, 0, 1, 0}, "0", "0", "1", 1, "1 done this week"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty store, so the counts of the previous case are not added
        // in.
        for (CLRTask *task : CLRTask::allTasks(context()))
            context()->deleteObject(task);
        completeOnDays(c.counts);
        CLROSXDoneDashboardViewController done(context(), colors, *CLRTimeController::sharedController());
        EXPECT_EQ(done.values(), QList<int>(c.counts.begin(), c.counts.end()));
        EXPECT_EQ(done.labelText("bottomVal"), c.bottom);
        EXPECT_EQ(done.labelText("midVal"), c.middle);
        EXPECT_EQ(done.labelText("topVal"), c.top);
        // A span under five still ticks every 1: a zero interval never ends.
        EXPECT_EQ(done.yMajorInterval(), c.interval);
        // With today a Tuesday, index 0 (eight days back) is a Monday, index 4 a Friday and index
        // 8 today.
        EXPECT_EQ(done.labelText("leftDay"), "Mon");
        EXPECT_EQ(done.labelText("middleDay"), "Fri");
        EXPECT_EQ(done.labelText("rightDay"), "Tue");
        EXPECT_EQ(done.summaryText(), c.summary);

        // The line runs through every day's count and stays between the lowest and the highest.
        const QList<QPointF> points = done.chartPoints();
        // The curve's x is seconds since the first day, 86400 per day, and y the count.
        for (int record = 0; record < int(c.counts.size()); ++record)
            EXPECT_TRUE(points.contains(QPointF(record * 86400.0, c.counts[std::size_t(record)])))
                << "day " << record;
        const auto [lowest, highest] = std::minmax_element(
            points.cbegin(), points.cend(), [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        EXPECT_GE(lowest->y(), done.minValue() - 1e-9);
        EXPECT_LE(highest->y(), done.maxValue() + 1e-9);

        // Open, the lowest and the highest count are written level with their days on the line.
        done.setOpened(true);
        // The panel is opened, sized and shown, and the test waits for it to be exposed before
        // measuring label positions.
        done.resize(440, 260);
        done.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&done));
        // min_element and max_element return the first of equal values, so on the flat line both
        // labels are checked against day 0.
        const auto lowDay = std::min_element(c.counts.cbegin(), c.counts.cend()) - c.counts.cbegin();
        const auto highDay = std::max_element(c.counts.cbegin(), c.counts.cend()) - c.counts.cbegin();
        for (const auto &[name, day] : {std::pair{"bottomVal", lowDay}, std::pair{"topVal", highDay}}) {
            const QLabel *label = done.findChild<QLabel *>(name);
            ASSERT_TRUE(label);
            const QPoint centre = label->mapTo(&done, label->rect().center());
            EXPECT_NEAR(centre.y(), done.plotPosition(int(day)).y(), 1.5) << name;
        }
    }
}

TEST_F(DashboardsTest, DraggingTheFocusDialToItsMiddleReads25Minutes)
{
    CLRTask *task = newTask("Write report");
    task->setLaterDate(env.clock().currentDateTime().addSecs(-60));
    showWindow();
    core()->switchToTab(2);
    settle();
    CLRMainListViewController *list = core()->tabViewController()->doViewController();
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
    // Halfway round the focus half of the dial reads half of the 50-minute focus length.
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
    // The typed strings are minutes, stored in seconds: 25 gives 1500 and 5 gives 300.
    EXPECT_EQ(task->focusTime(), 1500);
    EXPECT_EQ(task->relaxTime(), 300);
}

TEST_F(DashboardsTest, TheRunningTimerCountsDown)
{
    CLRTask *task = newTask("Write report");
    task->setLaterDate(env.clock().currentDateTime().addSecs(-60));
    showWindow();
    CLRMainListViewController *list = core()->tabViewController()->doViewController();
    auto *dashboard = qobject_cast<CLROSXDoDashboardViewController *>(list->dashboardViewController());
    list->toggleDashboard();
    settle(300);
    dashboard->startPressed();
    settle();
    ASSERT_TRUE(focus->taskIsRunning());
    // 2246 seconds into a 3000-second focus leaves 754 seconds, shown as 12:34, and the dial has
    // run 2246/3000, about 0.749, of its way.
    env.clock().advance(3000 - 754);
    // The tick is called by hand, so the labels are recomputed against the moved clock without
    // waiting on a timer.
    dashboard->secondElapsed();
    EXPECT_EQ(dashboard->middleLabelText(), "12:34");
    EXPECT_NEAR(dashboard->topCircularIndicator()->percentage(), (3000 - 754) / 3000.0, 1e-3);

    // Between two whole seconds the title line and the dial read the same time left.
    env.clock().set(env.clock().currentDateTime().addSecs(754 - 58).addMSecs(300));
    dashboard->secondElapsed();
    core()->secondElapsed();
    EXPECT_EQ(dashboard->middleLabelText(), "0:57");
    EXPECT_EQ(core()->titleLineText(), "Focusing: 57 seconds left");

    dashboard->startPressed();
    settle();
    EXPECT_FALSE(focus->taskIsRunning());
    EXPECT_EQ(dashboard->middleLabelText(), "");
}

TEST_F(DashboardsTest, TheGoalOutlivesARestart)
{
    {
        CLROSXOrganizeDashboardViewController organize(colors, options);
        EXPECT_EQ(organize.goalString(), CLROSXOrganizeDashboardViewController::defaultGoal());
        EXPECT_EQ(options.goalString(), std::nullopt) << "stored only once the panel leaves the screen";
        organize.show();
        organize.setGoalString("Ship the dashboards");
        organize.hide();
    }
    // A second options controller on the same file reads back only what was saved, as after a
    // restart.
    CLROptionsController restarted(options.fileName());
    {
        CLROSXOrganizeDashboardViewController organize(colors, restarted);
        EXPECT_EQ(organize.goalString(), "Ship the dashboards");
        organize.show();
        // Clearing the field and hiding the panel stores an empty goal, which a later read returns
        // rather than the default.
        organize.findChild<QTextEdit *>("goalField")->clear();
        organize.hide();
    }
    CLROptionsController again(options.fileName());
    CLROSXOrganizeDashboardViewController organize(colors, again);
    EXPECT_EQ(organize.goalString(), "") << "an emptied goal stays empty";
}

} // namespace
