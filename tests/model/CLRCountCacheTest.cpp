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

// The lists' counts move with the context's own writes instead of being made
// again; after each step they agree with counts made afresh by another connection.
TEST_F(CLRCountCacheTest, OwnWritesMoveTheListCountsExactly)
{
    openStore(20);
    CLRCoreDataController fresh(storeFolder());
    collaborate(fresh);
    fresh.setup();
    ASSERT_TRUE(fresh.ready());
    using Counter = std::function<int(CLRManagedObjectContext *)>;
    const std::vector<std::pair<const char *, Counter>> counters = {
        {"do", &CLRTask::doTasksCount},
        {"roots", &CLRTask::numberOfRootTasks},
        {"all", &CLRTask::allTasksCount},
        // A condition on dates: dropped at a write rather than moved.
        {"done today",
         [](CLRManagedObjectContext *context) { return CLRTask::numberOfDoneTasks(0, context); }}};
    CLRTask *home = newTask(QStringLiteral("Home"));
    CLRTask *clean = newTask(QStringLiteral("Clean"), home);
    runQueued();
    const QDateTime soon = env.clock().currentDateTime().addSecs(3600);
    const std::vector<std::pair<const char *, std::function<void()>>> steps = {
        {"scheduled", [&] { home->reschedule(soon); }},
        {"subtask scheduled", [&] { clean->reschedule(soon.addSecs(60)); }},
        {"subtask completed", [&] { clean->complete(); }},
        {"back to Organize", [&] { home->moveToOrganize(); }},
        {"undone", [&] { context()->undoManager()->undo(); }},
        {"deleted with its subtask", [&] { context()->deleteObject(home); }},
        {"added", [&] { newTask(QStringLiteral("Desk")); }}};
    for (const auto &[step, change] : steps) {
        for (const auto &[name, count] : counters)
            count(context()); // cached before the change
        change();
        runQueued();
        for (const auto &[name, count] : counters)
            EXPECT_EQ(count(context()), count(fresh.managedObjectContext())) << step << ", " << name;
    }
}
