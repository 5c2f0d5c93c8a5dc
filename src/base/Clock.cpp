/*
 * Keeps the installed clock in a file-level pointer it does not own; shared() asserts that one is
 * set.
 */
#include "base/Clock.h"

#include <QtGlobal>

namespace {
const Clock *sharedClock = nullptr;
}

void Clock::setShared(const Clock *clock)
{
    sharedClock = clock;
}

const Clock &Clock::shared()
{
    Q_ASSERT_X(sharedClock, "Clock::shared", "no clock installed");
    return *sharedClock;
}
