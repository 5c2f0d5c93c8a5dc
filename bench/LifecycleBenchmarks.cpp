// The task operations on a workload store with its Do list shown: complete and
// reschedule one task with the durable save, the refresh of the Do sections,
// and "give me more time" over the whole Do list. Completing is measured also
// with the notification hub wired in, so the full schedule rebuild is included.
#include "NotificationRig.h"
#include "ShownDoList.h"
#include "WorkloadStore.h"

#include "base/Clock.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRMoreTimeController.h"
#include "model/CLRTask.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Each completion takes another task off the Do list, so the count is fixed.
constexpr int completions = 200;
// Every pass moves the whole Do list; a fixed count keeps the run short.
constexpr int moves = 20;
// Every completion rebuilds the whole notification schedule, which takes seconds at W100k.
constexpr int rebuildingCompletions = 3;

void completeTasks(benchmark::State &state, const WorkloadStore &store)
{
    std::vector<CLRTask *> tasks;
    // Habits are left out: completing one copies it and moves it to its next date.
    for (CLRTask *task : ShownDoList::show(store.context())) {
        if (!task->recurringType().value_or(0) && tasks.size() < completions)
            tasks.push_back(task);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        CLRTask *task = tasks.at(next++);
        task->complete();
        task->managedObjectContext()->drain();
        if (!task->isDone())
            state.SkipWithError("the task was not completed");
    }
}

void completeOne(benchmark::State &state)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::Scratch);
    completeTasks(state, store);
}

void completeOneWithNotifications(benchmark::State &state)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::Scratch);
    NotificationRig rig(store.controller(), NotificationRig::Wiring::TaskOperations);
    // The schedule the app holds before the first completion.
    rig.hub().rescheduleAll();
    completeTasks(state, store);
    state.counters["scheduled"] = static_cast<double>(rig.scheduledCount());
}

void rescheduleOne(benchmark::State &state)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::Scratch);
    CLRTask *task = ShownDoList::show(store.context()).first();
    const QDateTime dates[] = {Clock::now().addDays(1), Clock::now().addDays(2)};
    std::size_t turn = 0;
    for (auto _ : state) {
        task->reschedule(dates[turn++ % 2]);
        store.context()->drain();
    }
    if (store.context()->hasChanges())
        state.SkipWithError("the reschedule was not saved");
}

void refreshDoTasks(benchmark::State &state)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::ReadOnly);
    const QList<CLRTask *> shown = ShownDoList::show(store.context());
    for (auto _ : state) {
        CLRTask::refreshDoTasks(store.context());
        store.context()->drain();
    }
    state.counters["rows"] = static_cast<double>(shown.size());
}

void moveForward(benchmark::State &state)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::Scratch);
    const QList<CLRTask *> shown = ShownDoList::show(store.context());
    for (auto _ : state) {
        CLRMoreTimeController::sharedController()->moveForward(CLRMoreTimeController::OneDay,
                                                               store.context());
        store.context()->drain();
        // The move leaves saving to the next save point; saving here keeps every pass alike.
        state.PauseTiming();
        if (!store.controller().saveContext())
            state.SkipWithError("save failed");
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(shown.size());
}

} // namespace

BENCHMARK(completeOne)->Arg(10000)->Arg(100000)->Iterations(completions)->Unit(benchmark::kMillisecond);
BENCHMARK(completeOneWithNotifications)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(rebuildingCompletions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(rescheduleOne)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(refreshDoTasks)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(moveForward)->Arg(10000)->Iterations(moves)->Unit(benchmark::kMillisecond);
