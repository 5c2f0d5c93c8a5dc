/*
 * Pairs the alert panel with a full-screen window: the panel is made a child of the window and
 * installed as its content, and each alert presents the window before handing the alert on.
 */
#include "focus/views/CLRFocusTimerFullScreenWindowController.h"

#include "focus/views/CLRFocusTimerViewController.h"

#include <QCoreApplication>

CLRFocusTimerFullScreenWindowController::CLRFocusTimerFullScreenWindowController(
    CLRSoundController &sounds, const CLRColorsController &colors)
    : m_panel(new CLRFocusTimerViewController(sounds, colors, window()))
{
    window()->setWindowTitle(QCoreApplication::translate("CLRFocusTimerFullScreenWindowController", "Focus"));
    window()->setContent(m_panel);
}

void CLRFocusTimerFullScreenWindowController::showFocusRelax(CLRFocusAlertHandler handler,
                                                             CLRFocusAlertType show, double optionalTime)
{
    // The parameter named show hides the inherited method, so the call needs this->.
    this->show();
    m_panel->showAlert(std::move(handler), show, optionalTime);
}
