#pragma once

// What the focus timer is doing, as the dashboards and the status line observe it.
// It lives in memory only: after a launch it is idle until the timer resumes or starts.
enum CLRFocusState : unsigned {
    CLRFocusStateIdle = 0,
    CLRFocusStateFocusing = 1,
    CLRFocusStateRelaxing = 2,
    CLRFocusStatePaused = 3,           // stopped by the user; the phase's elapsed time is on the task
    CLRFocusStateFocusDone = 4,        // the break started by itself and runs
    CLRFocusStateRelaxDone = 5,        // stopped; the focus phase is current again at 0
    CLRFocusStateFocusDoneNoRelax = 6, // stopped; a task without a break is back at the start of its focus
};
