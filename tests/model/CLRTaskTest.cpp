/*
 * Exercises one CLRTask at a time: what a fresh insert carries, which single list it is in after
 * each sequence of moves, and the importance rule on its title. It also covers its cached friendly
 * dates, the day boundary of the store it lives in, and the notifications its setters send. Queued
 * work is run with runQueued or processEvents before the store's queries are compared with the
 * task's own predicates.
 */
#include "support/StoreFixture.h"

#include "time/CLRLocalTime.h"
#include "time/CLRTimeController.h"

#include <QRegularExpression>

#include <vector>

class CLRTaskTest : public StoreFixture
{
};

TEST_F(CLRTaskTest, NewTaskHasIdentityCreationDateAndIsANewOrganizeTask)
{
    CLRTask *task = context()->insertNewTask();
    // The creation date is stamped from the fixture clock, which stays fixed, so exact equality
    // holds.
    EXPECT_EQ(task->createdDate(), env.clock().currentDateTime());
    // Uppercase hexadecimal in 8-4-4-4-12 groups; lowercase digits would fail this pattern.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(task->uniqueIdentifier())
                    .hasMatch());
    EXPECT_TRUE(task->isOrganize());
    EXPECT_TRUE(task->isNew());
    EXPECT_TRUE(task->laterDate().isNull());
    EXPECT_EQ(task->parent(), nullptr);
    // A second insert must get a different identifier.
    EXPECT_NE(context()->insertNewTask()->uniqueIdentifier(), task->uniqueIdentifier());
}

// Each list is a query of the store and each state a predicate in memory (which
// the notifications and the refresh of the Do list read): after any way a task gets
// somewhere, both name the same one list.
TEST_F(CLRTaskTest, AfterEveryMoveATaskIsInTheOneListItsStateNames)
{
    enum class List { Organize, Do, Done };
    using Move = void (*)(CLRTask *, const QDateTime &);
    // Captureless lambdas convert to the plain function pointer Move; only schedule reads the time
    // argument.
    const Move schedule = [](CLRTask *task, const QDateTime &when) { task->reschedule(when); };
    const Move complete = [](CLRTask *task, const QDateTime &) { task->complete(); };
    const Move organize = [](CLRTask *task, const QDateTime &) { task->moveToOrganize(); };
    const struct
    {
        const char *name;
        std::vector<Move> moves;
        List list;
    } cases[] = {
        {"new", {}, List::Organize},
        {"scheduled", {schedule}, List::Do},
        {"completed", {complete}, List::Done},
        {"scheduled, then completed", {schedule, complete}, List::Done},
        {"completed, then scheduled again", {complete, schedule}, List::Do},
        {"scheduled, then back to Organize", {schedule, organize}, List::Organize},
        {"completed, then back to Organize", {complete, organize}, List::Organize},
        {"scheduled twice", {schedule, schedule}, List::Do},
    };
    // With this option off, a scheduled task would also stay in Organize, and the Do cases here
    // would fail on inOrganize.
    ASSERT_TRUE(options.removeTasksWhenAddingReminder()) << "a scheduled task leaves Organize";
    const QDateTime now = env.clock().currentDateTime();
    for (const auto &c : cases) {
        CLRTask *task = newTask(QString::fromLatin1(c.name));
        // Queued follow-up work of the insert and of each move must land before the next move and
        // before the lists are read.
        runQueued();
        for (Move move : c.moves) {
            move(task, now);
            runQueued();
        }
        const bool inOrganize = CLRTask::allRootTasks(context()).contains(task);
        const bool inDo = CLRTask::doTasks(context()).toList().contains(task);
        // The Done list has no convenience query, so its fetch request is executed directly with
        // the store's collaborators.
        const bool inDone = context()->executeFetchRequest(CLRTask::doneFetchRequest(context()->collaborators())).toList().contains(task);
        EXPECT_EQ(inOrganize, c.list == List::Organize) << c.name;
        EXPECT_EQ(inDo, c.list == List::Do) << c.name;
        EXPECT_EQ(inDone, c.list == List::Done) << c.name;
        // Each predicate must agree with the stored list membership established just above.
        EXPECT_EQ(task->isOrganize(), inOrganize) << c.name;
        EXPECT_EQ(task->isDo(), inDo) << c.name;
        EXPECT_EQ(task->isDone(), inDone) << c.name;
    }
}

TEST_F(CLRTaskTest, ImportanceIsALeadingExclamationMark)
{
    // Only the first character counts: a trailing mark, an empty title, or a mark after a space
    // are all unimportant.
    const std::pair<const char *, bool> cases[] = {{"!Pay rent", true}, {"!", true}, {"Pay rent!", false},
                                                   {"", false},         {" !x", false}};
    for (const auto &[title, important] : cases)
        EXPECT_EQ(newTask(QString::fromUtf8(title))->isImportant(), important) << title;
}

