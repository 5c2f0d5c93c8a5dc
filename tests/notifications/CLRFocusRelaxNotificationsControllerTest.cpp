/*
 * Tests how CLRFocusRelaxNotificationsController schedules the end of a focus phase and of the
 * relax phase after it, for the one task its callback returns. A table of timer states, all read
 * against a clock fixed at 09:46, gives the notifications each state should leave. Further tests
 * check that only the returned task counts, that the option turns the notifications off, and that
 * scheduling again replaces what is pending instead of adding to it.
 */
#include "NotificationsFixture.h"

#include "notifications/CLRFocusRelaxNotificationsController.h"
#include "notifications/CLRNotificationActions.h"

#include <optional>
#include <ostream>

namespace {

// The timer fields of the timed task, with `started` the start date of the running phase.
struct FocusCase
{
    const char *name;
    // A missing start date becomes an invalid QDateTime in the test, which is how the Stopped case
    // gives a stopped timer.
    std::optional<QDateTime> started;
    std::optional<double> relaxTime, focusElapsed, relaxElapsed;
    QList<QPair<QDateTime, QString>> expected;
};

void PrintTo(const FocusCase &c, std::ostream *os)
{
    *os << c.name;
}

// On the fixture's day, Tuesday 2026-03-10.
QDateTime today(int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, 10), QTime(hour, minute), QTimeZone::utc());
}

const QString focusDone = QStringLiteral("FOCUS DONE!");
const QString relaxDone = QStringLiteral("RELAX DONE!");

// Now is 09:46; focus phases last 50 minutes.
// clang-format off
const FocusCase focusCases[] = {
    {"RunningFocus",       today(9),     600, 0, -1,
     {{today(9, 50), focusDone}, {today(10), relaxDone}}},
    {"RunningFocusNoBreak", today(9),    0,   0, -1, {{today(9, 50), focusDone}}},
    {"Stopped",            std::nullopt, 600, 1020, -1, {}},
    {"NeverTimedStarted",  today(9),     600, std::nullopt, std::nullopt,
     {{today(9, 50), focusDone}, {today(10), relaxDone}}},
    {"BreakCurrent",       today(9, 45), 600, -1, 60, {{today(9, 55), relaxDone}}},
    {"FocusEndPassed",     today(8, 50), 600, 0, -1, {{today(9, 50), relaxDone}}},
    {"BothEndsPassed",     today(8),     600, 0, -1, {}},
};
// clang-format on

class FocusNotificationsTest : public NotificationsFixture, public ::testing::WithParamInterface<FocusCase>
{
protected:
    void SetUp() override
    {
        NotificationsFixture::SetUp();
        // The expected dates assume now is 09:46. With a 09:00 start and 3000 seconds of focus,
        // the focus ends at 09:50, and 600 seconds of relax then end at 10:00.
        env.clock().set(today(9, 46));
    }
    // A running timer's task, which the Do list need not have on top.
    CLRTask *runningTask(const QString &title, const QDateTime &laterDate)
    {
        CLRTask *task = doTask(title, laterDate);
        task->setFocusTime(3000);
        task->setRelaxTime(600);
        task->setFocusStartingDate(today(9));
        return task;
    }

    const CLRTask *timed = nullptr;
    // The callback reads `timed` at each call, so a test can switch or clear the timed task
    // between scheduling calls without building a new controller.
    CLRFocusRelaxNotificationsController focusNotifications{center, sounds, options,
                                                            [this] { return timed; }};
};

TEST_P(FocusNotificationsTest, AnnounceThePhaseEndsStillToCome)
{
    const FocusCase &c = GetParam();
    CLRTask *task = doTask(QStringLiteral("Write the report"), today(8));
    task->setFocusTime(3000);
    task->setRelaxTime(c.relaxTime);
    task->setFocusElapsed(c.focusElapsed);
    task->setRelaxElapsed(c.relaxElapsed);
    task->setFocusStartingDate(c.started.value_or(QDateTime()));
    timed = task;

    // FocusEndPassed started at 08:50, so its focus ended at 09:40, before now, and only the relax
    // end at 09:50 is left. BothEndsPassed started at 08:00, so both ends fall before 09:46 and
    // nothing is scheduled.
    focusNotifications.scheduleFocus();
    QList<QPair<QDateTime, QString>> scheduled;
    for (const CLRUserNotification &n : center.scheduled)
        scheduled.append({n.deliveryDate, n.informativeText});
    EXPECT_EQ(scheduled, c.expected);
}

INSTANTIATE_TEST_SUITE_P(FocusNotifications, FocusNotificationsTest, ::testing::ValuesIn(focusCases),
                         [](const auto &info) { return std::string(info.param.name); });

using CLRFocusRelaxNotificationsControllerTest = FocusNotificationsTest;

TEST_F(CLRFocusRelaxNotificationsControllerTest, OnlyTheTimedTaskIsAnnounced)
{
    // This task's 08:00 date puts it above the timed one on the Do list, yet only the timed task's
    // two phase ends are scheduled, with the focus end first.
    runningTask(QStringLiteral("On top of Do"), today(8));
    timed = runningTask(QStringLiteral("Being timed"), today(12));
    focusNotifications.scheduleFocus();
    ASSERT_EQ(center.scheduled.size(), 2);
    EXPECT_EQ(center.scheduled.first().deliveryDate, today(9, 50));
    // With no timed task, a reschedule drops the earlier pair.
    timed = nullptr;
    focusNotifications.rescheduleFocus();
    EXPECT_TRUE(center.scheduled.isEmpty());
}

TEST_F(CLRFocusRelaxNotificationsControllerTest, NoneWhenTheyAreTurnedOff)
{
    timed = runningTask(QStringLiteral("Write the report"), today(8));
    options.setFocusRelaxNotifs(false);
    focusNotifications.scheduleFocus();
    EXPECT_TRUE(center.scheduled.isEmpty());
}

TEST_F(CLRFocusRelaxNotificationsControllerTest, EachEndIsOneNotificationWithItsSoundAndTheSnoozeActions)
{
    CLRTask *task = runningTask(QStringLiteral("Write the report"), today(8));
    timed = task;
    // Three rounds of schedule and reschedule still leave one notification per phase end, so each
    // call replaces what was pending.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        focusNotifications.scheduleFocus();
        focusNotifications.rescheduleFocus();
    }
    ASSERT_EQ(center.scheduled.size(), 2);
    for (const CLRUserNotification &n : center.scheduled) {
        EXPECT_EQ(n.title, QStringLiteral("Nivra"));
        EXPECT_TRUE(n.hasActionButton);
        EXPECT_EQ(n.additionalActions, CLRNotificationActions::snoozeActions());
        EXPECT_TRUE(n.taskIdentifier.isEmpty());
    }
    EXPECT_EQ(center.scheduled[0].soundName, QStringLiteral("Default-Focus.caf"));
    EXPECT_EQ(center.scheduled[1].soundName, QStringLiteral("Default-Relax.caf"));

    task->setFocusStartingDate(QDateTime());
    focusNotifications.rescheduleFocus();
    EXPECT_TRUE(center.scheduled.isEmpty()) << "a stopped timer leaves nothing pending";
}

} // namespace
