// Prints the data folder of the workload store of TASKS tasks, generating it
// first when missing. Scripts that time whole processes (scripts/bench-cli)
// take their stores from here.
#include "BenchEnvironment.h"
#include "WorkloadCache.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bool ok = false;
    const int taskCount = argc == 2 ? QByteArray(argv[1]).toInt(&ok) : 0;
    if (!ok || taskCount <= 0) {
        std::fprintf(stderr, "usage: nivra_bench_workload TASKS\n");
        return 2;
    }
    const BenchEnvironment environment;
    std::printf("%s\n", qPrintable(WorkloadCache::storeFolder(taskCount)));
    return 0;
}
