#include "ResidentMemory.h"

#include <fstream>
#include <string>

qint64 ResidentMemory::kilobytes()
{
    // Files under /proc report no size, which QFile takes for an empty file.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6));
    }
    return -1;
}
