#pragma once

#include <sys/resource.h>

// Caps the stack for as long as it lives: the main thread's own growth and the
// stack of every process started meanwhile. Code that recurses once per level
// of a deep tree then crashes at a depth a test can afford to build.
class StackLimit
{
public:
    explicit StackLimit(rlim_t bytes);
    ~StackLimit();
    StackLimit(const StackLimit &) = delete;
    StackLimit &operator=(const StackLimit &) = delete;

    // Small enough that a recursion over a thousand levels overflows it.
    static constexpr rlim_t small = 256 * 1024;

private:
    rlimit m_before{};
};
