// Lists and counts on an open workload store, in process, through the app's own
// list queries.
#include "ListHeads.h"
#include "WorkloadStore.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <benchmark/benchmark.h>

namespace {

using RequestMaker = CLRFetchRequest (*)();
using TaskText = QString (CLRTask::*)() const;
using Counter = int (*)(CLRManagedObjectContext *);

enum class Rows { Head, All };

// Runs the list query and reads one text of the rows a view shows. Each pass
// starts from an empty identity map (a child context), so rows are materialised
// every time, as on a first showing; dropping them afterwards is not timed.
void listRows(benchmark::State &state, RequestMaker makeRequest, TaskText read, Rows rows)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::ReadOnly);
    qsizetype shown = 0;
    for (auto _ : state) {
        std::unique_ptr<CLRManagedObjectContext> pass = store.context()->newChildContext();
        const CLRFetchResult result = pass->executeFetchRequest(makeRequest());
        shown = rows == Rows::Head ? ListHeads::shownRows(result) : result.size();
        for (qsizetype i = 0; i < shown; ++i)
            benchmark::DoNotOptimize((result.at(i)->*read)());
        state.PauseTiming();
        pass.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(shown);
}

void count(benchmark::State &state, Counter counter)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::ReadOnly);
    int counted = 0;
    for (auto _ : state) {
        counted = counter(store.context());
        benchmark::DoNotOptimize(counted);
    }
    state.counters["count"] = counted;
}

int doneTodayCount(CLRManagedObjectContext *context)
{
    return CLRTask::numberOfDoneTasks(0, context);
}

} // namespace

BENCHMARK_CAPTURE(listRows, DoHead, &CLRTask::doFetchRequest, &CLRTask::doFriendlyDate, Rows::Head)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listRows, OrganizeHead, &CLRTask::allRootTasksFetchRequest, &CLRTask::title, Rows::Head)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listRows, DoneHead, &CLRTask::doneFetchRequest, &CLRTask::doneFriendlyDate, Rows::Head)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(count, DoCount, &CLRTask::doTasksCount)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(count, TodayCount, &CLRTask::todayTasksDoCount)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(count, RootCount, &CLRTask::numberOfRootTasks)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(count, DoneTodayCount, &doneTodayCount)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
// Without and with the section names, to tell materialising from labelling.
BENCHMARK_CAPTURE(listRows, WholeDoList, &CLRTask::doFetchRequest, &CLRTask::title, Rows::All)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(listRows, WholeDoListWithSections, &CLRTask::doFetchRequest, &CLRTask::doFriendlyDate,
                  Rows::All)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
