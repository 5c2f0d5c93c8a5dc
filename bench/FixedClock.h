#pragma once

#include "base/Clock.h"

// A clock pinned to one instant, so generated stores and every date-dependent
// figure are the same from run to run.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(const QDateTime &now) : m_now(now) {}
    QDateTime currentDateTime() const override { return m_now; }

private:
    QDateTime m_now;
};
