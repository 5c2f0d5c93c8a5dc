/*
 * Tests the morning and evening report notifications: when each is scheduled, how it looks, and
 * the texts CLRRaportController words. The morning text counts the Do tasks due before a limit
 * that moves with the clock. Its greeting is drawn at random, so a seeded generator keeps the
 * draws repeatable.
 */
#include "NotificationsFixture.h"

#include "notifications/CLRRaportController.h"
#include "time/CLRTimeController.h"

#include <QRandomGenerator>
#include <QSet>

namespace {

using CLRRaportsNotificationsControllerTest = NotificationsFixture;

struct ReportsCase
{
    bool morning;
    bool evening;
    QList<QDateTime> dates;
};

TEST_F(CLRRaportsNotificationsControllerTest, EachReportThatIsOnIsScheduledAtItsTime)
{
    doTask("Call the bank", at(10, 9));
    // Morning at 07:55 (tomorrow, as today's has passed), evening at 22:10.
    const ReportsCase cases[] = {
        {true, true, {at(11, 7, 55), at(10, 22, 10)}},
        {true, false, {at(11, 7, 55)}},
        {false, true, {at(10, 22, 10)}},
        {false, false, {}},
    };
    for (const ReportsCase &c : cases) {
        options.setMorningReports(c.morning);
        options.setEveningReports(c.evening);
        // Each case rebuilds the whole schedule, so only the reports turned on in that case
        // remain, with the morning report first.
        hub->rescheduleAll();
        EXPECT_EQ(dates(center.scheduled), c.dates) << c.morning << c.evening;
        for (const CLRUserNotification &n : center.scheduled) {
            EXPECT_EQ(n.title, "Report");
            EXPECT_EQ(n.soundName, "Default-Raport.caf");
            EXPECT_FALSE(n.hasActionButton);
            EXPECT_TRUE(n.additionalActions.isEmpty());
            EXPECT_TRUE(n.taskIdentifier.isEmpty());
        }
    }
}

TEST_F(CLRRaportsNotificationsControllerTest, ReportTextsAreWordedWhenScheduled)
{
    // With reminders and the morning report off, the evening report is the only notification.
    options.setNotificationsEnabled(false);
    options.setMorningReports(false);
    options.setUserName("Ada");
    hub->rescheduleAll();
    ASSERT_EQ(center.scheduled.size(), 1);
    EXPECT_EQ(center.scheduled[0].informativeText,
              "Great job today Ada! No matter how much you got done today, you should feel really good about "
              "yourself!");

    options.setEveningReports(false);
    options.setMorningReports(true);
    doTask("Call the bank", at(10, 11));
    hub->rescheduleAll();
    ASSERT_EQ(center.scheduled.size(), 1);
    // The morning text counts the one Do task.
    EXPECT_TRUE(center.scheduled[0].informativeText.endsWith(" 1 tasks to do today."));
}

TEST_F(CLRRaportsNotificationsControllerTest, EveningTextWithAnEmptyName)
{
    options.setUserName("");
    // Argument 2 gives the evening text, where the empty name leaves a space before the "!".
    // Argument 3 gives an empty string.
    EXPECT_TRUE(CLRRaportController(context()).raportForTime(2).startsWith("Great job today ! "));
    EXPECT_EQ(CLRRaportController(context()).raportForTime(3), "");
}

struct MorningCase
{
    QDateTime now;
    int count;
};

TEST_F(CLRRaportsNotificationsControllerTest, MorningCountsTheDoTasksBeforeTheDayStartAfterTomorrow)
{
    doTask("overdue", at(8, 12));
    doTask("before tomorrow's start", at(11, 7, 59));
    doTask("tomorrow's start", at(11, 8));
    doTask("tomorrow evening", at(11, 22));
    doTask("the morning after", at(12, 8));
    newTask("in Organize");
    newTask("done")->setCompletedDate(at(9, 12));
    // The limit is the day start at or after one day from now: 08:00 on the
    // 12th at 22:00 on the 10th, 08:00 on the 11th at 07:00 on the 10th.
    const MorningCase cases[] = {{at(10, 22), 4}, {at(10, 7), 2}};
    // At 22:00 on the 10th the limit is 08:00 on the 12th, so the overdue task and the three tasks
    // due on the 11th count, but the task at the limit does not: 4. At 07:00 the limit is 08:00 on
    // the 11th, so only the overdue task and the 07:59 one count: 2.
    for (const MorningCase &c : cases) {
        env.clock().set(c.now);
        // With a fixed seed, sixteen draws give both greetings, and the set must hold exactly
        // those two texts.
        QRandomGenerator random(7);
        const CLRRaportController raports(context(), &random);
        QSet<QString> texts;
        for (int i = 0; i < 16; ++i)
            texts << raports.raportForTime(1);
        const QString count = QString::number(c.count);
        EXPECT_EQ(texts, (QSet<QString>{"Morning! " + count + " tasks to do today.",
                                        "Happy! " + count + " tasks to do today."}));
    }
}

} // namespace
