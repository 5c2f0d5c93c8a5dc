/*
 * Tests of how model changes reach the SQLite store and are undone. A fixture can open a second
 * connection to the store file to hold its write lock. It also counts rows through a fresh
 * connection, which sees only committed data. Each test makes changes, drains the context, then
 * checks change and save signals, stored rows, undo results and whether other writers can lock the
 * store. The last test uses its own scratch database to check the statement leases SqliteDatabase
 * hands out.
 */
#include "support/StoreFixture.h"

#include "model/CLRTab.h"
#include "model/CLRUndoManager.h"
#include "model/sqlite/SqliteDatabase.h"

#include <QSignalSpy>
#include <QTest>

// How work reaches the store: an action's queued steps run in one drain that
// ends in one undo step, one change batch and one commit; a store held by
// another process delays the commit without losing or hiding anything.
class CLRActionDisciplineTest : public StoreFixture
{
protected:
    // Another process holding the store's write lock.
    void holdStore()
    {
        // BEGIN IMMEDIATE takes the store's write lock, and holds it until releaseStore rolls
        // back.
        ASSERT_TRUE(other.open(controller->storeURL(), false));
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    }
    void releaseStore() { ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK"))); }
    // Opens a new connection on each call, so only committed rows are counted; `where` is pasted
    // into the SQL as given, and the default "1" counts every row.
    int storedRows(const QString &where = QStringLiteral("1")) const
    {
        SqliteDatabase reader;
        EXPECT_TRUE(reader.open(controller->storeURL(), false));
        return reader.scalar(QStringLiteral("SELECT count(*) FROM tasks WHERE ") + where).toInt();
    }

    SqliteDatabase other;
};

TEST_F(CLRActionDisciplineTest, ANewSubtaskIsOneStepOneBatchOneCommit)
{
    CLRTask *home = newTask(QStringLiteral("Home"));
    runQueued();
    QSignalSpy batches(context(), &CLRManagedObjectContext::objectsDidChange);
    QSignalSpy commits(context(), &CLRManagedObjectContext::didSave);

    CLRTask *clean = home->insertSubTask(QStringLiteral("Clean"), CLRTabOrganize, true, CLRInsertAtIndex, 0);
    context()->undoManager()->setActionName(QStringLiteral("New Subtask"));
    // Only Home has been committed; the subtask is still pending in the context.
    EXPECT_EQ(storedRows(), 1) << "nothing is committed before the action ends";
    context()->drain();

    // The whole action, insert plus placement, yields exactly one change batch and one save.
    EXPECT_EQ(batches.size(), 1);
    EXPECT_EQ(commits.size(), 1);
    EXPECT_EQ(clean->parent(), home);
    EXPECT_EQ(storedRows(QStringLiteral("parent IS NOT NULL")), 1);
    EXPECT_EQ(context()->undoManager()->undoActionName(), QStringLiteral("New Subtask"));

    ASSERT_TRUE(context()->undoManager()->undo());
    // The undo is a change of its own and needs a drain to reach the store.
    context()->drain();
    EXPECT_EQ(storedRows(), 1) << "one undo takes the subtask and its placement away";
    EXPECT_EQ(home->subtasksCount(), 0);
}

TEST_F(CLRActionDisciplineTest, NoWriteTransactionOutlivesAnAction)
{
    CLRTask *task = newTask(QStringLiteral("Typed"));
    task->setTitle(QStringLiteral("Typed more"));
    context()->drain();
    // Another writer gets the lock at once.
    SqliteDatabase writer;
    ASSERT_TRUE(writer.open(controller->storeURL(), false));
    // With no busy wait, BEGIN IMMEDIATE fails at once if the drain had left a write transaction
    // open.
    writer.setBusyTimeout(0);
    EXPECT_TRUE(writer.exec(QStringLiteral("BEGIN IMMEDIATE")));
    writer.exec(QStringLiteral("ROLLBACK"));
}

TEST_F(CLRActionDisciplineTest, ABusyStoreDelaysTheCommitButListsAndKeepsEveryChange)
{
    openStore(20);
    context()->setSaveRetryInterval(10);
    CLRTask *existing = newTask(QStringLiteral("Existing"));
    runQueued();
    holdStore();
    QSignalSpy unsaved(context(), &CLRManagedObjectContext::unsavedChangesChanged);

    CLRTask *added = newTask(QString(), nullptr, 1);
    existing->setTitle(QStringLiteral("Existing, renamed"));
    context()->drain();
    EXPECT_TRUE(context()->hasUnsavedChanges());
    // The signal fires once when changes become unsaved and once more when the delayed save
    // succeeds (checked below).
    ASSERT_EQ(unsaved.size(), 1);
    // The lists still show what is not saved yet.
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())),
              QStringList({QStringLiteral("Existing, renamed"), QString()}));
    // The new task is titled before any commit, so its stored row never has an empty title.
    added->setTitle(QStringLiteral("Milk"));
    context()->drain();
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())),
              QStringList({QStringLiteral("Existing, renamed"), QStringLiteral("Milk")}));

    releaseStore();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !context()->hasUnsavedChanges(); }, 2000));
    EXPECT_EQ(unsaved.size(), 2);
    openStore();
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())),
              QStringList({QStringLiteral("Existing, renamed"), QStringLiteral("Milk")}));
    EXPECT_EQ(storedRows(QStringLiteral("title = ''")), 0) << "nothing saved twice, nothing untitled";
}

