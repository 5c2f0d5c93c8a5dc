#pragma once

#include <functional>

// Which alert the end of a phase asks for.
enum CLRFocusAlertType : unsigned {
    CLRFocusAlertTypeBreak = 0,
    CLRFocusAlertTypeFocusAgain = 1,
    CLRFocusAlertTypePlain = 2,
};

// What the user chose in the alert.
enum CLRFocusAlertResult : int {
    CLRFocusAlertResultDismissed = 0,
    CLRFocusAlertResultFocusNow = 1,
    CLRFocusAlertResultSnooze = 2, // with 1, 5 or 15 minutes
    CLRFocusAlertResultRestartRelax = 3,
};

using CLRFocusAlertHandler = std::function<void(CLRFocusAlertResult result, int minutes)>;

// The full-screen alert at the end of a focus or relax phase. It only reports
// the user's choice; the handler, supplied by the timer, acts on it.
class CLRFocusAlertPresenting
{
public:
    virtual ~CLRFocusAlertPresenting() = default;
    // optionalTime: the seconds a break alert counts down; 0 for the others.
    virtual void showFocusRelax(CLRFocusAlertHandler handler, CLRFocusAlertType show,
                                double optionalTime) = 0;
};
