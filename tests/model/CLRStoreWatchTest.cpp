#include "support/StoreFixture.h"

#include <QSignalSpy>

// The app's controller and a second one on the same store file stand for the
// app and another process (the command line): two connections, one file.
class CLRStoreWatchTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        other = std::make_unique<CLRCoreDataController>(storeFolder());
        collaborate(*other);
        other->setup();
        ASSERT_TRUE(other->ready());
        controller->mergeExternalChanges(); // whatever opening the second connection did
    }
    void TearDown() override
    {
        other.reset();
        StoreFixture::TearDown();
    }

    // A task as the other process sees it, loaded by identity.
    CLRTask *outside(const CLRTask *task) const
    {
        return other->managedObjectContext()->existingTask(task->objectID());
    }

    std::unique_ptr<CLRCoreDataController> other;
};

TEST_F(CLRStoreWatchTest, ChangesCommittedOutsideReachLoadedTasksAndTheirObservers)
{
    CLRTask *renamed = newTask(QStringLiteral("Milk"));
    CLRTask *removed = newTask(QStringLiteral("Bread"));
    ASSERT_TRUE(controller->saveContext());
    const QDateTime later = env.clock().currentDateTime().addSecs(3600);
    outside(renamed)->setTitle(QStringLiteral("Oat milk"));
    outside(renamed)->setLaterDate(later);
    other->managedObjectContext()->deleteObject(outside(removed));
    CLRTask *added = other->managedObjectContext()->insertNewTask();
    added->setTitle(QStringLiteral("Eggs"));
    ASSERT_TRUE(other->saveContext());

    QList<CLRTaskKey> changedKeys;
    QObject::connect(context(), &CLRManagedObjectContext::taskDidChangeValue,
                     [&](CLRTask *task, CLRTaskKey key) {
                         if (task == renamed)
                             changedKeys << key;
                     });
    CLRChangeSet batch;
    int batches = 0;
    QObject::connect(context(), &CLRManagedObjectContext::objectsDidChange, [&](const CLRChangeSet &changes) {
        batch = changes;
        ++batches;
    });
    QSignalSpy merged(controller.get(), &CLRCoreDataController::externalChangesMerged);
    controller->mergeExternalChanges();

    EXPECT_EQ(merged.count(), 1);
    EXPECT_EQ(renamed->title(), QStringLiteral("Oat milk"));
    EXPECT_EQ(renamed->laterDate(), later);
    // A new date also announces the section name that follows it.
    EXPECT_TRUE(changedKeys.contains(CLRTaskKey::Title));
    EXPECT_TRUE(changedKeys.contains(CLRTaskKey::DoFriendlyDate));
    EXPECT_EQ(batches, 1);
    EXPECT_TRUE(batch.updated.contains(renamed));
    EXPECT_TRUE(batch.deleted.contains(removed));
    EXPECT_TRUE(removed->isDeleted());
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList({QStringLiteral("Eggs")}));
    // Merged values are the store's own: nothing is left to save, nothing to undo.
    EXPECT_FALSE(context()->hasChanges());
}

TEST_F(CLRStoreWatchTest, OnlyOtherConnectionsCommitsAreMerged)
{
    QSignalSpy merged(controller.get(), &CLRCoreDataController::externalChangesMerged);
    newTask(QStringLiteral("Mine"));
    ASSERT_TRUE(controller->saveContext());
    controller->mergeExternalChanges();
    EXPECT_EQ(merged.count(), 0);

    // Rows the app never loaded still make one batch, so views that re-query show them.
    int batches = 0;
    QObject::connect(context(), &CLRManagedObjectContext::objectsDidChange, [&] { ++batches; });
    other->managedObjectContext()->insertNewTask()->setTitle(QStringLiteral("Theirs"));
    ASSERT_TRUE(other->saveContext());
    controller->mergeExternalChanges();
    EXPECT_EQ(merged.count(), 1);
    EXPECT_EQ(batches, 1);
    controller->mergeExternalChanges();
    EXPECT_EQ(merged.count(), 1);
}

TEST_F(CLRStoreWatchTest, UnsavedChangesOfTheAppAreKeptAndTheMergeFollowsTheirSave)
{
    CLRTask *theirs = newTask(QStringLiteral("Theirs"));
    CLRTask *mine = newTask(QStringLiteral("Mine"));
    ASSERT_TRUE(controller->saveContext());
    outside(theirs)->setTitle(QStringLiteral("Theirs, renamed"));
    ASSERT_TRUE(other->saveContext());

    mine->setTitle(QStringLiteral("Mine, renamed"));
    QSignalSpy merged(controller.get(), &CLRCoreDataController::externalChangesMerged);
    controller->mergeExternalChanges();
    EXPECT_EQ(merged.count(), 0);
    EXPECT_EQ(theirs->title(), QStringLiteral("Theirs"));

    ASSERT_TRUE(controller->saveContext());
    controller->mergeExternalChanges();
    EXPECT_EQ(merged.count(), 1);
    EXPECT_EQ(theirs->title(), QStringLiteral("Theirs, renamed"));
    EXPECT_EQ(mine->title(), QStringLiteral("Mine, renamed"));
    EXPECT_EQ(outside(mine)->title(), QStringLiteral("Mine, renamed"));
}

TEST_F(CLRStoreWatchTest, TheOpenStoreIsWatchedWithoutBeingAsked)
{
    QSignalSpy merged(controller.get(), &CLRCoreDataController::externalChangesMerged);
    other->managedObjectContext()->insertNewTask()->setTitle(QStringLiteral("Theirs"));
    ASSERT_TRUE(other->saveContext());
    // Not a measure of speed: only that the watch runs by itself.
    EXPECT_TRUE(merged.wait(5000));
}

// Reads that take several queries see one state of the store, though another
// process commits between them; afterwards they see the commit.
TEST_F(CLRStoreWatchTest, ConsistentReadsSeeOneStateWhileAnotherProcessCommits)
{
    newTask(QStringLiteral("Milk"));
    ASSERT_TRUE(controller->saveContext());
    const auto titles = [this] {
        return context()->valuesForFetchRequest(CLRFetchRequest(), CLRTaskKey::Title);
    };
    QVariantList first;
    QVariantList second;
    context()->readConsistently([&] {
        first = titles();
        other->managedObjectContext()->insertNewTask()->setTitle(QStringLiteral("Eggs"));
        ASSERT_TRUE(other->saveContext());
        second = titles();
    });
    EXPECT_EQ(second, first);
    EXPECT_EQ(titles().size(), first.size() + 1);
}
