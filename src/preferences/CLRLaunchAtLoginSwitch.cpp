/*
 * A check box bound both to the launchAtLogin setting and to the real autostart entry, through a
 * CLRLaunchAtLoginController of its own. When the user toggles it, both are written. When the
 * entry changes elsewhere, both follow without the entry being written back.
 */
#include "preferences/CLRLaunchAtLoginSwitch.h"

#include "preferences/CLRLaunchAtLoginController.h"
#include "settings/CLROptionsController.h"

CLRLaunchAtLoginSwitch::CLRLaunchAtLoginSwitch(CLROptionsController &options, QWidget *parent)
    : QCheckBox(tr("Start Nivra when you log in"), parent), m_options(options),
      m_entry(new CLRLaunchAtLoginController(QString(), this))
{
    setObjectName(QStringLiteral("launchAtLogin"));
    setChecked(m_entry->launchAtLogin());
    // The setting first, then the entry; the controller's change signal then reaches entryChanged,
    // which finds the box already matching.
    connect(this, &QCheckBox::toggled, this, [this](bool launch) {
        m_options.setLaunchAtLogin(launch);
        m_entry->setLaunchAtLogin(launch);
    });
    connect(m_entry, &CLRLaunchAtLoginController::launchAtLoginChanged, this,
            &CLRLaunchAtLoginSwitch::entryChanged);
}

void CLRLaunchAtLoginSwitch::entryChanged()
{
    const bool present = m_entry->launchAtLogin();
    if (present == isChecked())
        return;
    // The entry is as it really is: the switch and the setting follow it without touching it again.
    const QSignalBlocker blocker(this);
    setChecked(present);
    m_options.setLaunchAtLogin(present);
}
