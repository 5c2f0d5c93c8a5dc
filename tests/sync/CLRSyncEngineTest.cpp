// Two or three devices sync through a shared folder: what one writes reaches
// the others, conflicts resolve field by field, and nothing written is lost.
#include "support/SyncDevices.h"

#include "base/Log.h"
#include "ical/CLRVTodoReader.h"
#include "ical/CLRVTodoWriter.h"
#include "ical/CLRVdirFolder.h"
#include "sync/CLRCloudError.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

// Gives an empty string both for a null task and for a root, so tests can compare a parent UID
// with QString() to assert that a task sits at the root.
QString parentOf(CLRTask *task)
{
    return task && task->parent() ? task->parent()->uniqueIdentifier() : QString();
}

// Runs the test devices from SyncDevices and records the UIDs of the shared parent and child for
// the tests that call shareParentAndChild; in any other test both stay empty.
class SyncEngineTest : public SyncDevices
{
protected:
    // Device 1 made a parent with a child; both devices have synced.
    void shareParentAndChild()
    {
        CLRTask *parent = add(1, "Parent");
        CLRTask *child = add(1, "Child", parent);
        parentUid = parent->uniqueIdentifier();
        childUid = child->uniqueIdentifier();
        // Device 1 sends first, so device 2 receives the parent and the child in one step; the
        // ASSERT stops the test right away if the two stores already differ.
        sync(1);
        sync(2);
        ASSERT_EQ(dumpOf(1), dumpOf(2));
    }
    // Two rounds over devices 1..devices, so a change sent by a later device in the first round
    // reaches the earlier ones in the second; with 2 devices the order is 1, 2, 1, 2, and device
    // 1's second step receives what device 2 sent.
    void syncAll(int devices = 2)
    {
        for (int round = 0; round < 2; ++round)
            for (int number = 1; number <= devices; ++number)
                sync(number);
    }

    QString parentUid;
    QString childUid;
};

TEST_F(SyncEngineTest, WhatOneDeviceWritesReachesTheOtherWithItsSubtasks)
{
    shareParentAndChild();
    CLRTask *child = find(2, childUid);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->title(), "Child");
    // Compares by UID, because device 2 holds its own task objects, not device 1's.
    EXPECT_EQ(parentOf(child), parentUid);
    EXPECT_EQ(find(2, parentUid)->subtasksCount(), 1);

    // Completing on the second shows it done on the first; a step without changes changes nothing.
    edit(2, childUid, [&](CLRTask *task) { task->setCompletedDate(env.clock().currentDateTime()); });
    // Only the completed child is sent; the parent, unchanged, does not go out again.
    EXPECT_EQ(sync(2).sent, 1);
    EXPECT_EQ(sync(1).received, 1);
    EXPECT_FALSE(find(1, childUid)->completedDate().isNull());
    const CLRSyncEngine::Summary quiet = sync(1);
    // Adding the four counts together lets any stray send, receive or removal on a step without
    // changes fail the test.
    EXPECT_EQ(quiet.sent + quiet.received + quiet.removedHere + quiet.removedThere, 0);
    EXPECT_EQ(dumpOf(1), dumpOf(2));
}

TEST_F(SyncEngineTest, AMoveUnderAnotherParentTravelsAsTheNewParent)
{
    shareParentAndChild();
    const QString other = add(1, "Other")->uniqueIdentifier();
    sync(1);
    // Both the edit and the lookup of the new parent use device 1's store, since a task may only
    // take a parent from the same device.
    edit(1, childUid, [&](CLRTask *task) { task->setParent(find(1, other)); });
    sync(1);
    sync(2);
    EXPECT_EQ(parentOf(find(2, childUid)), other);
    // The old parent must lose the child, not keep a stale subtask next to the new link.
    EXPECT_EQ(find(2, parentUid)->subtasksCount(), 0);
    EXPECT_EQ(dumpOf(1), dumpOf(2));
}

