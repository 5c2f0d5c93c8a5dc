#pragma once

// The focus and relax notifications of the timed task. The hub asks for them in
// every rebuild and after each change of the focus timer; until the focus part
// is installed nothing is scheduled.
class CLRFocusNotificationScheduling
{
public:
    virtual ~CLRFocusNotificationScheduling() = default;
    // Schedules the phase ends still to come; each replaces its pending notification.
    virtual void scheduleFocus() = 0;
    // After a change of the timer: the pending phase ends make way for those of
    // the timer as it is now (none when it stopped).
    virtual void rescheduleFocus() = 0;
};
