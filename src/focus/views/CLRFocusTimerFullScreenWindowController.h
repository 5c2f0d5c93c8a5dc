/*
 * Declares the controller that answers the focus timer's alert requests by showing its panel over
 * the screens.
 */
#pragma once

#include "focus/CLRFocusAlertPresenting.h"
#include "focus/views/CLRFullScreenWindowController.h"

class CLRColorsController;
class CLRFocusTimerViewController;
class CLRSoundController;

// The full-screen window of the end-of-phase alert; the focus timer raises it
// through CLRFocusAlertPresenting.
class CLRFocusTimerFullScreenWindowController final : public CLRFullScreenWindowController,
                                                      public CLRFocusAlertPresenting
{
public:
    CLRFocusTimerFullScreenWindowController(CLRSoundController &sounds, const CLRColorsController &colors);

    // show names the kind of alert; optionalTime goes to the panel unchanged as the alert's time.
    void showFocusRelax(CLRFocusAlertHandler handler, CLRFocusAlertType show, double optionalTime) override;
    CLRFocusTimerViewController *panel() const { return m_panel; }

private:
    // Owned by window() as a Qt child, so it lives as long as the window does.
    CLRFocusTimerViewController *m_panel;
};
