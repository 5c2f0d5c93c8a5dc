#pragma once

#include "model/CLRManagedObjectContext.h"

#include <QList>
#include <QPointer>
#include <QTimer>

// Runs work on the context's queue after the caller's current work, with the
// tasks as they are then; skipped when any of them was deleted in between.
// Task operations use it so callers see the old state until the work runs.
template <typename Work>
void runAfterCurrentWork(CLRManagedObjectContext *context, const QList<qint64> &ids, Work work)
{
    QPointer<CLRManagedObjectContext> guard(context);
    QTimer::singleShot(0, context, [guard, ids, work] {
        QList<CLRTask *> tasks;
        for (qint64 id : ids) {
            CLRTask *task = guard ? guard->existingTask(id) : nullptr;
            if (!task)
                return;
            tasks << task;
        }
        work(tasks);
    });
}
