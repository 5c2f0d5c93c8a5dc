#pragma once

// The scheduling choices a task can be given; 0 and anything above
// CLRSnoozeSomeday mean no choice.
enum CLRSnoozeType : unsigned {
    CLRSnoozeNone = 0,
    CLRSnoozeDoNow = 1,
    CLRSnoozeVerySoon = 2,
    CLRSnoozeInOneHour = 3,
    CLRSnoozeLaterToday = 4,
    CLRSnoozeAfternoon = 5,
    CLRSnoozeEvening = 6,
    CLRSnoozeTomorrow = 7,
    CLRSnoozeLaterThisWeekend = 8,
    CLRSnoozeLaterThisWeek = 9,
    CLRSnoozeWeekend = 10,
    CLRSnoozeNextWeek = 11,
    CLRSnoozeNextMonth = 12,
    CLRSnoozeSomeday = 13,
};
