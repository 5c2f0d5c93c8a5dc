#pragma once

#include <QDateTime>

// The one source of "now". Production installs the system clock at start-up;
// tests install a settable clock so every computation sees a pinned instant.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime currentDateTime() const = 0;

    // The process-wide clock; set once at start-up (or per test).
    static void setShared(const Clock *clock);
    static const Clock &shared();
    static QDateTime now() { return shared().currentDateTime(); }
};
