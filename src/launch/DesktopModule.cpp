/*
 * Finds the desktop app's entry in its module and returns its exit code. A missing module or
 * symbol gives 1, with the loader's reason on stderr.
 */
#include "launch/DesktopModule.h"

#include "launch/NivraModule.h"

#include <cstdio>

namespace DesktopModule {

int run(int argc, char **argv)
{
    using Entry = int (*)(int, char **);
    std::string error;
    if (const auto entry = reinterpret_cast<Entry>(NivraModule::find("nivra_desktop.so", "nivraDesktopRun", &error)))
        return entry(argc, argv);
    std::fprintf(stderr, "nivra: cannot load the desktop app (nivra_desktop.so): %s\n", error.c_str());
    return 1;
}

} // namespace DesktopModule
