/*
 * Builds the notification hub over a silent audio engine and an unconnected Linux center. It
 * switches hourly notifications on and restores them afterwards.
 */
#include "NotificationRig.h"

#include "base/Clock.h"
#include "model/CLRCoreDataController.h"
#include "settings/CLROptionsController.h"
#include "time/CLRTimeController.h"

#include <QDBusConnection>

// Members initialise in declaration order, so the audio engine, sounds and center exist before the
// hub that takes them. The old hour setting is read before the body changes it.
NotificationRig::NotificationRig(CLRCoreDataController &store, Wiring wiring)
    : m_hourNotificationsBefore(CLROptionsController::sharedController()->hourNotifications()),
      m_sounds(*CLROptionsController::sharedController(), m_audio),
      m_center(QDBusConnection(QStringLiteral("none")), Clock::shared(), &m_audio),
      m_hub(&m_center, store.managedObjectContext(), m_sounds, *CLROptionsController::sharedController(),
            *CLRTimeController::sharedController()),
      m_store(store), m_wiring(wiring)
{
    CLROptionsController::sharedController()->setHourNotifications(true);
    if (m_wiring == Wiring::TaskOperations)
        m_store.collaborators().notifications = &m_hub;
}

NotificationRig::~NotificationRig()
{
    // Unhooked before m_hub is destroyed, so task operations no longer reach it.
    if (m_wiring == Wiring::TaskOperations)
        m_store.collaborators().notifications = nullptr;
    // The setting lives in the bench's own settings file; later benchmarks find it as it was.
    CLROptionsController::sharedController()->setHourNotifications(m_hourNotificationsBefore);
}
