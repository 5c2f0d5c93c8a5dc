// Writes with durable saves: a bulk insert in one save, and one small change.
#include "WorkloadGenerator.h"
#include "WorkloadStore.h"

#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <benchmark/benchmark.h>

namespace {

// Fills an empty store with the workload and saves once: the shape of a large import.
void insertInOneSave(benchmark::State &state)
{
    // range(0) is the task count given by Arg, 10000 or 100000.
    const int taskCount = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Building the empty scratch store and the generator stays out of the timing, so each
        // iteration measures only the fill and one durable save.
        state.PauseTiming();
        auto store = std::make_unique<WorkloadStore>(0, WorkloadStore::Use::Scratch);
        WorkloadGenerator generator(taskCount);
        state.ResumeTiming();
        generator.fill(store->context());
        if (!store->controller().saveContext())
            state.SkipWithError("save failed");
        // Closing the store and deleting its scratch folder are untimed as well.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    // The rate counter multiplies taskCount by the iterations and divides by elapsed time: 100000
    // tasks in 2 s reads as 50000 tasks_per_s.
    state.counters["tasks_per_s"] =
        benchmark::Counter(taskCount, benchmark::Counter::kIsIterationInvariantRate);
}

void saveOneChange(benchmark::State &state)
{
    // Times a title change and its durable save on a scratch copy, alternating two titles so that
    // every save has a changed value to write.
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::Scratch);
    CLRTask *task = CLRTask::doTopTask(store.context());
    const QString titles[] = {QStringLiteral("Call the dentist"), QStringLiteral("Call the dentist again")};
    std::size_t turn = 0;
    for (auto _ : state) {
        task->setTitle(titles[turn++ % 2]);
        if (!store.controller().saveContext())
            state.SkipWithError("save failed");
    }
}

} // namespace

// Each run builds a whole new store, so each size is timed once.
BENCHMARK(insertInOneSave)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(saveOneChange)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
