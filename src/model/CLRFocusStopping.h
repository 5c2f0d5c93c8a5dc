#pragma once

class CLRTask;

// What task operations ask of the focus timer: stop timing a task that is
// about to leave the top of Do. The focus controller implements it.
class CLRFocusStopping
{
public:
    virtual ~CLRFocusStopping() = default;
    virtual void stopIfTop(CLRTask *task) = 0;
};
