// Lists and counts on an open workload store, in process.
#include "ListRequests.h"
#include "WorkloadStore.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "platform/Clock.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTimeController.h"

#include <benchmark/benchmark.h>

namespace {

using RequestMaker = CLRFetchRequest (*)();
using TaskText = QString (CLRTask::*)() const;

// Fetches the list and reads one text of every row. Each pass starts from an
// empty identity map (a child context), so rows are materialised every time, as
// on a first showing.
void listRows(benchmark::State &state, RequestMaker makeRequest, TaskText read)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::ReadOnly);
    const CLRFetchRequest request = makeRequest();
    qsizetype rows = 0;
    for (auto _ : state) {
        const std::unique_ptr<CLRManagedObjectContext> pass = store.context()->newChildContext();
        const CLRFetchResult result = pass->executeFetchRequest(request);
        for (qsizetype i = 0; i < result.size(); ++i)
            benchmark::DoNotOptimize((result.at(i)->*read)());
        rows = result.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void count(benchmark::State &state, RequestMaker makeRequest)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::ReadOnly);
    const CLRFetchRequest request = makeRequest();
    int counted = 0;
    for (auto _ : state) {
        counted = store.context()->countForFetchRequest(request);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["count"] = counted;
}

CLRFetchRequest doHead()
{
    return ListRequests::doList(ListRequests::headRows);
}

CLRFetchRequest organizeHead()
{
    return ListRequests::organizeRoots(ListRequests::headRows);
}

CLRFetchRequest doneHead()
{
    return ListRequests::done(ListRequests::headRows);
}

CLRFetchRequest wholeDoList()
{
    return ListRequests::doList();
}

CLRFetchRequest dueToday()
{
    const QDateTime now = Clock::now();
    return ListRequests::dueToday(
        now, CLRTimeController::sharedController()->dateWithSnooze(CLRSnoozeTomorrow, now));
}

} // namespace

BENCHMARK_CAPTURE(listRows, DoHead, doHead, &CLRTask::title)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listRows, OrganizeHead, organizeHead, &CLRTask::title)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listRows, DoneHead, doneHead, &CLRTask::title)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(count, DoCount, wholeDoList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(count, TodayCount, dueToday)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
// Without and with the section names, to tell materialising from labelling.
BENCHMARK_CAPTURE(listRows, WholeDoList, wholeDoList, &CLRTask::title)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(listRows, WholeDoListWithSections, wholeDoList, &CLRTask::doFriendlyDate)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
