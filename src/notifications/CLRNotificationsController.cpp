#include "notifications/CLRNotificationsController.h"

#include "notifications/CLRFocusNotificationScheduling.h"
#include "notifications/CLRUserNotificationCenter.h"

CLRNotificationsController::CLRNotificationsController(CLRUserNotificationCenter *center,
                                                       CLRManagedObjectContext *context,
                                                       CLRNotificationSounds &sounds)
    : m_center(center), m_context(context), m_raportController(context), m_taskNotifications(center, sounds),
      m_raportsNotifications(center, sounds, m_raportController)
{
}

void CLRNotificationsController::rescheduleAll()
{
    if (!canSchedule())
        return;
    for (const CLRUserNotification &notification : m_center->scheduledNotifications())
        m_center->removeScheduledNotification(notification.handle);
    m_taskNotifications.scheduleAllTasks(m_context);
    if (m_focus)
        m_focus->scheduleFocus(m_context);
    m_raportsNotifications.scheduleRaports();
}

void CLRNotificationsController::askForPermissionsAndRescheduleAll()
{
    rescheduleAll();
}

void CLRNotificationsController::rescheduleFocus()
{
    if (canSchedule() && m_focus)
        m_focus->rescheduleFocus(m_context);
}
