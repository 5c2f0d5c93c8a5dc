#pragma once

#include "notifications/CLRUserNotification.h"

#include <optional>

// The two snooze buttons of task reminders, hourly and focus notifications.
// One table gives both their titles and what they do on a task reminder.
class CLRNotificationActions
{
public:
    static QList<CLRUserNotificationAction> snoozeActions();
    // Seconds from now that an action snoozes a task by; none for anything else.
    static std::optional<qint64> snoozeSeconds(const QString &actionIdentifier);
};
