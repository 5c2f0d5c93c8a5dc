#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// An extra button of a notification ("a": "Snooze 15min", "b": "Snooze 2h").
struct CLRUserNotificationAction
{
    QString identifier;
    QString title;
    bool operator==(const CLRUserNotificationAction &) const = default;
};

// What the user sees and when. Texts are fixed when it is scheduled; the
// schedule is rebuilt rather than edited.
struct CLRUserNotification
{
    // Names the event announced ("focus-done", a task's reminder): scheduling a
    // notification replaces the pending one of the same identifier, so one event
    // is announced once however often the schedule is rebuilt.
    QString identifier;
    QString title;
    QString informativeText;
    QString soundName; // empty: silent
    QDateTime deliveryDate;
    bool hasActionButton = false;
    QList<CLRUserNotificationAction> additionalActions;
    // The task a reminder is about (its uniqueIdentifier), so its snooze actions
    // can act on it; empty for every other notification.
    QString taskIdentifier;
    // The service's handle of a scheduled notification; 0 until scheduled.
    quint64 handle = 0;

    bool operator==(const CLRUserNotification &) const = default;
};
