#include "launch/DesktopModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace DesktopModule {
namespace {

using Entry = int (*)(int, char **);

// The folder of the running executable.
std::string executableFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string file(path, static_cast<std::size_t>(length));
    return file.substr(0, file.rfind('/'));
}

} // namespace

int run(int argc, char **argv)
{
    const std::string folder = executableFolder();
    // Next to the executable in the build tree; under the library folder when installed.
    for (const std::string &candidate :
         {folder + "/nivra_desktop.so", folder + "/../" NIVRA_INSTALL_LIBDIR "/nivra/nivra_desktop.so"}) {
        void *module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            continue;
        if (const auto entry = reinterpret_cast<Entry>(dlsym(module, "nivraDesktopRun")))
            return entry(argc, argv);
    }
    std::fprintf(stderr, "nivra: cannot load the desktop app (nivra_desktop.so): %s\n", dlerror());
    return 1;
}

} // namespace DesktopModule
