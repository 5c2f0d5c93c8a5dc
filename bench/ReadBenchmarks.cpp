// Lists and counts on an open workload store, in process, through the app's own
// list queries.
#include "ListHeads.h"
#include "WorkloadStore.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <benchmark/benchmark.h>

namespace {

using RequestMaker = CLRFetchRequest (*)(const CLRTaskCollaborators &);
using TaskText = QString (CLRTask::*)() const;
using Counter = int (*)(CLRManagedObjectContext *);
using Sections = CLRFetchedResultsController::Sectioning (*)();

enum class Rows { Head, All };

// Runs the list query and reads one text of the rows a view shows: the head as
// a tab fetches it (its first page, with its sections), or every row. Each pass
// starts from an empty identity map (a child context), so rows are materialised
// every time, as on a first showing; dropping them afterwards is not timed.
void listRows(benchmark::State &state, RequestMaker makeRequest, TaskText read, Rows rows, Sections sections)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::ReadOnly);
    qsizetype shown = 0;
    for (auto _ : state) {
        std::unique_ptr<CLRManagedObjectContext> pass = store.context()->newChildContext();
        const CLRFetchResult result =
            rows == Rows::Head ? ListHeads::head(pass.get(), makeRequest,
                                                 sections ? std::optional(sections()) : std::nullopt)
                               : pass->executeFetchRequest(makeRequest(pass->collaborators()));
        shown = result.size();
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

// The first count after another process changed the store: the rows are counted again.
void countAfterOutsideChange(benchmark::State &state, Counter counter)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::ReadOnly);
    int counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.context()->mergeChangesFromStore();
        state.ResumeTiming();
        counted = counter(store.context());
        benchmark::DoNotOptimize(counted);
    }
    state.counters["count"] = counted;
}

// The first count after the app's own write (the Do head moved by a minute and
// saved): the cached count moves with the row instead of being made again.
void countAfterOwnChange(benchmark::State &state, Counter counter)
{
    const WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::Scratch);
    CLRManagedObjectContext *context = store.context();
    CLRTask *head = context->executeFetchRequest(CLRTask::doTopFetchRequest(context->collaborators())).at(0);
    int counted = counter(context);
    for (auto _ : state) {
        state.PauseTiming();
        head->setLaterDate(head->laterDate().addSecs(60));
        context->save();
        state.ResumeTiming();
        counted = counter(context);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["count"] = counted;
}

int doneTodayCount(CLRManagedObjectContext *context)
{
    return CLRTask::numberOfDoneTasks(0, context);
}

} // namespace

BENCHMARK_CAPTURE(listRows, DoHead, &CLRTask::doFetchRequest, &CLRTask::doFriendlyDate, Rows::Head,
                  &CLRFetchedResultsController::doSections)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listRows, OrganizeHead, &CLRTask::allRootTasksFetchRequest, &CLRTask::title, Rows::Head,
                  nullptr)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listRows, DoneHead, &CLRTask::doneFetchRequest, &CLRTask::doneFriendlyDate, Rows::Head,
                  &CLRFetchedResultsController::doneSections)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(count, DoCount, &CLRTask::doTasksCount)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(countAfterOutsideChange, DoCountAfterOutsideChange, &CLRTask::doTasksCount)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
// Each iteration saves durably while paused: a fixed count keeps the run short.
BENCHMARK_CAPTURE(countAfterOwnChange, DoCountAfterOwnChange, &CLRTask::doTasksCount)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(200)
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
BENCHMARK_CAPTURE(listRows, WholeDoList, &CLRTask::doFetchRequest, &CLRTask::title, Rows::All, nullptr)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(listRows, WholeDoListWithSections, &CLRTask::doFetchRequest, &CLRTask::doFriendlyDate,
                  Rows::All, nullptr)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
