// Bulk writes into an empty store: the text import of a whole workload as
// indented text, and the restore of a whole workload's dump (read, check, write),
// with the reading of the dump on its own.
#include "WorkloadGenerator.h"
#include "WorkloadStore.h"

#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "model/CLRTaskDump.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

// Times `write` into a new empty store per iteration; making the store is not timed.
template <typename Write> void intoEmptyStore(benchmark::State &state, Write write)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<WorkloadStore>(0, WorkloadStore::Use::Scratch);
        state.ResumeTiming();
        if (!write(store->context()))
            state.SkipWithError("the store refused the tasks");
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}

void importText(benchmark::State &state)
{
    const int taskCount = static_cast<int>(state.range(0));
    const QString text = WorkloadGenerator(taskCount).indentedText();
    intoEmptyStore(state, [&text](CLRManagedObjectContext *context) {
        return CLRTask::importIndentedText(text, context, CLRIndentedText::BlankLines::AreTasks, nullptr) >=
               0;
    });
    state.counters["tasks_per_s"] =
        benchmark::Counter(taskCount, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["text_MB"] = static_cast<double>(text.size()) / (1 << 20);
}

QByteArray dumpOfWorkload(int taskCount)
{
    const WorkloadStore workload(taskCount, WorkloadStore::Use::ReadOnly);
    QBuffer json;
    json.open(QIODevice::WriteOnly);
    CLRTaskDump::write(workload.context(), json);
    return json.data();
}

// The reading and checking of the dump alone, the part before any store is touched.
void readDump(benchmark::State &state)
{
    const QByteArray json = dumpOfWorkload(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CLRTaskDump::read(json).tasks.size());
    state.counters["dump_MB"] = static_cast<double>(json.size()) / (1 << 20);
}

void restoreDump(benchmark::State &state)
{
    const int taskCount = static_cast<int>(state.range(0));
    const QByteArray json = dumpOfWorkload(taskCount);
    intoEmptyStore(state, [&json](CLRManagedObjectContext *context) {
        const CLRTaskDump::Dump dump = CLRTaskDump::read(json);
        return CLRTaskDump::restore(dump, context) > 0;
    });
    state.counters["tasks_per_s"] =
        benchmark::Counter(taskCount, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["dump_MB"] = static_cast<double>(json.size()) / (1 << 20);
}

} // namespace

BENCHMARK(importText)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(importText)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(readDump)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(restoreDump)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(restoreDump)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
