/*
 * Lowers the soft stack limit while alive, never above the hard limit, and restores the saved
 * limits on destruction.
 */
#include "StackLimit.h"

#include <algorithm>

StackLimit::StackLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_STACK, &m_before);
    rlimit capped = m_before;
    capped.rlim_cur = std::min(bytes, m_before.rlim_max);
    setrlimit(RLIMIT_STACK, &capped);
}

StackLimit::~StackLimit()
{
    setrlimit(RLIMIT_STACK, &m_before);
}
