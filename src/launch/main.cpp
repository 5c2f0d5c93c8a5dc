#include "base/SystemClock.h"
#include "cli/CLRCommandLine.h"
#include "launch/CalDavModule.h"
#include "launch/DesktopModule.h"

int main(int argc, char **argv)
{
    // With a command, nivra is the command line front end: no window, no display.
    if (CLRCommandLine::isCommandLine(argc, argv)) {
        const SystemClock clock;
        return CLRCommandLine::run(argc, argv, clock, &CalDavModule::connector);
    }
    return DesktopModule::run(argc, argv);
}
