#pragma once

#include "notifications/CLRUserNotificationCenter.h"

#include <functional>

class CLRManagedObjectContext;
class CLRNotificationScheduling;

// What Nivra does when a notification arrives or the user acts on one: the Do
// list is refreshed and the schedule rebuilt. A click on the notification
// brings Nivra's window forward; a snooze button on a task reminder moves its
// task instead and leaves the window as it is.
class CLRNotificationResponder final : public CLRUserNotificationCenterDelegate
{
public:
    // context is the store's main context; isFrontmost tells whether Nivra's
    // main window is visible and active (unknown: taken as yes); bringForward
    // shows the main window, also from the tray.
    CLRNotificationResponder(CLRManagedObjectContext *context, CLRNotificationScheduling &scheduling,
                             std::function<bool()> isFrontmost = {}, std::function<void()> bringForward = {});

    // Never shown over Nivra's own active window; the delivery still follows.
    bool shouldPresentNotification(const CLRUserNotification &notification) override;
    void didDeliverNotification(const CLRUserNotification &notification) override;
    void didActivateNotification(const CLRUserNotification &notification,
                                 const QString &actionIdentifier) override;

private:
    // True when the action moved the reminder's task.
    bool snoozeTask(const CLRUserNotification &notification, const QString &actionIdentifier);
    void refresh();

    CLRManagedObjectContext *m_context;
    CLRNotificationScheduling &m_scheduling;
    std::function<bool()> m_isFrontmost;
    std::function<void()> m_bringForward;
};
