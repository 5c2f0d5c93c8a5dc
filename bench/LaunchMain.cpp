// One launch without a window: open a workload store, get the three list heads
// ready, print the rows read and the resident memory (KiB). The benchmarks run
// it as a whole process.
#include "BenchEnvironment.h"
#include "ListHeads.h"
#include "ResidentMemory.h"

#include "model/CLRCoreDataController.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: nivra_bench_launch STORE_FOLDER\n");
        return 2;
    }
    const BenchEnvironment environment;
    CLRCoreDataController controller(QString::fromLocal8Bit(argv[1]));
    controller.setup();
    if (!controller.ready())
        return 1;
    const int rows = ListHeads::read(controller.managedObjectContext());
    std::printf("%d %lld\n", rows, ResidentMemory::kilobytes());
    return 0;
}
