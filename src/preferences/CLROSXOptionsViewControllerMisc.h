#pragma once

#include "preferences/CLRPreferencePane.h"

// List behaviour, the user's name and launch at login. Hiding the tasks that are
// not due today takes a restart: leaving the pane after changing it offers to quit.
class CLROSXOptionsViewControllerMisc : public CLRPreferencePane
{
    Q_OBJECT
public:
    // Opening the pane changes nothing (CLRLaunchAtLoginSwitch writes only when flipped).
    explicit CLROSXOptionsViewControllerMisc(CLROptionsController &options, QWidget *parent = nullptr);

    void paneWillDisappear() override;

signals:
    // The user chose to quit now.
    void quitRequested();

private:
    int m_prevHideValue;
};
