/*
 * Loads every Do row and reads each section name, as the window shows them.
 */
#include "ShownDoList.h"

#include "model/CLRTask.h"

#include <benchmark/benchmark.h>

QList<CLRTask *> ShownDoList::show(CLRManagedObjectContext *context)
{
    const QList<CLRTask *> tasks = CLRTask::doTasks(context).toList();
    for (CLRTask *task : tasks)
        benchmark::DoNotOptimize(task->doFriendlyDate());
    return tasks;
}
