/*
 * Checks CLRMoreTimeController, which postpones the Do tasks by a shift chosen by its kind. An
 * overdue task moves to now plus the shift, and a task still ahead moves from its own date. Tasks
 * with a fixed due date and undated tasks stay as they are. The change lands only once queued work
 * runs. It also checks that UntilNextWeek shifts by whole days only.
 */
#include "support/StoreFixture.h"

#include "base/Clock.h"
#include "model/CLRMoreTimeController.h"
#include "time/CLRLocalTime.h"

// Now is Tuesday 2026-03-10 10:20 UTC unless a case moves the clock.
class CLRMoreTimeControllerTest : public StoreFixture
{
protected:
    // Offsets are taken from the fixture's clock, so they follow any clock a case sets.
    static QDateTime inHours(int hours) { return Clock::now().addSecs(hours * 3600); }
};

TEST_F(CLRMoreTimeControllerTest, EveryDoTaskMovesByTheShiftFromNowOrFromItsOwnDate)
{
    struct Case
    {
        unsigned kind;
        qint64 shift;
    };
    // Kinds 0, 1, 3 and 4 paired with their expected shifts in seconds: 2 hours, 1 day, 7 days and
    // none.
    const Case cases[] = {{0, 7200}, {1, 86400}, {3, 7 * 86400}, {4, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        CLRTask *overdue = newTask("due 3 hours ago");
        overdue->setLaterDate(inHours(-3));
        CLRTask *soon = newTask("due in 1 hour");
        soon->setLaterDate(inHours(1));
        CLRTask *fixed = newTask("fixed due date");
        fixed->setLaterDate(inHours(-3));
        fixed->setIsDueDate(true);
        CLRTask *organize = newTask("undated");

        // A temporary controller is enough, so the moved dates depend only on the kind and the
        // context.
        CLRMoreTimeController().moveForward(c.kind, context());
        EXPECT_EQ(soon->laterDate(), inHours(1)); // not before the caller's work is done
        runQueued();

        // The overdue task was 3 hours late, so with kind 0 it lands at now + 2 h rather than at
        // -3 h + 2 h.
        EXPECT_EQ(overdue->laterDate(), inHours(0).addSecs(c.shift));
        EXPECT_EQ(soon->laterDate(), inHours(1).addSecs(c.shift));
        EXPECT_EQ(fixed->laterDate(), inHours(-3));
        EXPECT_TRUE(organize->laterDate().isNull());
        // Deleting the tasks makes each kind start from the same four tasks.
        for (CLRTask *task : {overdue, soon, fixed, organize})
            context()->deleteObject(task);
    }
}

TEST_F(CLRMoreTimeControllerTest, UntilNextWeekShiftsByWholeDaysOnly)
{
    struct Case
    {
        const char *when;
        QDateTime now;
        int days;
    };
    // The expected days are the time until Monday 08:00 with any part-day dropped. Wednesday 14:00
    // is 4 days 18 hours away, giving 4 days. Sunday 15:00 is 17 hours away and Monday 07:00 is 1
    // hour away, both giving 0.
    const Case cases[] = {
        {"Sunday afternoon, Monday 08:00 less than a day away",
         CLRLocalTime::compose(QDate(2026, 3, 15), 15, 0), 0},
        {"Wednesday 14:00, Monday 08:00 4 days 18 hours away",
         CLRLocalTime::compose(QDate(2026, 3, 11), 14, 0), 4},
        {"Monday 07:00, the next week starts in an hour", CLRLocalTime::compose(QDate(2026, 3, 16), 7, 0), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.when);
        env.clock().set(c.now);
        EXPECT_EQ(CLRMoreTimeController::shiftForKind(CLRMoreTimeController::UntilNextWeek,
                                                      *context()->collaborators().time), c.days * 86400);
        CLRTask *task = newTask("due in 1 hour");
        task->setLaterDate(inHours(1));
        CLRMoreTimeController().moveForward(CLRMoreTimeController::UntilNextWeek, context());
        runQueued();
        // addDays on the one-hour task shows the shift is whole calendar days, matching
        // shiftForKind.
        EXPECT_EQ(task->laterDate(), inHours(1).addDays(c.days));
        context()->deleteObject(task);
    }
}
