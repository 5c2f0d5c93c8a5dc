#pragma once

#include "base/Clock.h"

// The real clock: the only place in Nivra that reads the system time.
class SystemClock final : public Clock
{
public:
    QDateTime currentDateTime() const override;
};
