#include "NotificationsFixture.h"

#include "notifications/CLRFocusRelaxNotificationsController.h"
#include "notifications/CLRNotificationActions.h"

#include <optional>
#include <ostream>

namespace {

// The timer fields of the Do top task, with `started` the start date of the running phase.
struct FocusCase
{
    const char *name;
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

// clang-format off
const FocusCase focusCases[] = {
    {"RunningFocus",       today(9),     600, 0, -1,
     {{today(9, 50), focusDone}, {today(10), relaxDone}}},
    {"RunningFocusNoBreak", today(9),    0,   0, -1, {{today(9, 50), focusDone}}},
    {"Stopped",            std::nullopt, 600, 1020, -1, {}},
    {"NeverTimedStarted",  today(9),     600, std::nullopt, std::nullopt, {{today(10), relaxDone}}},
    {"BreakCurrent",       today(9, 50), 600, -1, 120, {{today(10), relaxDone}}},
};
// clang-format on

class FocusNotificationsTest : public NotificationsFixture, public ::testing::WithParamInterface<FocusCase>
{
protected:
    CLRFocusRelaxNotificationsController focusNotifications{center, sounds};
};

TEST_P(FocusNotificationsTest, AnnounceThePhaseEndsOfTheRunningTimer)
{
    const FocusCase &c = GetParam();
    doTask(QStringLiteral("Later"), today(12));
    CLRTask *top = doTask(QStringLiteral("Write the report"), today(8));
    top->setFocusTime(3000);
    top->setRelaxTime(c.relaxTime);
    top->setFocusElapsed(c.focusElapsed);
    top->setRelaxElapsed(c.relaxElapsed);
    top->setFocusStartingDate(c.started.value_or(QDateTime()));

    focusNotifications.scheduleFocus(context());
    QList<QPair<QDateTime, QString>> scheduled;
    for (const CLRUserNotification &n : center.scheduled)
        scheduled.append({n.deliveryDate, n.informativeText});
    EXPECT_EQ(scheduled, c.expected);
}

INSTANTIATE_TEST_SUITE_P(FocusNotifications, FocusNotificationsTest, ::testing::ValuesIn(focusCases),
                         [](const auto &info) { return std::string(info.param.name); });

using CLRFocusRelaxNotificationsControllerTest = FocusNotificationsTest;

TEST_F(CLRFocusRelaxNotificationsControllerTest, OnlyTheDoTopTaskIsAnnounced)
{
    doTask(QStringLiteral("Write the report"), today(8));
    CLRTask *second = doTask(QStringLiteral("Later"), today(12));
    second->setFocusTime(3000);
    second->setFocusStartingDate(today(9));
    focusNotifications.scheduleFocus(context());
    EXPECT_TRUE(center.scheduled.isEmpty());
}

TEST_F(CLRFocusRelaxNotificationsControllerTest, NoneWhenTheyAreTurnedOff)
{
    CLRTask *top = doTask(QStringLiteral("Write the report"), today(8));
    top->setFocusTime(3000);
    top->setRelaxTime(600);
    top->setFocusStartingDate(today(9));
    options.setFocusRelaxNotifs(false);
    focusNotifications.scheduleFocus(context());
    EXPECT_TRUE(center.scheduled.isEmpty());
}

TEST_F(CLRFocusRelaxNotificationsControllerTest, EachEndHasItsSoundAndTheSnoozeActions)
{
    focusNotifications.scheduleFocusTimer(today(9, 50), true);
    focusNotifications.scheduleFocusTimer(today(10), false);
    ASSERT_EQ(center.scheduled.size(), 2);
    for (const CLRUserNotification &n : center.scheduled) {
        EXPECT_EQ(n.title, QStringLiteral("Nivra"));
        EXPECT_TRUE(n.hasActionButton);
        EXPECT_EQ(n.additionalActions, CLRNotificationActions::snoozeActions());
        EXPECT_TRUE(n.taskIdentifier.isEmpty());
    }
    EXPECT_EQ(center.scheduled[0].soundName, QStringLiteral("Default-Focus.caf"));
    EXPECT_EQ(center.scheduled[1].soundName, QStringLiteral("Default-Relax.caf"));
}

} // namespace
