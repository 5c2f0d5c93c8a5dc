/*
 * Simulates several devices syncing through one back end. Each device's store is created on first
 * use in its own folder and kept in the map until TearDown clears it, before the shared settings
 * are uninstalled. add, edit and remove move the shared manual clock on by 60 seconds before
 * stamping the change and then drain the context, so each later edit on any device carries a
 * strictly later modified date.
 */
#include "SyncDevices.h"

#include "support/StoreCollaborators.h"

#include "model/CLRTaskDump.h"
#include "sync/CLRVdirFileSystem.h"

#include <QBuffer>

void SyncDevices::SetUp()
{
    CLROptionsController::setSharedController(&options);
    options.userDidEnterTheApp();
}

void SyncDevices::TearDown()
{
    devices.clear();
    CLROptionsController::setSharedController(nullptr);
}

CLRCoreDataController &SyncDevices::device(int number)
{
    // operator[] inserts an empty pointer for a new number, which the check below fills with a
    // set-up store.
    std::unique_ptr<CLRCoreDataController> &store = devices[number];
    if (!store) {
        store = std::make_unique<CLRCoreDataController>(env.path(QStringLiteral("device%1").arg(number)));
        collaborate(*store);
        store->setup();
    }
    return *store;
}

std::unique_ptr<CLRCloudFileSystem> SyncDevices::cloud()
{
    return std::make_unique<CLRVdirFileSystem>(folder());
}

CLRSyncEngine::Summary SyncDevices::sync(int number)
{
    // Each call builds a fresh back end and engine and runs a single step.
    const std::unique_ptr<CLRCloudFileSystem> backEnd = cloud();
    CLRSyncEngine engine(device(number), *backEnd);
    return engine.step();
}

CLRTask *SyncDevices::add(int number, const QString &title, CLRTask *parent)
{
    env.clock().advance(60);
    CLRTask *task = context(number)->insertNewTask();
    task->setTitle(title);
    task->setParent(parent);
    // The new task goes after its siblings: its order is the parent's current child count, or the
    // number of root tasks for a root.
    task->setVisibleOrder(parent ? parent->subtasksCount() : CLRTask::numberOfRootTasks(context(number)));
    task->setModifiedDate(env.clock().currentDateTime());
    context(number)->drain();
    if (parent)
        parent->refreshSubtasksCount();
    context(number)->drain();
    return task;
}

CLRTask *SyncDevices::find(int number, const QString &uid)
{
    return CLRTask::taskWithValue(CLRTaskKey::UniqueIdentifier, uid, context(number));
}

void SyncDevices::edit(int number, const QString &uid, const std::function<void(CLRTask *)> &change)
{
    env.clock().advance(60);
    CLRTask *task = find(number, uid);
    // ASSERT_TRUE returns from this function on an unknown UID, so change is never called with a
    // null task.
    ASSERT_TRUE(task) << uid.toStdString();
    // The old parent is kept so that, when the change moves the task, both the old and the new
    // parent get their counts refreshed.
    CLRTask *former = task->parent();
    change(task);
    task->setModifiedDate(env.clock().currentDateTime());
    // The counts shown beside a parent follow, as the operations keep them.
    for (CLRTask *parent : {former, task->parent()}) {
        if (parent)
            parent->refreshSubtasksCount();
    }
    context(number)->drain();
}

void SyncDevices::remove(int number, const QString &uid)
{
    env.clock().advance(60);
    CLRTask *task = find(number, uid);
    CLRTask *parent = task->parent();
    context(number)->deleteObject(task);
    if (parent)
        parent->refreshSubtasksCount();
    context(number)->drain();
}

// The dump is written into an in-memory buffer and returned as std::string so GoogleTest can
// compare and print it.
std::string SyncDevices::dumpOf(int number)
{
    QBuffer json;
    json.open(QIODevice::WriteOnly);
    CLRTaskDump::write(context(number), json);
    return json.data().toStdString();
}

std::string SyncDevices::titles(int number)
{
    QStringList result;
    for (const CLRTask *task : CLRTask::allRootTasks(context(number)))
        result << task->title();
    return result.join(QStringLiteral(", ")).toStdString();
}
