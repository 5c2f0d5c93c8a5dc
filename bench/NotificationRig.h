#pragma once

#include "notifications/CLRNotificationsController.h"
#include "platform/linux/LinuxNotificationCenter.h"
#include "sound/CLRSilentAudioEngine.h"
#include "sound/CLRSoundController.h"

class CLRCoreDataController;

// The notification hub as start-up wires it, over the real Linux center on a
// bus that is not connected: the schedule is built in full, nothing is shown.
// Hourly notifications are on while the rig lives, as the heaviest schedule.
class NotificationRig
{
public:
    enum class Wiring { HubOnly, TaskOperations };

    // TaskOperations also installs the hub for the task operations, which then
    // rebuild the schedule after each change, on the store's main context.
    NotificationRig(CLRCoreDataController &store, Wiring wiring);
    ~NotificationRig();
    NotificationRig(const NotificationRig &) = delete;
    NotificationRig &operator=(const NotificationRig &) = delete;

    CLRNotificationsController &hub() { return m_hub; }
    qsizetype scheduledCount() const { return m_center.scheduledNotifications().size(); }

private:
    bool m_hourNotificationsBefore;
    CLRSilentAudioEngine m_audio;
    CLRSoundController m_sounds;
    LinuxNotificationCenter m_center;
    CLRNotificationsController m_hub;
    CLRCoreDataController &m_store;
    Wiring m_wiring;
};
