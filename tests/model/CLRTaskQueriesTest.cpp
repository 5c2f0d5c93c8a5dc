/*
 * Checks CLRTask's static list queries against small trees built with the StoreFixture helpers.
 * The queries covered are the Organize roots, a parent's arranged children, the Do list and its
 * counts, the Do-now instant and the done-day counts. Every instant is built with at(), so
 * expectations can name exact hours against the fixture's fixed now and its next day start.
 * Options are changed between queries inside one loop, so the queries must follow the current
 * settings on every call.
 */
#include "support/StoreFixture.h"

#include "time/CLRLocalTime.h"

class CLRTaskQueriesTest : public StoreFixture
{
protected:
    // Composes a local time on a March 2026 day; at(11, 9) is Wednesday 09:00, one hour past the
    // next day start.
    QDateTime at(int day, int hour, int minute = 0) const
    {
        return CLRLocalTime::compose(QDate(2026, 3, day), hour, minute);
    }
};

// Now is Tuesday 2026-03-10 10:20 UTC; the next day start is Wednesday 08:00.
TEST_F(CLRTaskQueriesTest, ListMembershipFollowsTheThreePreferences)
{
    CLRTask *root = newTask(QStringLiteral("root"));
    // The third argument orders siblings, and every expected list below follows it; at(10, 12) is
    // today but still ahead of now.
    CLRTask *scheduledRoot = newTask(QStringLiteral("scheduled root"), nullptr, 1);
    scheduledRoot->setLaterDate(at(10, 12));
    CLRTask *done = newTask(QStringLiteral("done child"), root, 0);
    done->setCompletedDate(at(10, 9));
    CLRTask *scheduled = newTask(QStringLiteral("scheduled child"), root, 1);
    scheduled->setLaterDate(at(11, 9)); // after the next day start
    newTask(QStringLiteral("plain child"), root, 2);
    // This child never appears among root's arranged children in any case, yet its later date
    // keeps it on the Do list. The Do list is ordered by later date: scheduled root (10 12:00),
    // cut child (10 13:00), scheduled child (11 09:00).
    CLRTask *cut = newTask(QStringLiteral("cut child"), root, CLRTask::cutMarker);
    cut->setLaterDate(at(10, 13));

    struct Case
    {
        bool removeWhenAddingReminder, removeWhenCompleting;
        int dim;
        QStringList organize, children, doList;
    };
    // Case 1 drops the scheduled and the done child from root's children. Case 2 turns off removal
    // on scheduling, so scheduled root stays in Organize and scheduled child among the children.
    // Case 3 keeps the done child. Case 4 hides scheduled child from Do because 11 09:00 is past
    // the 08:00 next day start.
    const Case cases[] = {
        {true, true, 1, {"root"}, {"plain child"}, {"scheduled root", "cut child", "scheduled child"}},
        {false, true, 1, {"root", "scheduled root"}, {"scheduled child", "plain child"},
         {"scheduled root", "cut child", "scheduled child"}},
        {true, false, 1, {"root"}, {"done child", "plain child"}, {"scheduled root", "cut child", "scheduled child"}},
        {true, true, 2, {"root"}, {"plain child"}, {"scheduled root", "cut child"}},
    };
    for (const Case &c : cases) {
        options.setRemoveTasksWhenAddingReminder(c.removeWhenAddingReminder);
        options.setRemoveTasksWhenCompleting(c.removeWhenCompleting);
        options.setDimNonTodayTasks(c.dim);
        EXPECT_EQ(titles(CLRTask::allRootTasks(context())), c.organize);
        EXPECT_EQ(titles(root->arrangedChildren()), c.children);
        // Each count is checked against its list's size, so a counting path that drifts from the
        // fetching path fails here.
        EXPECT_EQ(root->arrangedChildrenCount(), c.children.size());
        EXPECT_EQ(titles(CLRTask::doTasks(context()).toList()), c.doList);
        EXPECT_EQ(CLRTask::doTasksCount(context()), c.doList.size());
    }
    // Options are still those of the last case here; subtasks of no parent are expected to be the
    // Organize roots.
    EXPECT_EQ(titles(CLRTask::subtasks(nullptr, context())), QStringList{"root"});
}

TEST_F(CLRTaskQueriesTest, OnlyTheDimSettingHidesTasksAfterTheNextDayStart)
{
    options.setDimNonTodayTasks(2);
    // 09:00 tomorrow lies past the 08:00 next day start and is dimmed away; 01:00 lies before it
    // and stays.
    newTask(QStringLiteral("tomorrow 09:00"))->setLaterDate(at(11, 9));
    newTask(QStringLiteral("tomorrow 01:00"))->setLaterDate(at(11, 1));
    EXPECT_EQ(titles(CLRTask::doTasks(context()).toList()), QStringList{"tomorrow 01:00"});
}

