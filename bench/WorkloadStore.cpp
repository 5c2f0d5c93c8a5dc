/*
 * Opens a workload store through the app's own controller, either directly in its cached folder
 * or, for Use::Scratch, in a new temporary folder beside the cached stores. The scratch folder
 * gets a copy of the cached database file, or nothing at all for an empty store. The controller is
 * built, given its collaborators and set up before ready() is checked. A failed copy or open stops
 * the process with qFatal.
 */
#include "WorkloadStore.h"

#include "BenchEnvironment.h"
#include "BenchStore.h"
#include "WorkloadCache.h"

#include "model/CLRCoreDataController.h"

#include <QDir>
#include <QFile>

WorkloadStore::WorkloadStore(int taskCount, Use use)
{
    // With taskCount 0 the folder stays empty, so WorkloadCache is never asked for a store.
    QString folder = taskCount > 0 ? WorkloadCache::storeFolder(taskCount) : QString();
    if (use == Use::Scratch) {
        // Next to the cached stores: the same disk, so durable saves cost what they cost there.
        m_scratch = std::make_unique<QTemporaryDir>(
            QDir(BenchEnvironment::dataFolder()).filePath(QStringLiteral("scratch-XXXXXX")));
        const QString source =
            taskCount > 0 ? QDir(folder).filePath(QStringLiteral("Nivra.sqlite")) : QString();
        // From here on the controller opens the scratch folder, never the cached one.
        folder = m_scratch->path();
        if (!source.isEmpty() && !QFile::copy(source, QDir(folder).filePath(QStringLiteral("Nivra.sqlite"))))
            qFatal("Cannot copy %s", qPrintable(source));
    }
    m_controller = std::make_unique<CLRCoreDataController>(folder);
    collaborate(*m_controller);
    m_controller->setup();
    if (!m_controller->ready())
        qFatal("Cannot open the workload store in %s", qPrintable(folder));
}

WorkloadStore::~WorkloadStore()
{
    // The store closes before its scratch folder goes.
    m_controller.reset();
}

CLRManagedObjectContext *WorkloadStore::context() const
{
    return m_controller->managedObjectContext();
}
