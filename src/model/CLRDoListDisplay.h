#pragma once

// The Do tab's outline, reloaded when a sync merge changed what it shows.
class CLRDoListDisplay
{
public:
    virtual ~CLRDoListDisplay() = default;
    virtual void showData() = 0;
};
