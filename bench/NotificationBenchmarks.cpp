// The full rebuild of the notification schedule with hourly notifications on:
// the first one after the store opens, which loads the Do list, and a repeated
// one over a warm store, which first removes the schedule it built before.
#include "NotificationRig.h"
#include "WorkloadStore.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void rescheduleAllFirst(benchmark::State &state)
{
    qsizetype scheduled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<WorkloadStore>(static_cast<int>(state.range(0)), WorkloadStore::Use::ReadOnly);
        auto rig = std::make_unique<NotificationRig>(store->controller(), NotificationRig::Wiring::HubOnly);
        state.ResumeTiming();
        rig->hub().rescheduleAll();
        state.PauseTiming();
        scheduled = rig->scheduledCount();
        rig.reset();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["scheduled"] = static_cast<double>(scheduled);
}

void rescheduleAllRepeated(benchmark::State &state)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::ReadOnly);
    NotificationRig rig(store.controller(), NotificationRig::Wiring::HubOnly);
    rig.hub().rescheduleAll();
    for (auto _ : state)
        rig.hub().rescheduleAll();
    state.counters["scheduled"] = static_cast<double>(rig.scheduledCount());
}

} // namespace

BENCHMARK(rescheduleAllFirst)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(rescheduleAllRepeated)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
