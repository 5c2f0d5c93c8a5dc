#pragma once

#include "notifications/CLRFocusNotificationScheduling.h"

#include <QDateTime>

class CLRNotificationSounds;
class CLRUserNotificationCenter;

// Announces the ends of the focus and relax phases of the running timer, so
// the user hears of them with Nivra in the background.
class CLRFocusRelaxNotificationsController final : public CLRFocusNotificationScheduling
{
public:
    CLRFocusRelaxNotificationsController(CLRUserNotificationCenter &center, CLRNotificationSounds &sounds);

    void scheduleFocus(CLRManagedObjectContext *context) override;
    // One notification at the date: the end of the focus phase when isFocus, else of the break.
    void scheduleFocusTimer(const QDateTime &date, bool isFocus);

private:
    CLRUserNotificationCenter &m_center;
    CLRNotificationSounds &m_sounds;
};
