// Sync against a Radicale server of the benchmark's own on loopback: the first
// attach of a whole workload, and a step that carries ten changed tasks.
#include "WorkloadStore.h"

#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "support/RadicaleServer.h"
#include "sync/CLRSyncEngine.h"
#include "sync/caldav/CLRCalDavFileSystem.h"

#include <benchmark/benchmark.h>

namespace {

// One attached device: a scratch copy of the workload synced into a new server.
struct AttachedDevice
{
    // The store is made in the initializer and the server is started in the body. A failed start
    // leaves its message in serverError, which stays empty on success.
    explicit AttachedDevice(int taskCount) : store(taskCount, WorkloadStore::Use::Scratch)
    {
        serverError = server.start();
    }
    CLRSyncEngine::Summary step()
    {
        // Each step builds a new file system and engine over the same account, so anything carried
        // between steps lives in the store or on the server.
        CLRCalDavFileSystem cloud(CLRCalDavAccount{server.url(), server.user(), server.password(), {}});
        return CLRSyncEngine(store.controller(), cloud).step();
    }

    RadicaleServer server;
    QString serverError;
    WorkloadStore store;
};

// Each iteration attaches a fresh workload copy to a fresh server, so every timed step is a first
// sync. Building and tearing both down happens with the timer paused.
void syncFirstAttach(benchmark::State &state)
{
    const int taskCount = static_cast<int>(state.range(0));
    int sent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto device = std::make_unique<AttachedDevice>(taskCount);
        if (!device->serverError.isEmpty()) {
            state.SkipWithError(qPrintable(device->serverError));
            return;
        }
        state.ResumeTiming();
        sent = device->step().sent;
        state.PauseTiming();
        device.reset();
        state.ResumeTiming();
    }
    // kIsIterationInvariantRate multiplies sent by the iteration count and divides by elapsed
    // time; with one iteration this is tasks sent per second.
    state.counters["items_per_s"] = benchmark::Counter(sent, benchmark::Counter::kIsIterationInvariantRate);
}

void syncTenChangedTasks(benchmark::State &state)
{
    AttachedDevice device(static_cast<int>(state.range(0)));
    if (!device.serverError.isEmpty()) {
        state.SkipWithError(qPrintable(device.serverError));
        return;
    }
    // An untimed first step uploads the whole workload, so the loop's steps carry only the
    // changes.
    device.step();
    CLRManagedObjectContext *context = device.store.context();
    // Takes the first ten root tasks, or fewer when there are fewer roots; tasks.size() is what
    // each step must send.
    const QList<CLRTask *> tasks = CLRTask::allRootTasks(context).mid(0, 10);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (CLRTask *task : tasks)
            task->setTitle(QStringLiteral("Changed %1").arg(round));
        context->drain();
        state.ResumeTiming();
        // A mismatch marks the run as errored, but the loop still finishes its iterations.
        if (device.step().sent != tasks.size())
            state.SkipWithError("the changed tasks were not all sent");
    }
}

} // namespace

BENCHMARK(syncFirstAttach)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(syncTenChangedTasks)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);
