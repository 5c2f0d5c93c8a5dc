/*
 * Builds the breathing panel as a child of the base class's window and installs it as the window's
 * content; showDestress presents the window first, then starts the exercise.
 */
#include "focus/views/CLRDestressFullScreenWindowController.h"

#include "focus/views/CLROSXDestressViewController.h"

#include <QCoreApplication>

CLRDestressFullScreenWindowController::CLRDestressFullScreenWindowController(CLRSoundController &sounds)
    : m_panel(new CLROSXDestressViewController(sounds, window()))
{
    window()->setWindowTitle(
        QCoreApplication::translate("CLRDestressFullScreenWindowController", "Destress"));
    window()->setContent(m_panel);
}

void CLRDestressFullScreenWindowController::showDestress(std::function<void()> returnBlock, double duration)
{
    show();
    m_panel->showDestress(std::move(returnBlock), duration);
}
