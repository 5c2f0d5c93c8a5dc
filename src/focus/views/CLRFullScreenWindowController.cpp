/*
 * The window exists before any subclass member is built, so a subclass can parent its panel to
 * window() in its initializer list.
 */
#include "focus/views/CLRFullScreenWindowController.h"

CLRFullScreenWindowController::CLRFullScreenWindowController()
    : m_window(std::make_unique<CLRFullScreenWindow>())
{
}

CLRFullScreenWindowController::~CLRFullScreenWindowController() = default;

void CLRFullScreenWindowController::show()
{
    m_window->present();
}
