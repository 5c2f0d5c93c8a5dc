/*
 * Rebuilds the whole notification schedule and keeps it current as time passes. rescheduleAll
 * clears every pending notification from the center. The task, focus and report schedulers then
 * add theirs up to a horizon that the task scheduler gives. A single-shot timer looks at the wall
 * clock at most a minute apart, and rebuilds once the horizon has passed.
 */
#include "notifications/CLRNotificationsController.h"

#include "base/Clock.h"
#include "notifications/CLRFocusNotificationScheduling.h"
#include "notifications/CLRUserNotificationCenter.h"

#include <algorithm>

namespace {
// A timer runs on the monotonic clock, which stands still in a suspend and
// ignores clock changes: the wall clock is looked at this often.
constexpr qint64 horizonCheckIntervalMs = 60 * 1000;
} // namespace

CLRNotificationsController::CLRNotificationsController(CLRUserNotificationCenter *center,
                                                       CLRManagedObjectContext *context,
                                                       CLRNotificationSounds &sounds,
                                                       CLROptionsController &options,
                                                       const CLRTimeController &time)
    : m_center(center), m_context(context), m_raportController(context),
      m_taskNotifications(center, sounds, options, time),
      m_raportsNotifications(center, sounds, m_raportController, options, time)
{
    // Each firing either rebuilds or arms the timer again through watchHorizon, so one shot at a
    // time is enough.
    m_horizonTimer.setSingleShot(true);
    m_horizonTimer.callOnTimeout([this] { rebuildIfPastHorizon(); });
}

void CLRNotificationsController::rescheduleAll()
{
    if (!canSchedule())
        return;
    // Removal goes by handle and covers every kind, focus and reports included, so nothing from
    // the previous build survives.
    for (const CLRUserNotification &notification : m_center->scheduledNotifications())
        m_center->removeScheduledNotification(notification.handle);
    m_horizon = m_taskNotifications.horizon(Clock::now());
    m_taskNotifications.scheduleAllTasks(m_context, m_horizon);
    if (m_focus)
        m_focus->scheduleFocus();
    m_raportsNotifications.scheduleRaports();
    watchHorizon();
}

void CLRNotificationsController::rebuildIfPastHorizon()
{
    if (m_horizon.isValid() && Clock::now() >= m_horizon)
        rescheduleAll();
    else
        watchHorizon();
}

void CLRNotificationsController::watchHorizon()
{
    if (!m_horizon.isValid())
        return;
    // The wait is the time left until the horizon, clamped to between zero and one minute: 3
    // minutes away waits 60000 ms, and a passed horizon fires at once.
    m_horizonTimer.start(std::chrono::milliseconds(
        std::clamp<qint64>(Clock::now().msecsTo(m_horizon), 0, horizonCheckIntervalMs)));
}

void CLRNotificationsController::askForPermissionsAndRescheduleAll()
{
    rescheduleAll();
}

void CLRNotificationsController::rescheduleFocus()
{
    if (canSchedule() && m_focus)
        m_focus->rescheduleFocus();
}
