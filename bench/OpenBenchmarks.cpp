// Opening a workload store until the three list heads are ready: in process,
// and as a whole process without a window (which also reports its memory).
#include "ListHeads.h"
#include "WorkloadCache.h"

#include "model/CLRCoreDataController.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QList>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Each open logs its store path to the journal; a fixed count keeps that bounded.
constexpr int openIterations = 30;

void openInProcess(benchmark::State &state)
{
    const QString folder = WorkloadCache::storeFolder(static_cast<int>(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        auto controller = std::make_unique<CLRCoreDataController>(folder);
        controller->setup();
        rows = ListHeads::read(controller->managedObjectContext());
        state.PauseTiming();
        controller.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

// Runs the launch program on the folder; returns what it printed.
QByteArray launch(const QString &folder)
{
    int out[2];
    if (pipe(out) != 0)
        qFatal("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray program = NIVRA_BENCH_LAUNCH;
    const QByteArray argument = folder.toLocal8Bit();
    char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>(argument.constData()),
                    nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ) != 0)
        qFatal("Cannot start %s", program.constData());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    QByteArray output;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("%s failed on %s", program.constData(), argument.constData());
    return output;
}

void wholeProcess(benchmark::State &state)
{
    const QString folder = WorkloadCache::storeFolder(static_cast<int>(state.range(0)));
    QList<QByteArray> printed;
    for (auto _ : state)
        printed = launch(folder).trimmed().split(' ');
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