TEST_F(SyncEngineTest, ConflictsResolveFieldByField)
{
    shareParentAndChild();
    // Different fields: both kept. The same field: the later change wins.
    edit(1, childUid, [](CLRTask *task) { task->setTitle("Renamed on one"); });
    edit(2, childUid, [&](CLRTask *task) { task->setLaterDate(env.clock().currentDateTime().addDays(1)); });
    // Device 2 renames the parent before device 1 does, so device 1's rename is the later one and
    // must win on both devices.
    edit(2, parentUid, [](CLRTask *task) { task->setTitle("Parent, first rename"); });
    edit(1, parentUid, [](CLRTask *task) { task->setTitle("Parent, later rename"); });
    syncAll();
    for (int number : {1, 2}) {
        EXPECT_EQ(find(number, childUid)->title(), "Renamed on one");
        // The later date set on device 2 touches another field than device 1's rename, so both
        // changes survive the merge.
        EXPECT_FALSE(find(number, childUid)->laterDate().isNull());
        EXPECT_EQ(find(number, parentUid)->title(), "Parent, later rename");
    }
    EXPECT_EQ(dumpOf(1), dumpOf(2));
}

TEST_F(SyncEngineTest, AnEditAgainstADeleteKeepsTheEdit)
{
    shareParentAndChild();
    // The whole parent goes on one device while the other edits the child:
    // the child survives, at the root.
    remove(1, parentUid);
    edit(2, childUid, [](CLRTask *task) { task->setTitle("Edited meanwhile"); });
    syncAll();
    for (int number : {1, 2}) {
        EXPECT_FALSE(find(number, parentUid));
        CLRTask *child = find(number, childUid);
        ASSERT_TRUE(child);
        EXPECT_EQ(child->title(), "Edited meanwhile");
        EXPECT_EQ(child->parent(), nullptr);
    }
    // The other way round: deleted where it was not edited, edited where it was deleted.
    edit(1, childUid, [](CLRTask *task) { task->setTitle("Edited again"); });
    // The same conflict in the other direction: device 2 removes the child that device 1 edited,
    // and the edit wins here too.
    remove(2, childUid);
    syncAll();
    EXPECT_EQ(find(1, childUid)->title(), "Edited again");
    EXPECT_EQ(find(2, childUid)->title(), "Edited again");
    EXPECT_EQ(dumpOf(1), dumpOf(2));
}

TEST_F(SyncEngineTest, MergingTasksThatWereNeverModifiedKeepsThemUnmodified)
{
    // Tasks made by the text import carry no modifiedDate; both sides hold one
    // such task before either synced.
    for (int number : {1, 2}) {
        // Built with insertNewTask on the context rather than the add helper, and given one fixed
        // UID on both devices, so the first sync must merge two tasks that have the same identity.
        CLRTask *task = context(number)->insertNewTask();
        task->setTitle(number == 1 ? "Imported here" : "Imported there");
        task->setUniqueIdentifier("IMPORTED");
        context(number)->drain();
    }
    syncAll();
    for (int number : {1, 2})
        EXPECT_TRUE(find(number, "IMPORTED")->value(CLRTaskKey::ModifiedDate).isNull());
    EXPECT_EQ(dumpOf(1), dumpOf(2));
}

TEST_F(SyncEngineTest, AMergedParentThatMakesACycleIsRefused)
{
    shareParentAndChild();
    const QString a = parentUid;
    // a is the shared parent and b a new root; syncing both first means each device can set the
    // other task as a parent.
    const QString b = add(1, "Second root")->uniqueIdentifier();
    syncAll();
    edit(1, a, [&](CLRTask *task) { task->setParent(find(1, b)); });
    // Each link on its own is valid, but together they make a cycle a→b→a; in the order 1, 2, 1, 2
    // device 2 is the one that merges device 1's link during its own step.
    edit(2, b, [&](CLRTask *task) { task->setParent(find(2, a)); });
    syncAll();
    // Device 2 merged second: its own link stays, the other becomes a root.
    EXPECT_EQ(parentOf(find(2, b)), a);
    EXPECT_EQ(parentOf(find(2, a)), QString());
    EXPECT_EQ(dumpOf(1), dumpOf(2));
}

