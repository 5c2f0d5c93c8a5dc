// Text import of a whole workload as indented text into an empty store, with
// the durable save.
#include "WorkloadGenerator.h"
#include "WorkloadStore.h"

#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <benchmark/benchmark.h>

namespace {

void importText(benchmark::State &state)
{
    const int taskCount = static_cast<int>(state.range(0));
    const QString text = WorkloadGenerator(taskCount).indentedText();
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<WorkloadStore>(0, WorkloadStore::Use::Scratch);
        state.ResumeTiming();
        benchmark::DoNotOptimize(CLRTask::tasksFromString(text, store->context()).size());
        if (!store->controller().saveContext())
            state.SkipWithError("save failed");
        store->context()->drain();
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["tasks_per_s"] =
        benchmark::Counter(taskCount, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["text_MB"] = static_cast<double>(text.size()) / (1 << 20);
}

} // namespace

BENCHMARK(importText)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(importText)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
