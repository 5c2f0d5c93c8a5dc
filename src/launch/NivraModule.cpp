#include "launch/NivraModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace NivraModule {
namespace {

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

void *find(const char *file, const char *symbol, std::string *error)
{
    const std::string folder = executableFolder();
    *error = std::string("cannot load ") + file;
    // Next to the executable in the build tree; under the library folder when installed.
    for (const std::string &candidate :
         {folder + "/" + file, folder + "/../" NIVRA_INSTALL_LIBDIR "/nivra/" + file}) {
        void *module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            if (const char *reason = dlerror())
                *error = reason;
            continue;
        }
        if (void *found = dlsym(module, symbol))
            return found;
        *error = candidate + ": no " + symbol;
    }
    return nullptr;
}

} // namespace NivraModule
