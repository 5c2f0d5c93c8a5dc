#pragma once

class CLRManagedObjectContext;

// The focus and relax notifications of the timed Do top task. The hub asks for
// them in every rebuild and after each change of the focus timer; until the
// focus part is installed nothing is scheduled.
class CLRFocusNotificationScheduling
{
public:
    virtual ~CLRFocusNotificationScheduling() = default;
    // Adds the notifications that apply; never removes earlier ones.
    virtual void scheduleFocus(CLRManagedObjectContext *context) = 0;
    // After a change of the timer: the same, without a rebuild around it.
    virtual void rescheduleFocus(CLRManagedObjectContext *context) { scheduleFocus(context); }
};
