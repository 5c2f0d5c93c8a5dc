/*
 * Tests the store controller and its managed object context against a real SQLite file set up by
 * StoreFixture. Each test builds tasks through the context and saves through the controller. It
 * then checks either the context's own view or what a second, independent SqliteDatabase
 * connection sees committed on disk. openStore() reopens the store so values are read back from
 * the file rather than from objects already registered. The helpers capture log lines, hash files
 * to show a file was not rewritten, and read committed values the way another process would.
 */
#include "support/StoreFixture.h"

#include "base/Log.h"
#include "model/CLRStoreSchema.h"
#include "model/CLRUndoManager.h"
#include "model/sqlite/SqliteDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace {

// Returns the SHA-256 of the whole file, so a test can compare a file's bytes before and after an
// operation; equal digests mean the content did not change.
QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// What other processes (the command line, sync) see: committed rows only.
QVariant committedValue(const QString &storePath, const QString &sql)
{
    SqliteDatabase other;
    other.open(storePath, false);
    return other.scalar(sql);
}

// Collects every log line emitted while it is alive by installing a process-wide observer; the
// destructor clears that observer, so the lambda's pointer to this never outlives the object, and
// a second capture would replace the first one's observer.
class LogCapture
{
public:
    LogCapture()
    {
        setNivraLogObserver([this](const QString &line) { lines << line; });
    }
    ~LogCapture() { setNivraLogObserver(nullptr); }
    // True when any captured line begins with the given prefix, so a test can match a message's
    // fixed opening without its variable details.
    bool contains(const QString &start) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(start); });
    }
    QStringList lines;
};

} // namespace

// An empty subclass that gives the tests a name of their own; controller, context(), newTask,
// openStore and env all come from the fixture.
class CLRCoreDataControllerTest : public StoreFixture
{
};

TEST_F(CLRCoreDataControllerTest, EveryFieldSurvivesARestart)
{
    ASSERT_TRUE(controller->ready());
    // Every date below is a distinct offset from the fixture clock, so a date column that was
    // saved into the wrong field would show up.
    const QDateTime d = env.clock().currentDateTime();
    CLRTask *parent = newTask(QStringLiteral("Home"));
    // The title mixes punctuation, both kinds of quote and a non-ASCII mark, to check that text
    // survives the round trip byte for byte.
    CLRTask *task = newTask(QStringLiteral("!Clean, \"kitchen\" 'now' ✓"));
    task->setParent(parent);
    task->setRecurringParent(parent);
    task->setModifiedDate(d.addSecs(1));
    task->setLaterDate(d.addSecs(2));
    task->setCompletedDate(d.addSecs(3));
    task->setDeletedDate(d.addSecs(4));
    task->setFocusStartingDate(d.addSecs(5));
    task->setVisibleOrder(3);
    task->setSubtasksCount(2);
    task->setCellHeight(44.5);
    task->setIsDueDate(true);
    task->setRecurringType(2);
    task->setRecurringTimes(3);
    task->setRecurringEvery(1);
    task->setRecurringDays(0b1010101);
    task->setFocusTime(3000);
    // The negative and fractional values check that the numeric columns keep their sign and their
    // fraction.
    task->setFocusElapsed(-1);
    task->setRelaxTime(600);
    task->setRelaxElapsed(12.5);
    // The values are snapshotted before the save and reopen, so the comparison is against what was
    // set and not against a reloaded copy.
    const CLRTask::Values before = task->values();
    const qint64 id = task->objectID();
    ASSERT_TRUE(controller->saveContext());

    // Reopening drops every registered object, so existingTask has to read the row back from the
    // file.
    openStore();
    CLRTask *reloaded = context()->existingTask(id);
    ASSERT_NE(reloaded, nullptr);
    // Walks every column described in CLRTaskColumns and indexes the snapshot by that column's
    // key; a failure prints the column's name.
    for (const CLRTaskColumn &c : CLRTaskColumns)
        EXPECT_EQ(reloaded->value(c.key), before[static_cast<std::size_t>(c.key)]) << c.name;
    EXPECT_EQ(reloaded->parent()->title(), QStringLiteral("Home"));
    // Both relationships pointed at the same parent, so after the reload they must resolve to one
    // and the same object.
    EXPECT_EQ(reloaded->recurringParent(), reloaded->parent());
}