TEST_F(CLRActionDisciplineTest, UndoNeverOverwritesWhatAnotherWriterChangedSince)
{
    CLRTask *task = newTask(QStringLiteral("Milk"));
    runQueued();
    task->setTitle(QStringLiteral("Oat milk"));
    context()->undoManager()->setActionName(QStringLiteral("Rename"));
    runQueued();

    // A second controller on the same store folder acts as the other writer.
    CLRCoreDataController elsewhere(storeFolder());
    collaborate(elsewhere);
    elsewhere.setup();
    elsewhere.managedObjectContext()->existingTask(task->objectID())->setTitle(QStringLiteral("Soy milk"));
    ASSERT_TRUE(elsewhere.saveContext());
    // The merge brings "Soy milk" into this context, so the undo of "Rename" now meets a title it
    // did not set.
    controller->mergeExternalChanges();

    QSignalSpy refused(context()->undoManager(), &CLRUndoManager::undoRefused);
    // Undo is refused with a message, and the other writer's title stays.
    EXPECT_FALSE(context()->undoManager()->undo());
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.first().first().toString(), QStringLiteral("Can't undo: the task changed elsewhere"));
    EXPECT_EQ(task->title(), QStringLiteral("Soy milk"));
}

TEST_F(CLRActionDisciplineTest, AStatementInUseIsNotHandedOutAgain)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.open(env.path(QStringLiteral("lease.sqlite"))));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE t (v INTEGER)")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (1), (2)")));
    const QString sql = QStringLiteral("SELECT v FROM t ORDER BY v");
    // The outer lease is stepped onto the first row and kept while the same SQL is asked for
    // again.
    SqliteStatementLease outer = db.statement(sql);
    ASSERT_TRUE(outer);
    ASSERT_EQ(outer->step(), 100); // SQLITE_ROW
    {
        // The second request gets a different statement, so stepping it cannot move the outer
        // cursor.
        SqliteStatementLease inner = db.statement(sql);
        ASSERT_TRUE(inner);
        EXPECT_NE(&*inner, &*outer);
        inner->step();
    }
    EXPECT_EQ(outer->int64(0), 1) << "the outer cursor was left where it was";
    // Text holding more than one statement gets no lease at all.
    EXPECT_FALSE(db.statement(QStringLiteral("SELECT 1; DROP TABLE t")))
        << "text after the first statement would silently not run";
}
