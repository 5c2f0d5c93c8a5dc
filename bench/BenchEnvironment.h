#pragma once

#include "FixedClock.h"

// Pins what a benchmark must not inherit from the machine: the clock, the time
// zone, the locale and the XDG folders (no user's settings or store is touched).
class BenchEnvironment
{
public:
    BenchEnvironment();
    ~BenchEnvironment();
    BenchEnvironment(const BenchEnvironment &) = delete;
    BenchEnvironment &operator=(const BenchEnvironment &) = delete;

    // The instant every workload is generated and measured at.
    static QDateTime now();
    // The folder under the build tree that holds the workload stores.
    static QString dataFolder();

private:
    FixedClock m_clock;
};
