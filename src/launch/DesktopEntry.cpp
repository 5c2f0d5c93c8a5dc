// The one symbol of the desktop app's module that `nivra` looks up.
#include "app/NivraApplication.h"

extern "C" __attribute__((visibility("default"))) int nivraDesktopRun(int argc, char **argv)
{
    return NivraApplication::run(argc, argv);
}