TEST_F(CLRCoreDataControllerTest, OneObjectPerRowAndRelationshipsKeepTheirInverses)
{
    CLRTask *home = newTask(QStringLiteral("Home"));
    CLRTask *clean = newTask(QStringLiteral("Clean"));
    CLRTask *cook = newTask(QStringLiteral("Cook"));
    clean->setParent(home);
    cook->setParent(home);
    // The context hands out one object per row, so looking up an id returns the very pointer
    // already held.
    EXPECT_EQ(context()->existingTask(clean->objectID()), clean);
    QList<CLRTask *> children = home->subtasks();
    // Compared as sets, because the order of the subtasks is not what this check is about.
    EXPECT_EQ(QSet<CLRTask *>(children.begin(), children.end()), (QSet<CLRTask *>{clean, cook}));

    // Re-parenting must take cook out of home's subtasks as well as add it to clean's, with both
    // sides updated before any save.
    cook->setParent(clean);
    EXPECT_EQ(home->subtasks(), QList<CLRTask *>{clean});
    EXPECT_EQ(clean->subtasks(), QList<CLRTask *>{cook});

    CLRTask *copy = newTask(QStringLiteral("Cook"));
    copy->setRecurringParent(cook);
    EXPECT_EQ(cook->recurringChildren(), QList<CLRTask *>{copy});
}

TEST_F(CLRCoreDataControllerTest, DeletingATaskDeletesItsSubtreeAndUnlinksHabitCopies)
{
    CLRTask *home = newTask(QStringLiteral("Home"));
    CLRTask *clean = newTask(QStringLiteral("Clean"));
    CLRTask *rice = newTask(QStringLiteral("Buy rice"));
    CLRTask *work = newTask(QStringLiteral("Work"));
    CLRTask *copy = newTask(QStringLiteral("Clean"));
    clean->setParent(home);
    rice->setParent(clean);
    // copy is linked to clean only as a habit copy, not as a child, so the cascade below must
    // unlink it rather than delete it.
    copy->setRecurringParent(clean);
    const qint64 riceId = rice->objectID();
    ASSERT_TRUE(controller->saveContext());

    // The delete cascades from home through clean to rice, which leaves 2 tasks: Work and the
    // unlinked copy titled Clean.
    context()->deleteObject(home);
    EXPECT_TRUE(rice->isDeleted()); // still a valid object until saved
    EXPECT_EQ(copy->recurringParent(), nullptr);
    ASSERT_TRUE(controller->saveContext());
    EXPECT_EQ(context()->existingTask(riceId), nullptr);
    EXPECT_EQ(context()->countForFetchRequest({}), 2);
    // group_concat over the sorted titles yields Clean,Work, which proves on disk that only those
    // two rows remain.
    EXPECT_EQ(committedValue(controller->storeURL(), QStringLiteral("SELECT group_concat(title) FROM (SELECT title FROM tasks ORDER BY title)")),
              QVariant(QStringLiteral("Clean,Work")));
    EXPECT_FALSE(work->isDeleted());
}

TEST_F(CLRCoreDataControllerTest, FetchesSeeUnsavedChangesThatOtherProcessesDoNot)
{
    CLRTask *b = newTask(QStringLiteral("b"));
    CLRTask *a = newTask(QStringLiteral("a"));
    CLRTask *decoy = newTask(QStringLiteral("decoy"));
    const QDateTime now = env.clock().currentDateTime();
    a->setLaterDate(now.addSecs(60));
    b->setLaterDate(now.addSecs(120));
    decoy->setLaterDate(now.addSecs(30));
    decoy->setCompletedDate(now); // both dates: in no list

    CLRFetchRequest request;
    // Matches tasks that have a later date and no completed date; sorted ascending, a (60 s) comes
    // before b (120 s), and decoy is left out.
    request.predicate = CLRPredicate::isNotNull(CLRTaskKey::LaterDate) && CLRPredicate::isNull(CLRTaskKey::CompletedDate);
    request.sortDescriptors = {{CLRTaskKey::LaterDate, true}};
    EXPECT_EQ(context()->executeFetchRequest(request).toList(), (QList<CLRTask *>{a, b}));
    EXPECT_EQ(context()->countForFetchRequest(request), 2);
    // With a limit of 1, only the earliest match, a, is returned.
    request.fetchLimit = 1;
    EXPECT_EQ(context()->executeFetchRequest(request).toList(), QList<CLRTask *>{a});

    const QString countSql = QStringLiteral("SELECT count(*) FROM tasks");
    // Nothing has been saved yet, so another connection counts 0 rows even though the fetches
    // above found the tasks.
    EXPECT_EQ(committedValue(controller->storeURL(), countSql).toInt(), 0);
    ASSERT_TRUE(controller->saveContext());
    // After the save all three rows are committed, decoy included.
    EXPECT_EQ(committedValue(controller->storeURL(), countSql).toInt(), 3);
    EXPECT_FALSE(context()->hasChanges());
}

