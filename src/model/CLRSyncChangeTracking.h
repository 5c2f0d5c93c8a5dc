#pragma once

// The sync controller's flag that a merge brought changes the Do list has not
// shown yet. The sync controller implements it.
class CLRSyncChangeTracking
{
public:
    virtual ~CLRSyncChangeTracking() = default;
    virtual bool wereChanges() const = 0;
    virtual void setWereChanges(bool changes) = 0;
};