TEST_F(CLRTaskTest, FriendlyDateCachesFollowTheirDates)
{
    CLRTask *task = newTask(QStringLiteral("t"));
    // With no later date the cache is a null string, not an empty one.
    EXPECT_TRUE(task->doFriendlyDate().isNull());
    task->setLaterDate(QDateTime(QDate(2026, 3, 12), QTime(9, 0)));
    const QString first = task->doFriendlyDate();
    EXPECT_FALSE(first.isEmpty());
    task->setLaterDate(QDateTime(QDate(2026, 5, 1), QTime(9, 0)));
    EXPECT_NE(task->doFriendlyDate(), first);
    task->setLaterDate(QDateTime());
    // Clearing the date returns the cache to null, not to a stale or empty string.
    EXPECT_TRUE(task->doFriendlyDate().isNull());

    task->setCompletedDate(env.clock().currentDateTime());
    EXPECT_FALSE(task->doneFriendlyDate().isEmpty());
    task->setCompletedDate(QDateTime());
    EXPECT_TRUE(task->doneFriendlyDate().isNull());
}

// A task measures its day with the settings its own store was handed, not with
// whatever settings the process has installed.
TEST_F(CLRTaskTest, TasksMeasureTheDayWithTheSettingsOfTheirOwnStore)
{
    const QDate today = CLRLocalTime::date(env.clock().currentDateTime());
    // The clock is set to 14:00 today, well inside the day under either day start.
    env.clock().set(CLRLocalTime::compose(today, 14, 0));
    const QDateTime sevenTomorrow = CLRLocalTime::compose(today.addDays(1), 7, 0);
    CLROptionsController earlyOptions(env.path(QStringLiteral("config/early/nivra.conf")));
    earlyOptions.userDidEnterTheApp();
    // The second store gets its own options and time controller; setup runs only after both are
    // placed in its collaborators.
    earlyOptions.setDayStartsH(6);
    const CLRTimeController earlyDay(earlyOptions);
    CLRCoreDataController early(env.path(QStringLiteral("data/early")));
    early.collaborators().options = &earlyOptions;
    early.collaborators().time = &earlyDay;
    early.setup();
    ASSERT_TRUE(early.ready());

    // 07:00 tomorrow is still today where the day starts at 08:00, the next day where it starts at 06:00.
    const struct
    {
        const char *store;
        CLRManagedObjectContext *context;
        bool today;
    } cases[] = {
        {"the fixture's store, day start 08:00", context(), true},
        {"a store whose day starts at 06:00", early.managedObjectContext(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.store);
        CLRTask *task = c.context->insertNewTask();
        task->setLaterDate(sevenTomorrow);
        // The task's own predicate and the store's count query must agree for each store.
        EXPECT_EQ(task->isTodoToday(), c.today);
        EXPECT_EQ(CLRTask::todayTasksDoCount(c.context), c.today ? 1 : 0);
    }
}

TEST_F(CLRTaskTest, ObserversHearEachKeyAndTheSectionNameThatDependsOnIt)
{
    CLRTask *task = newTask(QStringLiteral("t"));
    // Pending changes from the insertion are processed before the handlers connect, so they hear
    // only the setters below.
    context()->processPendingChanges();
    QList<CLRTaskKey> heard;
    QObject::connect(context(), &CLRManagedObjectContext::taskDidChangeValue,
                     [&](CLRTask *changed, CLRTaskKey key) {
                         EXPECT_EQ(changed, task);
                         heard << key;
                     });
    int batches = 0;
    CLRChangeSet lastBatch;
    QObject::connect(context(), &CLRManagedObjectContext::objectsDidChange, [&](const CLRChangeSet &changes) {
        ++batches;
        lastBatch = changes;
    });
    // Each setter reports its own key, then the friendly-date key derived from it, giving the four
    // keys in order.
    task->setLaterDate(env.clock().currentDateTime());
    task->setCompletedDate(env.clock().currentDateTime());
    task->setCompletedDate(env.clock().currentDateTime()); // unchanged: nothing to tell
    EXPECT_EQ(heard, (QList<CLRTaskKey>{CLRTaskKey::LaterDate, CLRTaskKey::DoFriendlyDate, CLRTaskKey::CompletedDate,
                                        CLRTaskKey::DoneFriendlyDate}));
    EXPECT_EQ(batches, 0); // delivered at the end of the turn, as one batch
    QCoreApplication::processEvents();
    EXPECT_EQ(batches, 1);
    // The single batch is keyed by task and must still carry the first setter's key.
    EXPECT_TRUE(lastBatch.updated.value(task).contains(CLRTaskKey::LaterDate));
}