TEST_F(CLRCoreDataControllerTest, BatchedResultsLoadOnlyTheRowsRead)
{
    for (int i = 0; i < 300; ++i)
        newTask(QString::number(i), nullptr, i);
    ASSERT_TRUE(controller->saveContext());
    // Reopening empties the registry, so only the rows the result actually loads become
    // registered.
    openStore();
    CLRFetchRequest request;
    request.sortDescriptors = {{CLRTaskKey::VisibleOrder, true}};
    request.fetchBatchSize = 10;
    const CLRFetchResult result = context()->executeFetchRequest(request);
    ASSERT_EQ(result.size(), 300);
    EXPECT_EQ(result.at(140)->title(), QStringLiteral("140"));
    // One batch around the row was loaded, nothing before or after it.
    const qsizetype loaded = std::count_if(result.objectIDs().begin(), result.objectIDs().end(),
                                           [&](qint64 id) { return context()->registeredTask(id); });
    // At least one batch of 10 was loaded for row 140, and fewer than 150 shows that the rows
    // before it were not all loaded.
    EXPECT_GE(loaded, 10);
    EXPECT_LT(loaded, 150);
    // The first and last rows lie outside the batch around row 140, so they were never registered.
    EXPECT_EQ(context()->registeredTask(result.objectIDAt(0)), nullptr);
    EXPECT_EQ(context()->registeredTask(result.objectIDAt(299)), nullptr);
}

TEST_F(CLRCoreDataControllerTest, UndoAndRedoReplayWholeActions)
{
    CLRUndoManager *undo = context()->undoManager();
    CLRTask *home = newTask(QStringLiteral("Home"));
    CLRTask *clean = newTask(QStringLiteral("Clean"));
    clean->setParent(home);
    // Processing events closes the current undo group, so each later change becomes an action of
    // its own.
    QCoreApplication::processEvents(); // ends the first action
    const qint64 homeId = home->objectID();
    const qint64 cleanId = clean->objectID();

    home->setTitle(QStringLiteral("House"));
    undo->setActionName(QStringLiteral("Rename"));
    QCoreApplication::processEvents();
    context()->deleteObject(home);
    undo->setActionName(QStringLiteral("Delete"));
    QCoreApplication::processEvents();
    // The save leaves the undo stack in place, so both actions stay undoable after the commit.
    ASSERT_TRUE(controller->saveContext());

    EXPECT_EQ(undo->undoActionName(), QStringLiteral("Delete"));
    // Undoing Delete brings home back with its last title and links clean to it again as its
    // child.
    undo->undo();
    CLRTask *restored = context()->existingTask(homeId);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->title(), QStringLiteral("House"));
    EXPECT_EQ(context()->existingTask(cleanId)->parent(), restored);
    EXPECT_EQ(undo->undoActionName(), QStringLiteral("Rename"));
    undo->undo();
    EXPECT_EQ(restored->title(), QStringLiteral("Home"));

    EXPECT_EQ(undo->redoActionName(), QStringLiteral("Rename"));
    undo->redo();
    EXPECT_EQ(restored->title(), QStringLiteral("House"));
    undo->redo();
    // Redoing Delete removes home and, through the cascade, clean as well.
    EXPECT_EQ(context()->existingTask(homeId), nullptr);
    EXPECT_EQ(context()->existingTask(cleanId), nullptr);
    EXPECT_FALSE(undo->canRedo());

    // The restored tasks are saved and reloaded to confirm that undo results reach the file like
    // any other change.
    undo->undo();
    ASSERT_TRUE(controller->saveContext());
    openStore();
    EXPECT_EQ(context()->existingTask(cleanId)->parent()->title(), QStringLiteral("House"));
}

