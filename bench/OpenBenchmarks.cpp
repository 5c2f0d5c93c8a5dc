// Opening a workload store until the three list heads are ready: in process,
// and as a whole process without a window (which also reports its memory).
#include "BenchStore.h"
#include "ListHeads.h"
#include "ProgramRun.h"
#include "WorkloadCache.h"

#include "model/CLRCoreDataController.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QList>

namespace {

// Each open logs its store path to the journal; a fixed count keeps that bounded.
constexpr int openIterations = 30;

void openInProcess(benchmark::State &state)
{
    const QString folder = WorkloadCache::storeFolder(static_cast<int>(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        auto controller = std::make_unique<CLRCoreDataController>(folder);
        collaborate(*controller);
        controller->setup();
        rows = ListHeads::read(controller->managedObjectContext());
        state.PauseTiming();
        controller.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void wholeProcess(benchmark::State &state)
{
    const QString folder = WorkloadCache::storeFolder(static_cast<int>(state.range(0)));
    QList<QByteArray> printed;
    for (auto _ : state)
        printed = runProgram(NIVRA_BENCH_LAUNCH, folder).trimmed().split(' ');
    state.counters["rows"] = printed.value(0).toDouble();
    state.counters["rss_MB"] = printed.value(1).toDouble() / 1024.0;
}

} // namespace

BENCHMARK(openInProcess)->Arg(10000)->Arg(100000)->Iterations(openIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeProcess)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(openIterations)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
