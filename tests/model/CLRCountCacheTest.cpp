#include "support/StoreFixture.h"

#include "model/CLRUndoManager.h"
#include "model/sqlite/SqliteDatabase.h"

// Counts are kept between changes; every way the rows can change clears them:
// a write, a rollback, the unsaved overlay, undo, and another process's commit.
class CLRCountCacheTest : public StoreFixture
{
protected:
    int count() const { return CLRTask::allTasksCount(context()); }
};

TEST_F(CLRCountCacheTest, ACountFollowsEveryChangeOfItsRows)
{
    openStore(20);
    CLRUndoManager *undo = context()->undoManager();
    ASSERT_TRUE(undo);
    newTask(QStringLiteral("A"));
    newTask(QStringLiteral("B"), nullptr, 1);
    runQueued();
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(count(), 2);

    // A write, before it is committed.
    newTask(QStringLiteral("C"), nullptr, 2);
    EXPECT_EQ(count(), 3);
    runQueued();

    // Undo.
    undo->undo();
    runQueued();
    EXPECT_EQ(count(), 2);

    // Another process's commit, before the context merges it.
    SqliteDatabase other;
    ASSERT_TRUE(other.open(controller->storeURL(), false));
    ASSERT_TRUE(other.exec(QStringLiteral("DELETE FROM tasks WHERE title = 'B'")));
    EXPECT_EQ(count(), 1);

    // The store held by another process: the new task lives in the overlay.
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    newTask(QStringLiteral("D"), nullptr, 1);
    context()->drain();
    ASSERT_TRUE(context()->hasUnsavedChanges());
    EXPECT_EQ(count(), 2);
    ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    EXPECT_TRUE(context()->save());
    EXPECT_EQ(count(), 2);

    // A child context's rows, then its rollback when it is dropped.
    {
        std::unique_ptr<CLRManagedObjectContext> child = context()->newChildContext();
        child->insertNewTask();
        EXPECT_EQ(count(), 3);
    }
    EXPECT_EQ(count(), 2);
}
