#pragma once

#include "focus/views/CLRFullScreenWindowController.h"

#include <functional>

class CLROSXDestressViewController;
class CLRSoundController;

// The full-screen window of the breathing exercise, opened by the destress commands.
class CLRDestressFullScreenWindowController final : public CLRFullScreenWindowController
{
public:
    explicit CLRDestressFullScreenWindowController(CLRSoundController &sounds);

    // returnBlock may be empty; duration in seconds, counted from the end of the countdown.
    void showDestress(std::function<void()> returnBlock, double duration);
    CLROSXDestressViewController *panel() const { return m_panel; }

private:
    CLROSXDestressViewController *m_panel;
};
