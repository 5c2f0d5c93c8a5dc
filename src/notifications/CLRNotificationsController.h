#pragma once

#include "model/CLRNotificationScheduling.h"
#include "notifications/CLRRaportController.h"
#include "notifications/CLRRaportsNotificationsController.h"
#include "notifications/CLRTaskNotificationsController.h"

#include <QDateTime>
#include <QTimer>

class CLRFocusNotificationScheduling;
class CLRManagedObjectContext;
class CLRNotificationSounds;
class CLROptionsController;
class CLRTimeController;
class CLRUserNotificationCenter;

// The one entry point to the notification schedule. The schedule is never
// patched: every change that matters throws it all away and rebuilds it from
// the store, so the desktop's list of scheduled notifications is the only record.
// A change of the focus timer rebuilds the focus part alone.
class CLRNotificationsController final : public CLRNotificationScheduling
{
public:
    // center may be null (no notification service, as in the command line
    // front end): nothing is scheduled then. context is the store's main context;
    // the settings turn the kinds of notification on and off, time places them in the user's day.
    CLRNotificationsController(CLRUserNotificationCenter *center, CLRManagedObjectContext *context,
                               CLRNotificationSounds &sounds, CLROptionsController &options,
                               const CLRTimeController &time);

    // The focus and relax notifications; none until installed.
    void setFocusNotifications(CLRFocusNotificationScheduling *focus) { m_focus = focus; }

    bool canSchedule() const { return m_center != nullptr; }
    void rescheduleAll() override;
    // No permission to ask for on the desktop: the same as rescheduleAll().
    void askForPermissionsAndRescheduleAll() override;
    // Replaces the pending focus and relax notifications after a change of the
    // focus timer: one notification per phase end, none once the timer stopped.
    void rescheduleFocus();
    // Reminders beyond the horizon are not held yet: the schedule is rebuilt
    // once the clock reaches it. Called by a timer that looks at the wall clock
    // at least every minute, so a suspend or a clock change is noticed too.
    void rebuildIfPastHorizon();
    QDateTime horizon() const { return m_horizon; }

private:
    void watchHorizon();

    CLRUserNotificationCenter *m_center;
    CLRManagedObjectContext *m_context;
    CLRFocusNotificationScheduling *m_focus = nullptr;
    CLRRaportController m_raportController;
    CLRTaskNotificationsController m_taskNotifications;
    CLRRaportsNotificationsController m_raportsNotifications;
    QDateTime m_horizon;
    QTimer m_horizonTimer;
};
