#include "NotificationsFixture.h"

#include "notifications/CLRTaskNotificationsController.h"
#include "support/TestEnvironment.h"

namespace {

class CLRTaskNotificationsControllerTest : public NotificationsFixture
{
protected:
    void SetUp() override
    {
        NotificationsFixture::SetUp();
        reportsOff();
    }
};

TEST_F(CLRTaskNotificationsControllerTest, EmptyDoListSchedulesNothingEvenHourly)
{
    options.setHourNotifications(true);
    newTask("in Organize");
    newTask("done")->setCompletedDate(at(9, 12));
    hub->rescheduleAll();
    EXPECT_TRUE(center.scheduled.isEmpty());
}

TEST_F(CLRTaskNotificationsControllerTest, RemindersAtFutureDatesWithTheirTextsAndButtons)
{
    doTask("Overdue", at(10, 9));
    CLRTask *first = doTask("Call the bank", at(10, 11));
    doTask("", at(10, 12));
    doTask("!Pay rent", at(10, 13));
    doTask("Water !plants", at(10, 14));
    hub->rescheduleAll();

    const QList<CLRUserNotification> scheduled = center.scheduled;
    ASSERT_EQ(scheduled.size(), 4) << "the overdue task gets no reminder";
    EXPECT_EQ(dates(scheduled), (QList<QDateTime>{at(10, 11), at(10, 12), at(10, 13), at(10, 14)}));
    // Titled tasks before each: 1, 2 (the untitled one left out), 2, 3.
    const QStringList titles{"Call the bank", "", "!Pay rent", "Water !plants"};
    const QStringList texts{"Call the bank", " and 2 items more", "Pay rent and 2 items more",
                            "Water !plants and 3 items more"};
    for (qsizetype i = 0; i < scheduled.size(); ++i) {
        EXPECT_EQ(scheduled[i].title, titles[i]);
        EXPECT_EQ(scheduled[i].informativeText, texts[i]);
        EXPECT_EQ(scheduled[i].soundName, "Default-Notif.caf");
        EXPECT_TRUE(scheduled[i].hasActionButton);
        EXPECT_EQ(scheduled[i].additionalActions,
                  (QList<CLRUserNotificationAction>{{"a", "Snooze 15min"}, {"b", "Snooze 2h"}}));
    }
    EXPECT_EQ(scheduled[0].taskIdentifier, first->uniqueIdentifier());
}

TEST_F(CLRTaskNotificationsControllerTest, SuffixCountsTheTitledTasksBeforeTheReminder)
{
    doTask("First", at(10, 11));
    doTask("Second", at(10, 12));
    doTask("Third", at(10, 13));
    hub->rescheduleAll();
    ASSERT_EQ(center.scheduled.size(), 3);
    EXPECT_EQ(center.scheduled[1].informativeText, "Second");
    EXPECT_EQ(center.scheduled[2].informativeText, "Third and 2 items more");
}

TEST_F(CLRTaskNotificationsControllerTest, SoundFollowsThePreference)
{
    doTask("Call the bank", at(10, 11));
    const std::pair<int, QString> cases[] = {
        {0, ""}, {1, "Default-Notif.caf"}, {2, "message-new-instant"}, {7, ""}};
    for (const auto &[preference, sound] : cases) {
        options.setNotificationSounds(preference);
        hub->rescheduleAll();
        ASSERT_EQ(center.scheduled.size(), 1);
        EXPECT_EQ(center.scheduled[0].soundName, sound) << preference;
    }
}

TEST_F(CLRTaskNotificationsControllerTest, RemindersOffHourlyOnFillsOneGapUpToTheHorizonOutsideTheNight)
{
    options.setNotificationsEnabled(false);
    options.setHourNotifications(true);
    doTask("!Top", at(10, 9, 20));
    doTask("Later", at(10, 16));
    hub->rescheduleAll();

    const QList<CLRUserNotification> scheduled = center.scheduled;
    EXPECT_TRUE(reminders().isEmpty());
    // The schedule reaches the day start after next (the 12th, 08:00), short of the budget of 40.
    EXPECT_EQ(hub->horizon(), at(12, 8));
    ASSERT_EQ(scheduled.size(), 36);
    // The top task's date has passed: counted from the current hour, and one
    // hour more is skipped as two titled tasks wait.
    EXPECT_EQ(scheduled.first().deliveryDate, at(10, 12));
    EXPECT_EQ(scheduled[15].deliveryDate, at(11, 3));
    EXPECT_EQ(scheduled[16].deliveryDate, at(11, 8)) << "04:00 falls in the night: the day start instead";
    EXPECT_EQ(scheduled[17].deliveryDate, at(11, 9));
    EXPECT_EQ(scheduled.last().deliveryDate, at(12, 3));
    for (const CLRUserNotification &n : scheduled) {
        EXPECT_EQ(n.title, "!Top");
        EXPECT_EQ(n.informativeText, "Top and 2 items more");
        EXPECT_TRUE(n.taskIdentifier.isEmpty()) << "an hourly notification names no task";
    }
}

TEST_F(CLRTaskNotificationsControllerTest, GapsStopAtRemindersAndShareTheBudget)
{
    options.setHourNotifications(true);
    doTask("Top", at(10, 9, 20));
    doTask("Lunch", at(10, 13));
    doTask("Meeting", at(10, 13));
    doTask("Gym", at(11, 9));
    hub->rescheduleAll();

    EXPECT_EQ(dates(reminders()), (QList<QDateTime>{at(10, 13), at(10, 13), at(11, 9)}));
    EXPECT_EQ(reminders()[1].informativeText, "Meeting and 2 items more");
    const QList<QDateTime> hours = dates(hourly());
    // Before the first reminder: 11:00 and 12:00. The two tasks due at 13:00
    // open one gap, which skips an hour as two titled tasks wait: from 15:00.
    EXPECT_EQ(hours.mid(0, 3), (QList<QDateTime>{at(10, 11), at(10, 12), at(10, 15)}));
    EXPECT_TRUE(hours.contains(at(11, 8)));
    EXPECT_FALSE(hours.contains(at(11, 9))) << "no hourly notification at the reminder's own time";
    EXPECT_FALSE(hours.contains(at(11, 10))) << "the final gap skips an hour too";
    EXPECT_EQ(hours[16], at(11, 11));
    // Each gap that reaches its reminder gives up one of the 40; the final gap
    // ends at the horizon (the 12th, 08:00), with 17 hours: 11:00 to 03:00.
    EXPECT_EQ(hours.size(), 16 + 17);
    EXPECT_EQ(hourly().last().informativeText, "Top and 4 items more");
}

TEST_F(CLRTaskNotificationsControllerTest, AGapThatStartsAtItsReminderCostsOneUnit)
{
    options.setHourNotifications(true);
    doTask("Top", at(10, 10, 30));
    doTask("Soon", at(10, 10, 50));
    hub->rescheduleAll();
    // The gap from 10:30 to 10:50 holds no full hour, but costs one of the 40;
    // the final gap starts at 12:00 (11:00 skipped as two titled tasks wait).
    // A budget of 39 would end on the 12th at 11:00; the horizon ends it first.
    EXPECT_EQ(dates(hourly()).first(), at(10, 12));
    EXPECT_EQ(dates(hourly()).last(), at(12, 3));
    EXPECT_EQ(hourly().size(), 36);
}

TEST_F(CLRTaskNotificationsControllerTest, AReminderBeyondTheHorizonIsScheduledWhenTheHorizonComes)
{
    options.setHourNotifications(true);
    doTask("Soon", at(10, 11));
    doTask("Dentist", at(13, 15));
    hub->rescheduleAll();
    EXPECT_EQ(dates(reminders()), QList<QDateTime>{at(10, 11)}) << "three days out: not held yet";
    EXPECT_LE(dates(hourly()).last(), at(12, 8));

    // Before the horizon nothing is rebuilt; once the clock reaches it the next two days are held.
    env.clock().set(at(12, 7, 59));
    hub->rebuildIfPastHorizon();
    EXPECT_EQ(dates(reminders()), QList<QDateTime>{at(10, 11)});
    env.clock().set(at(12, 8));
    hub->rebuildIfPastHorizon();
    EXPECT_EQ(hub->horizon(), at(14, 8));
    EXPECT_EQ(dates(reminders()), QList<QDateTime>{at(13, 15)});
    EXPECT_EQ(dates(hourly()).first(), at(12, 9));
}

struct HourCase
{
    const char *zone;
    QDateTime from;
    QDateTime next;
};

TEST(CLRTaskNotificationsHoursTest, NextHourFollowsTheLocalClock)
{
    TestEnvironment env(QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()));
    const auto utc = [](int month, int day, int hour, int minute) {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone::utc());
    };
    const HourCase cases[] = {
        {"UTC", utc(3, 10, 14, 37), utc(3, 10, 15, 0)},
        {"UTC", utc(3, 10, 14, 0), utc(3, 10, 15, 0)},
        {"UTC", utc(3, 10, 23, 59), utc(3, 11, 0, 0)},
        // Berlin springs forward at 02:00 CET: 01:30 CET is followed by 03:00 CEST.
        {"Europe/Berlin", utc(3, 29, 0, 30), utc(3, 29, 1, 0)},
        // and falls back at 03:00 CEST: 02:30 CET is followed by 03:00 CET.
        {"Europe/Berlin", utc(10, 25, 1, 30), utc(10, 25, 2, 0)},
        // A half-hour offset: 15:50 in India is followed by 16:00 there.
        {"Asia/Kolkata", utc(3, 10, 10, 20), utc(3, 10, 10, 30)},
    };
    for (const HourCase &c : cases) {
        TestEnvironment::setTimeZone(c.zone);
        EXPECT_EQ(CLRTaskNotificationsController::nextHourDate(c.from), c.next) << c.zone;
    }
}

} // namespace
