#pragma once

#include "model/CLRManagedObjectContext.h"

#include <QList>
#include <QPointer>

// Runs work as a step of the current action, after the steps already queued,
// with the tasks as they are then; skipped when any of them was deleted in
// between. Task operations use it so callers see the old state until it runs.
template <typename Work>
void runAfterCurrentWork(CLRManagedObjectContext *context, const QList<qint64> &ids, Work work)
{
    QPointer<CLRManagedObjectContext> guard(context);
    context->enqueue([guard, ids, work] {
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
