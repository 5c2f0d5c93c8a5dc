#pragma once

#include <QCheckBox>

class CLRLaunchAtLoginController;
class CLROptionsController;

// "Start Nivra when you log in": shows whether the autostart entry is in effect,
// and writes or removes it only when the user flips it. A change of the entry
// made elsewhere moves the switch. The launchAtLogin setting mirrors the entry.
class CLRLaunchAtLoginSwitch : public QCheckBox
{
    Q_OBJECT
public:
    explicit CLRLaunchAtLoginSwitch(CLROptionsController &options, QWidget *parent = nullptr);

private:
    void entryChanged();

    CLROptionsController &m_options;
    CLRLaunchAtLoginController *m_entry;
};
