#pragma once

#include "focus/views/CLRFullScreenWindow.h"

#include <memory>

// Owns one full-screen window and the panel it holds (which the subclass makes
// as a child of window() and hands to setContent()). The application makes
// one for the focus alert and one for the breathing exercise at launch and
// keeps them for its whole life.
class CLRFullScreenWindowController
{
public:
    CLRFullScreenWindowController();
    virtual ~CLRFullScreenWindowController();
    CLRFullScreenWindowController(const CLRFullScreenWindowController &) = delete;
    CLRFullScreenWindowController &operator=(const CLRFullScreenWindowController &) = delete;

    // Brings the window to the front over the screens.
    void show();
    CLRFullScreenWindow *window() const { return m_window.get(); }
    QWidget *viewController() const { return m_window->content(); }

private:
    std::unique_ptr<CLRFullScreenWindow> m_window;
};
