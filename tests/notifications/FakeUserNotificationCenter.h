#pragma once

#include "notifications/CLRUserNotificationCenter.h"

// The schedule in memory; nothing is ever delivered. A notification replaces
// the pending one of its identifier, as the desktop's service does.
class FakeUserNotificationCenter final : public CLRUserNotificationCenter
{
public:
    QList<CLRUserNotification> scheduledNotifications() const override { return scheduled; }
    void removeScheduledNotification(quint64 handle) override
    {
        scheduled.removeIf([handle](const CLRUserNotification &n) { return n.handle == handle; });
    }
    quint64 scheduleNotification(const CLRUserNotification &notification) override
    {
        if (!notification.identifier.isEmpty())
            scheduled.removeIf([&notification](const CLRUserNotification &n) {
                return n.identifier == notification.identifier;
            });
        scheduled.append(notification);
        scheduled.last().handle = ++lastHandle;
        return lastHandle;
    }
    void removeAllDeliveredNotifications() override {}
    QString defaultNotifSoundName() const override { return QStringLiteral("message-new-instant"); }
    void setDelegate(CLRUserNotificationCenterDelegate *) override {}

    // The schedule as the user would see it, without the service's handles.
    QList<CLRUserNotification> withoutHandles() const
    {
        QList<CLRUserNotification> result = scheduled;
        for (CLRUserNotification &n : result)
            n.handle = 0;
        return result;
    }

    QList<CLRUserNotification> scheduled;
    quint64 lastHandle = 0;
};
