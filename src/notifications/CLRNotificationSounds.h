#pragma once

#include <QString>

// The themed sound files that notifications name. The sound cue catalogue
// implements it, so the theme rule stays in one place.
class CLRNotificationSounds
{
public:
    virtual ~CLRNotificationSounds() = default;
    virtual QString notifSoundName() = 0;
    virtual QString raportSoundName() = 0;
    virtual QString focusSoundName() = 0;
    virtual QString relaxSoundName() = 0;

    // The desktop's own sound for notifications (a freedesktop sound-theme name).
    static QString defaultNotifSoundName() { return QStringLiteral("message-new-instant"); }
};
