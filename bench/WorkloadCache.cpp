/*
 * Returns the folder of a generated workload store, named after the task count and the generator
 * version, and builds the store when the folder has no completion marker. A folder without the
 * marker is wiped and rebuilt. The marker is created only after the store has been saved and its
 * controller destroyed.
 */
#include "WorkloadCache.h"

#include "BenchEnvironment.h"
#include "BenchStore.h"
#include "WorkloadGenerator.h"

#include "model/CLRCoreDataController.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {
const char completeMarker[] = "complete";
}

QString WorkloadCache::storeFolder(int taskCount)
{
    const QString folder =
        QDir(BenchEnvironment::dataFolder())
            .filePath(QStringLiteral("w%1-v%2").arg(taskCount).arg(WorkloadGenerator::version));
    const QDir dir(folder);
    if (dir.exists(QLatin1String(completeMarker)))
        return folder;
    std::fprintf(stderr, "Generating the workload of %d tasks in %s (once)\n", taskCount, qPrintable(folder));
    // Clears whatever a partial earlier run left, so generation starts from an empty folder.
    QDir(folder).removeRecursively();
    {
        // The inner scope destroys the controller before the marker is written.
        CLRCoreDataController controller(folder);
        collaborate(controller);
        controller.setup();
        if (!controller.ready())
            qFatal("Cannot create the workload store in %s", qPrintable(folder));
        WorkloadGenerator(taskCount).fill(controller.managedObjectContext());
        if (!controller.saveContext())
            qFatal("Cannot save the workload store in %s", qPrintable(folder));
    }
    // Written last: a run stopped half-way leaves no marker and is redone.
    QFile marker(dir.filePath(QLatin1String(completeMarker)));
    if (!marker.open(QIODevice::WriteOnly))
        qFatal("Cannot write %s", qPrintable(marker.fileName()));
    return folder;
}