TEST_F(CLRCoreDataControllerTest, ChildContextsHandTheirChangesToTheParentOnSave)
{
    CLRTask *existing = newTask(QStringLiteral("existing"));
    ASSERT_TRUE(controller->saveContext());
    int inserted = 0;
    // Adds up the insertions the parent context reports, to check that the child's new task
    // arrives as exactly one insertion.
    QObject::connect(context(), &CLRManagedObjectContext::objectsDidChange,
                     [&](const CLRChangeSet &changes) { inserted += static_cast<int>(changes.inserted.size()); });
    {
        // The child sees the parent's task plus its own insert, hence the count of 2; nothing
        // reaches the parent until child->save().
        auto child = context()->newChildContext();
        CLRTask *seed = child->insertNewTask();
        seed->setTitle(QStringLiteral("seed"));
        child->existingTask(existing->objectID())->setTitle(QStringLiteral("renamed"));
        EXPECT_EQ(child->countForFetchRequest({}), 2);
        ASSERT_TRUE(child->save());
    }
    EXPECT_EQ(existing->title(), QStringLiteral("renamed"));
    // Pending changes are flushed so that objectsDidChange has fired before inserted is checked.
    context()->processPendingChanges();
    EXPECT_EQ(inserted, 1);
    {
        // A child dropped without saving discards its insert, so the parent still counts 2.
        auto discarded = context()->newChildContext();
        discarded->insertNewTask()->setTitle(QStringLiteral("never saved"));
    }
    EXPECT_EQ(context()->countForFetchRequest({}), 2);
    ASSERT_TRUE(controller->saveContext());
    openStore();
    EXPECT_EQ(context()->countForFetchRequest({}), 2);
}

TEST_F(CLRCoreDataControllerTest, AFailedSaveKeepsTheChangesAndTheNextSaveWritesThem)
{
    openStore(20);
    LogCapture log;
    // BEGIN IMMEDIATE on a second connection takes the write lock, so the controller's next save
    // has to fail.
    SqliteDatabase other; // another process holding the store's write lock
    ASSERT_TRUE(other.open(controller->storeURL(), false));
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));

    CLRTask *task = newTask(QStringLiteral("kept"));
    task->setLaterDate(env.clock().currentDateTime());
    // The failed save logs an Unresolved error line and leaves the context dirty, with the task
    // still intact.
    EXPECT_FALSE(controller->saveContext());
    EXPECT_TRUE(log.contains(QStringLiteral("Unresolved error ")));
    EXPECT_TRUE(context()->hasChanges());
    EXPECT_EQ(task->title(), QStringLiteral("kept"));

    // Once the lock is released, the next save writes both the earlier date and the new title
    // together.
    ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    task->setTitle(QStringLiteral("kept and renamed"));
    EXPECT_TRUE(controller->saveContext());
    openStore();
    CLRFetchRequest all;
    const QList<CLRTask *> tasks = context()->executeFetchRequest(all).toList();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.first()->title(), QStringLiteral("kept and renamed"));
    EXPECT_EQ(tasks.first()->laterDate(), env.clock().currentDateTime());
}

TEST_F(CLRCoreDataControllerTest, SavingWithoutChangesWritesNothingAndSetupRunsOnce)
{
    CLRManagedObjectContext *first = context();
    // Calling setup a second time must keep the same context.
    controller->setup();
    EXPECT_EQ(context(), first);
    // Hashing the write-ahead log before and after the save shows that a save with no changes
    // appends nothing.
    const QByteArray before = fileDigest(controller->storeURL() + QStringLiteral("-wal"));
    EXPECT_TRUE(controller->saveContext());
    EXPECT_EQ(fileDigest(controller->storeURL() + QStringLiteral("-wal")), before);
}

