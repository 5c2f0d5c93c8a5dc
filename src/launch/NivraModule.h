#pragma once

#include <string>

// Parts of Nivra that need libraries the command line should not load at
// start live in modules beside the executable (or under the library folder
// when installed), loaded when first needed.
namespace NivraModule {

// The symbol of the module file (e.g. "nivra_desktop.so"); null with *error set
// when the module or the symbol cannot be found.
void *find(const char *file, const char *symbol, std::string *error);

} // namespace NivraModule
