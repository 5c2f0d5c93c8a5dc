// The day model over a workload's dates: section names of Do and Done rows,
// and the choice list the snooze menu and the Do sections are built from.
#include "WorkloadStore.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "time/CLRSnoozeCellModel.h"
#include "time/CLRTimeController.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using TaskDate = QDateTime (CLRTask::*)() const;
using DateText = QString (CLRTimeController::*)(const QDateTime &) const;

std::vector<QDateTime> datesOf(const CLRFetchResult &list, TaskDate date)
{
    std::vector<QDateTime> dates;
    for (const CLRTask *task : list.toList())
        dates.push_back((task->*date)());
    return dates;
}

// Labels every date of the list in one pass, sharing one "now", as a refresh
// does; reports the average per date.
void label(benchmark::State &state, CLRFetchRequest (*makeRequest)(const CLRTaskCollaborators &), TaskDate date, DateText text)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::ReadOnly);
    const std::vector<QDateTime> dates = datesOf(store.context()->executeFetchRequest(makeRequest(store.context()->collaborators())), date);
    const CLRTimeController *time = CLRTimeController::sharedController();
    for (auto _ : state) {
        for (const QDateTime &at : dates)
            benchmark::DoNotOptimize((time->*text)(at));
    }
    state.counters["dates"] = static_cast<double>(dates.size());
    state.counters["per_date"] =
        benchmark::Counter(static_cast<double>(dates.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void snoozeModels(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CLRSnoozeCellModel::snoozeModels(*CLRTimeController::sharedController()).size());
}

} // namespace

BENCHMARK_CAPTURE(label, DoDate, &CLRTask::doFetchRequest, &CLRTask::laterDate, &CLRTimeController::doDate)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(label, DoneDate, &CLRTask::doneFetchRequest, &CLRTask::completedDate,
                  &CLRTimeController::doneDate)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(snoozeModels)->Unit(benchmark::kMicrosecond);
