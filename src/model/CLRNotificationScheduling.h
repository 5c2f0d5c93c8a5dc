#pragma once

// What the rest of the system asks of the notification hub: rebuild the whole
// schedule from the store. The hub implements it; until it is installed the
// calls do nothing.
class CLRNotificationScheduling
{
public:
    virtual ~CLRNotificationScheduling() = default;
    virtual void rescheduleAll() = 0;
    virtual void askForPermissionsAndRescheduleAll() = 0;
};
