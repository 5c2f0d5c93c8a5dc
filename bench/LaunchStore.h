#pragma once

#include <memory>

class CLRCoreDataController;

// The store folder a launch program was given (its one argument), set up as the
// app sets it up. Null after a usage message (status 2) or when the store did
// not open (status 1).
std::unique_ptr<CLRCoreDataController> openLaunchStore(int argc, char **argv, int &status);
