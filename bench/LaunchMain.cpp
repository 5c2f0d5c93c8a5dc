// One launch without a window: open a workload store, get the three list heads
// ready, print the rows read and the resident memory (KiB). The benchmarks run
// it as a whole process.
#include "BenchEnvironment.h"
#include "LaunchStore.h"
#include "ListHeads.h"
#include "ResidentMemory.h"

#include "model/CLRCoreDataController.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const BenchEnvironment environment;
    int status = 0;
    const auto controller = openLaunchStore(argc, argv, status);
    if (!controller)
        return status;
    const int rows = ListHeads::read(controller->managedObjectContext());
    std::printf("%d %lld\n", rows, ResidentMemory::kilobytes());
    return 0;
}
