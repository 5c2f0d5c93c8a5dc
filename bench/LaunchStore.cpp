/*
 * Opens the store folder named by the one argument the way the app does, and reports usage or open
 * failures through status.
 */
#include "LaunchStore.h"

#include "BenchStore.h"

#include "model/CLRCoreDataController.h"

#include <QString>

#include <cstdio>

std::unique_ptr<CLRCoreDataController> openLaunchStore(int argc, char **argv, int &status)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STORE_FOLDER\n", argv[0]);
        status = 2;
        return nullptr;
    }
    auto controller = std::make_unique<CLRCoreDataController>(QString::fromLocal8Bit(argv[1]));
    // Collaborators are handed over before setup(), in the order the app's composition root uses.
    collaborate(*controller);
    controller->setup();
    if (!controller->ready()) {
        status = 1;
        return nullptr;
    }
    return controller;
}
