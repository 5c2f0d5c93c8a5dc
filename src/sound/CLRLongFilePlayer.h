#pragma once

// One longer sound (a spoken congratulation), played once; it stops when destroyed.
class CLRLongFilePlayer
{
public:
    virtual ~CLRLongFilePlayer() = default;
    virtual void play() = 0;
};
