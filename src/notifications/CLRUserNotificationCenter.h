#pragma once

#include "notifications/CLRUserNotification.h"

// Told what happens to delivered notifications.
class CLRUserNotificationCenterDelegate
{
public:
    virtual ~CLRUserNotificationCenterDelegate() = default;
    // Whether to show a notification while Nivra's main window is active.
    virtual bool shouldPresentNotification(const CLRUserNotification &notification) = 0;
    virtual void didDeliverNotification(const CLRUserNotification &notification) = 0;
    // actionIdentifier: empty for a click on the notification itself, else "a" or "b".
    virtual void didActivateNotification(const CLRUserNotification &notification, const QString &actionIdentifier) = 0;
};

// The desktop's local notification service: holds the schedule and delivers
// each notification at its date. The Linux adapter delivers through the
// freedesktop notification server; tests use a double.
//
// A notification whose date has come is being delivered: removing it no longer
// stops it, so a rebuild that runs just before its delivery loses nothing.
class CLRUserNotificationCenter
{
public:
    virtual ~CLRUserNotificationCenter() = default;
    // Scheduled and not yet delivered, each with its handle.
    virtual QList<CLRUserNotification> scheduledNotifications() const = 0;
    virtual void removeScheduledNotification(quint64 handle) = 0;
    // Returns the handle of the scheduled notification. A pending notification
    // with the same non-empty identifier is replaced.
    virtual quint64 scheduleNotification(const CLRUserNotification &notification) = 0;
    virtual void removeAllDeliveredNotifications() = 0;
    // The desktop's own notification sound, as a sound name.
    virtual QString defaultNotifSoundName() const = 0;
    virtual void setDelegate(CLRUserNotificationCenterDelegate *delegate) = 0;
};
