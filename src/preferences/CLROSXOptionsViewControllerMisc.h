#pragma once

#include "preferences/CLRPreferencePane.h"

class CLRLaunchAtLoginController;
class QCheckBox;

// List behaviour, the user's name and launch at login. Hiding the tasks that are
// not due today takes a restart: leaving the pane after changing it offers to quit.
class CLROSXOptionsViewControllerMisc : public CLRPreferencePane
{
    Q_OBJECT
public:
    // Applies the stored launch-at-login choice to the autostart entry once.
    explicit CLROSXOptionsViewControllerMisc(CLROptionsController &options, QWidget *parent = nullptr);

    void paneWillDisappear() override;

signals:
    // The user chose to quit now.
    void quitRequested();

private:
    // The entry was changed elsewhere (by hand, another program): the switch and the setting follow it.
    void launchAtLoginChanged();

    CLRLaunchAtLoginController *m_launchAtLogin;
    QCheckBox *m_launchAtLoginSwitch = nullptr;
    int m_prevHideValue;
};
