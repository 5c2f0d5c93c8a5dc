/*
 * Answers each notification kind with a fixed sound file name of the default theme, so tests can
 * check which sound a scheduled notification carries.
 */
#pragma once

#include "notifications/CLRNotificationSounds.h"

// The sound names of the default theme.
class FakeNotificationSounds final : public CLRNotificationSounds
{
public:
    QString notifSoundName() override { return QStringLiteral("Default-Notif.caf"); }
    QString raportSoundName() override { return QStringLiteral("Default-Raport.caf"); }
    QString focusSoundName() override { return QStringLiteral("Default-Focus.caf"); }
    QString relaxSoundName() override { return QStringLiteral("Default-Relax.caf"); }
};