TEST_F(CLRTaskQueriesTest, ThousandsOfRootsStayVisible)
{
    for (int i = 0; i < 2000; ++i)
        newTask(QString::number(i), nullptr, i);
    // Both the count and the last element must reach all 2000 roots, so no page-size cap applies
    // to either query.
    EXPECT_EQ(CLRTask::numberOfRootTasks(context()), 2000);
    EXPECT_EQ(CLRTask::allRootTasks(context()).last()->title(), QStringLiteral("1999"));
}

TEST_F(CLRTaskQueriesTest, TheDoNowInstantSortsFirstAndIsAlreadyDue)
{
    // Empty Do list: the same time yesterday.
    EXPECT_EQ(CLRTask::doNowDateFromDate(at(10, 14, 35), context()), at(9, 14, 35));
    // An earlier Do task: its day, the given time, one day before.
    newTask(QStringLiteral("early"))->setLaterDate(at(10, 8));
    EXPECT_EQ(CLRTask::doNowDateFromDate(at(10, 10, 20), context()), at(9, 10, 20));
    // A later Do task does not move the base.
    EXPECT_EQ(CLRTask::doNowDateFromDate(at(10, 7, 5), context()), at(9, 7, 5));
    // With the clock at 10 10:20, doNowDate gives the same result as passing that instant
    // explicitly.
    EXPECT_EQ(CLRTask::doNowDate(context()), at(9, 10, 20));
}

TEST_F(CLRTaskQueriesTest, CountsOfTodayAndOfDoneDays)
{
    newTask(QStringLiteral("due"))->setLaterDate(at(10, 9));
    newTask(QStringLiteral("later today"))->setLaterDate(at(10, 23));
    newTask(QStringLiteral("tomorrow"))->setLaterDate(at(11, 9));
    // At now 10:20, "due" (09:00) is already due, "later today" (23:00) is still ahead, and
    // "tomorrow" falls past the day start into neither count.
    EXPECT_EQ(CLRTask::todayTasksDoNowCount(context()), 1);
    EXPECT_EQ(CLRTask::todayTasksDoCount(context()), 1);
    newTask(QStringLiteral("due this very moment"))->setLaterDate(env.clock().currentDateTime());
    // A task due exactly now must land in exactly one of the two counts; only the sum is checked,
    // so either side passes.
    EXPECT_EQ(CLRTask::todayTasksDoNowCount(context()) + CLRTask::todayTasksDoCount(context()), 3);

    // No task is completed yet, so there is nothing before any date.
    EXPECT_EQ(CLRTask::taskBeforeDate(at(10, 10), context()), nullptr);
    CLRTask *boundary = newTask(QStringLiteral("at the day start"));
    boundary->setCompletedDate(at(10, 8)); // exactly one day before the next day start
    CLRTask *night = newTask(QStringLiteral("last night"));
    night->setCompletedDate(at(10, 2));
    newTask(QStringLiteral("two days ago"))->setCompletedDate(at(8, 12));
    EXPECT_EQ(CLRTask::numberOfDoneTasks(0, context()), 1);
    EXPECT_EQ(CLRTask::numberOfDoneTasks(1, context()), 2);
    EXPECT_EQ(CLRTask::numberOfDoneTasks(2, context()), 1);
    // Of the two completions before 07:00 (10 02:00 and 8 12:00), the most recent one is returned.
    EXPECT_EQ(CLRTask::taskBeforeDate(at(10, 7), context()), night);
    EXPECT_EQ(CLRTask::oldestTask(context())->title(), QStringLiteral("two days ago"));
}

TEST_F(CLRTaskQueriesTest, TheRefreshClearsSectionNamesThatNoLongerHold)
{
    CLRTask *scheduled = newTask(QStringLiteral("s"));
    scheduled->setLaterDate(at(11, 9));
    CLRTask *completed = newTask(QStringLiteral("c"));
    completed->setCompletedDate(at(10, 10));
    const QString doBefore = scheduled->doFriendlyDate();
    const QString doneBefore = completed->doneFriendlyDate();
    // Collects every key the context reports, in arrival order.
    QList<CLRTaskKey> cleared;
    QObject::connect(context(), &CLRManagedObjectContext::taskDidChangeValue,
                     [&](CLRTask *, CLRTaskKey key) { cleared << key; });

    CLRTask::refreshDoTasks(context());
    runQueued();
    // At the same instant every friendly date still holds, so the refresh must announce nothing.
    EXPECT_TRUE(cleared.isEmpty());

    // Two days on, 11 09:00 lies in the past and the completion at 10 10:00 lies two days back, so
    // both cached strings are stale.
    env.clock().set(at(12, 9)); // two days on
    CLRTask::refreshDoTasks(context());
    runQueued();
    // The keys are compared as sets, so their order and any repeats do not matter.
    EXPECT_EQ(QSet<CLRTaskKey>(cleared.begin(), cleared.end()),
              (QSet<CLRTaskKey>{CLRTaskKey::DoFriendlyDate, CLRTaskKey::DoneFriendlyDate}));
    EXPECT_NE(scheduled->doFriendlyDate(), doBefore);
    EXPECT_NE(completed->doneFriendlyDate(), doneBefore);
}
