#pragma once

// Takes open reminders over as Do tasks (the Reminders pane runs it when the
// user turns the import on). The reminders import implements it.
class CLRRemindersImporting
{
public:
    virtual ~CLRRemindersImporting() = default;
    virtual void catchSiriReminders() = 0;
};
