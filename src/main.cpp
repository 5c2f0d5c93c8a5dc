#include "app/NivraApplication.h"
#include "cli/CLRCommandLine.h"
#include "platform/linux/SystemClock.h"

int main(int argc, char **argv)
{
    // With a command, nivra is the command line front end: no window, no display.
    if (CLRCommandLine::isCommandLine(argc, argv)) {
        const SystemClock clock;
        return CLRCommandLine::run(argc, argv, clock);
    }
    return NivraApplication::run(argc, argv);
}
