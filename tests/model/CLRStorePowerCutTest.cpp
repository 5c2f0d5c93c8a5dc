#include "support/StoreFixture.h"

#include "PowerCutVfs.h"

#include "model/sqlite/SqliteDatabase.h"

// A killed process leaves its writes in the page cache, so only a power cut tells
// whether the store syncs each save to the disk before it reports the save done.
class CLRStorePowerCutTest : public StoreFixture
{
protected:
    static QString placement(const CLRTask *task)
    {
        return task->parent() ? QStringLiteral("%1 under %2").arg(task->title(), task->parent()->title())
                              : task->title();
    }

    // Saves one task per save; two in three go under the one before.
    void saveTasks(int from, int to)
    {
        for (int i = from; i < to; ++i) {
            CLRTask *task = context()->insertNewTask();
            task->setTitle(QString::number(i));
            task->setParent(previous && i % 3 ? previous : nullptr);
            task->setLaterDate(env.clock().currentDateTime().addSecs(i));
            ASSERT_TRUE(controller->saveContext());
            saved << placement(task);
            previous = task;
        }
    }

    // Constructed before SetUp() opens the store, so every connection goes through it.
    PowerCutVfs vfs;
    QStringList saved;
    CLRTask *previous = nullptr;
};

TEST_F(CLRStorePowerCutTest, EverySavedTaskOutlivesAPowerCut)
{
    saveTasks(0, 12);
    // Closing copies the saves so far into the main file; the next ones stay in the -wal file.
    previous = nullptr;
    openStore();
    ASSERT_TRUE(controller->ready());
    saveTasks(12, 24);

    vfs.cutPower();
    controller.reset();
    vfs.restart();

    openStore();
    ASSERT_TRUE(controller->ready());
    EXPECT_FALSE(controller->isDamaged());
    QStringList stored;
    for (const CLRTask *task : CLRTask::allTasks(context()))
        stored << placement(task);
    stored.sort();
    saved.sort();
    EXPECT_EQ(stored, saved);

    SqliteDatabase db;
    ASSERT_TRUE(db.openReadOnly(storeFolder() + QStringLiteral("/Nivra.sqlite"),
                                SqliteDatabase::ReadOnly::ThroughWal));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA foreign_key_check")), QVariant());
}