TEST_F(CLRCoreDataControllerTest, AnOlderStoreIsMigratedWithItsTasks)
{
    // The controller is dropped and the folder rebuilt, so the store is first created from the
    // older SQL script and only then opened.
    controller.reset();
    QDir(storeFolder()).removeRecursively();
    QDir().mkpath(storeFolder());
    {
        SqliteDatabase old;
        ASSERT_TRUE(old.open(storeFolder() + QStringLiteral("/Nivra.sqlite")));
        QFile fixture(QStringLiteral(NIVRA_TEST_FIXTURES "/store-v1.sql"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        ASSERT_TRUE(old.exec(QString::fromUtf8(fixture.readAll())));
    }
    // Opening migrates the store: afterwards the one root task and its Clean subtask can be read,
    // user_version equals the current schema version, and tasks_do exists.
    openStore();
    ASSERT_TRUE(controller->ready());
    CLRFetchRequest roots;
    roots.predicate = CLRPredicate::parentIs(nullptr);
    const QList<CLRTask *> tasks = context()->executeFetchRequest(roots).toList();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.first()->subtasks().first()->title(), QStringLiteral("Clean"));
    EXPECT_EQ(committedValue(controller->storeURL(), QStringLiteral("PRAGMA user_version")).toInt(),
              CLRStoreSchema::currentVersion);
    EXPECT_EQ(committedValue(controller->storeURL(),
                             QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'tasks_do'"))
                  .toInt(),
              1);
}

// A store that cannot be opened is never touched: the user is told once and
// Nivra runs on without saving.
TEST_F(CLRCoreDataControllerTest, AStoreThatCannotBeOpenedIsLeftUntouched)
{
    const QString storePath = storeFolder() + QStringLiteral("/Nivra.sqlite");
    struct Case
    {
        const char *name;
        std::function<void()> damage;
    };
    // Two ways a file can fail to open: bytes that are not a database, and a tasks table with a
    // user_version that marks a newer schema.
    const Case cases[] = {
        {"not a database",
         [&] {
             QFile file(storePath);
             file.open(QIODevice::WriteOnly);
             file.write(QByteArray("These are my notes, not a store.\n").repeated(300));
         }},
        {"newer schema",
         [&] {
             SqliteDatabase db;
             db.open(storePath);
             db.exec(QStringLiteral("CREATE TABLE tasks (id INTEGER PRIMARY KEY, future TEXT); PRAGMA user_version = 99"));
         }},
    };
    for (const Case &c : cases) {
        controller.reset();
        QDir(storeFolder()).removeRecursively();
        QDir().mkpath(storeFolder());
        c.damage();
        // The digest is taken after the damage and before the open, so any write by the controller
        // would change it.
        const QByteArray before = fileDigest(storePath);
        LogCapture log;
        openStore();
        EXPECT_FALSE(controller->ready()) << c.name;
        EXPECT_EQ(controller->loadErrorMessage(),
                  QStringLiteral("There was an error creating or loading the application's saved data."))
            << c.name;
        // The context still accepts changes in memory, but the save fails and logs.
        newTask(QStringLiteral("unsaved"));
        EXPECT_FALSE(controller->saveContext()) << c.name;
        EXPECT_TRUE(log.contains(QStringLiteral("Unresolved error "))) << c.name;
        // Dropping the controller must leave the file byte for byte as it was, with no -wal file
        // created beside it.
        controller.reset();
        EXPECT_EQ(fileDigest(storePath), before) << c.name;
        EXPECT_FALSE(QFile::exists(storePath + QStringLiteral("-wal"))) << c.name;
    }
}

TEST_F(CLRCoreDataControllerTest, ADataFolderTakenByAFileIsReported)
{
    controller.reset();
    QDir(storeFolder()).removeRecursively();
    // A plain file sits where the store folder should be; opening reports it by its path and
    // leaves the file in place.
    QFile file(storeFolder());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    openStore();
    EXPECT_FALSE(controller->ready());
    EXPECT_EQ(controller->loadErrorMessage(),
              QStringLiteral("Expected a folder to store application data, found a file (%1).").arg(storeFolder()));
    EXPECT_TRUE(QFileInfo(storeFolder()).isFile());
}