TEST_F(SyncEngineTest, TheFirstAttachUnitesBothSidesByUid)
{
    // The same task on both devices before either synced (a shared identity,
    // as the tutorial has): one task afterwards, the later edit's title.
    for (int number : {1, 2}) {
        CLRTask *task = add(number, number == 1 ? "Older" : "Newer");
        // The fixed UID is set only after add, and device 2's task is made after device 1's, so
        // "Newer" is the later edit.
        task->setUniqueIdentifier("SHARED-TASK");
        context(number)->drain();
    }
    add(1, "Only on one");
    add(2, "Only on two");
    syncAll();
    for (int number : {1, 2}) {
        // Three tasks: the shared one united by UID, plus one task from each device; a duplicate
        // of the shared task would make four.
        EXPECT_EQ(CLRTask::allTasksCount(context(number)), 3);
        EXPECT_EQ(find(number, "SHARED-TASK")->title(), "Newer");
    }
    EXPECT_EQ(dumpOf(1), dumpOf(2));
}

TEST_F(SyncEngineTest, AnotherClientsNewOrderWins)
{
    const QString first = add(1, "First")->uniqueIdentifier();
    const QString second = add(1, "Second")->uniqueIdentifier();
    sync(1);
    // Another client moves "Second" to the top: it writes only its own sort order.
    const QString file = QDir(folder()).filePath(CLRVdirFolder::fileNameFor(second));
    QFile item(file);
    ASSERT_TRUE(item.open(QIODevice::ReadOnly));
    std::vector<CLRVTodo> items = CLRVTodoReader::read(item.readAll());
    item.close();
    items.front().sortOrder = -5;
    // Clearing the visible order keeps the writer from emitting its own position; the old position
    // is spliced back by hand below, so the file carries a new sort order next to a stale Nivra
    // position.
    items.front().value(CLRTaskKey::VisibleOrder) = QVariant();
    QByteArray text = CLRVTodoWriter::write(items.front());
    const QByteArray position = "X-NIVRA-POSITION:" + QByteArray::number(find(1, second)->visibleOrder());
    // The insertion only happens when the writer outputs exactly "X-APPLE-SORT-ORDER:-5"; with any
    // other spelling the replace does nothing and the file has no position line at all.
    text.replace("X-APPLE-SORT-ORDER:-5", "X-APPLE-SORT-ORDER:-5\r\n" + position);
    ASSERT_TRUE(item.open(QIODevice::WriteOnly | QIODevice::Truncate));
    item.write(text);
    item.close();
    sync(1);
    // The new sort order of -5 puts "Second" above "First", so the other client's order must win
    // over the stale position.
    EXPECT_EQ(titles(1), "Second, First");
    sync(2);
    EXPECT_EQ(titles(2), "Second, First");
    Q_UNUSED(first);
}

