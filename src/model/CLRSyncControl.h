#pragma once

// What settings and the store ask of the sync controller. The sync controller
// implements it; until it is installed the calls do nothing.
class CLRSyncControl
{
public:
    virtual ~CLRSyncControl() = default;
    virtual void optIn() = 0;
    virtual void optOut() = 0;
    // Called once the store has opened, before it is marked ready.
    virtual void setup() = 0;
};