TEST_F(SyncEngineTest, ABrokenItemIsSkippedAndLogged)
{
    // "Fine" has not been synced yet, so the step below sends it and summary.sent is 1.
    add(1, "Fine");
    // The folder may not exist before the first sync, so the broken file needs it made here.
    QDir().mkpath(folder());
    QFile broken(QDir(folder()).filePath("broken.ics"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A VTODO without a UID, which the sync cannot map to any task.
    broken.write("BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:No UID\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    broken.close();
    QStringList lines;
    // The lambda captures lines by reference, so the observer is reset right after the step,
    // before lines goes out of scope.
    setNivraLogObserver([&](const QString &line) { lines << line; });
    const CLRSyncEngine::Summary summary = sync(1);
    setNivraLogObserver(nullptr);
    EXPECT_EQ(summary.skipped, 1);
    EXPECT_EQ(summary.sent, 1);
    // Exactly one log line must name the skipped file; on failure every captured line is printed.
    EXPECT_TRUE(lines.filter("skipped the item broken.ics").size() == 1) << lines.join('\n').toStdString();
    // The skipped item is left in the folder, not removed.
    EXPECT_TRUE(QFile::exists(broken.fileName()));
}

TEST_F(SyncEngineTest, AFolderThatVanishedAfterSyncingIsNotTakenForEveryTaskDeleted)
{
    add(1, "Keep me");
    sync(1);
    // The folder is removed after a sync that succeeded, so the next step finds a folder that had
    // been synced and is now gone.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    try {
        // The step must throw CollectionGone instead of reading an empty folder as every task
        // removed; FAIL() fires if nothing is thrown.
        sync(1);
        FAIL() << "no error";
    } catch (const CLRCloudError &error) {
        EXPECT_EQ(error.kind(), CLRCloudError::Kind::CollectionGone);
    }
    EXPECT_EQ(CLRTask::allTasksCount(context(1)), 1);
    // The next step attaches afresh: the folder comes back with the task.
    EXPECT_EQ(sync(1).sent, 1);
    EXPECT_EQ(CLRTask::allTasksCount(context(1)), 1);
    EXPECT_EQ(QDir(folder()).entryList({"*.ics"}).size(), 1);
}

TEST_F(SyncEngineTest, ThreeDevicesDoingRandomThingsConverge)
{
    // NIVRA_SYNC_SEED replays a failed run.
    const quint32 seed = qEnvironmentVariableIsSet("NIVRA_SYNC_SEED")
                             ? qEnvironmentVariable("NIVRA_SYNC_SEED").toUInt()
                             : QRandomGenerator::global()->generate();
    // Putting the seed into every failure message lets a failing run be repeated by setting
    // NIVRA_SYNC_SEED to that value.
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    constexpr int devices = 3;
    // 6 rounds; in each round each of the 3 devices takes 4 random actions and then syncs once.
    for (int round = 0; round < 6; ++round) {
        for (int number = 1; number <= devices; ++number) {
            for (int action = 0; action < 4; ++action) {
                // The task list is read again for each action, because the action before may have
                // added or removed a task.
                const QList<CLRTask *> tasks = CLRTask::allTasks(context(number));
                CLRTask *task = tasks.isEmpty() ? nullptr : tasks[random.bounded(int(tasks.size()))];
                const QString uid = task ? task->uniqueIdentifier() : QString();
                // With no tasks the case is always 0, an add at the root; otherwise the six cases
                // are add (half the time under the picked task), rename, set a later date,
                // complete, move, and in the default case remove.
                switch (task ? random.bounded(6) : 0) {
                case 0:
                    add(number, QStringLiteral("Task %1.%2.%3").arg(round).arg(number).arg(action),
                        task && random.bounded(2) ? task : nullptr);
                    break;
                case 1:
                    edit(number, uid, [&](CLRTask *t) { t->setTitle(t->title() + QStringLiteral(" +%1").arg(number)); });
                    break;
                case 2:
                    edit(number, uid, [&](CLRTask *t) {
                        t->setLaterDate(env.clock().currentDateTime().addDays(2));
                        t->setCompletedDate({});
                    });
                    break;
                case 3:
                    edit(number, uid, [&](CLRTask *t) {
                        t->setCompletedDate(env.clock().currentDateTime());
                        t->setLaterDate({});
                    });
                    break;
                case 4: {
                    CLRTask *other = tasks[random.bounded(int(tasks.size()))];
                    bool inside = false;
                    // Walks up from the new parent to the root; when it meets the task itself, the
                    // move would make a cycle and is skipped. For example, with task A and its
                    // child B, picking B as the new parent of A meets A on the way up.
                    for (CLRTask *up = other; up; up = up->parent())
                        inside = inside || up == task;
                    if (!inside) {
                        edit(number, uid, [&](CLRTask *t) { t->setParent(other); });
                    }
                    break;
                }
                default:
                    remove(number, uid);
                }
            }
            sync(number);
        }
    }
    // Two full rounds over all three devices after the random phase, so that every device receives
    // every other device's last changes.
    syncAll(devices);
    EXPECT_EQ(dumpOf(1), dumpOf(2));
    EXPECT_EQ(dumpOf(2), dumpOf(3));
    // Makes sure the run did not agree only because every task had been removed.
    EXPECT_GT(CLRTask::allTasksCount(context(1)), 0);
}

} // namespace
