#pragma once

#include "notifications/CLRUserNotificationCenter.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QTimer>

#include <map>

class CLRAudioEngine;
class Clock;

// Holds Nivra's notification schedule and shows each notification at its date
// through the desktop's notification server (org.freedesktop.Notifications).
// Without a bus or a server the schedule and the delegate keep working; only
// the popup is missing, which is logged once.
class LinuxNotificationCenter final : public QObject, public CLRUserNotificationCenter
{
    Q_OBJECT

public:
    // audio plays sounds of Nivra's own set at delivery; null: those stay silent.
    LinuxNotificationCenter(const QDBusConnection &bus, const Clock &clock, CLRAudioEngine *audio,
                            QObject *parent = nullptr);

    QList<CLRUserNotification> scheduledNotifications() const override;
    void removeScheduledNotification(quint64 handle) override;
    quint64 scheduleNotification(const CLRUserNotification &notification) override;
    void removeAllDeliveredNotifications() override;
    QString defaultNotifSoundName() const override;
    void setDelegate(CLRUserNotificationCenterDelegate *delegate) override;

    // Delivers every notification whose date has come, oldest first, each once.
    // The timer calls it; tests call it after moving the clock.
    void deliverDue();

private Q_SLOTS:
    // Reached through QtDBus, which filters on the sender: only the current
    // owner of the server's name gets here.
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    void deliver(const CLRUserNotification &notification);
    void show(const CLRUserNotification &notification);
    void reportUnavailable(const QString &reason);
    void rearm();
    static qint64 dueKey(const CLRUserNotification &notification);
    bool isDue(const CLRUserNotification &notification) const;
    void forget(quint64 handle);

    QDBusConnection m_bus;
    const Clock &m_clock;
    CLRAudioEngine *m_audio;
    CLRUserNotificationCenterDelegate *m_delegate = nullptr;
    QMap<quint64, CLRUserNotification> m_scheduled;
    // The same entries by due time (ms since the epoch), so the next one is found
    // at once however long the schedule is.
    std::multimap<qint64, quint64> m_dueOrder;
    // The pending entries that name their event, by identifier.
    QHash<QString, quint64> m_byIdentifier;
    quint64 m_lastHandle = 0;
    // Shown by the server and not closed yet, by the server's id.
    QHash<uint, CLRUserNotification> m_shown;
    // A restarted server numbers afresh, so ids of the old one must not match.
    QDBusServiceWatcher m_serverWatcher;
    QTimer m_timer;
    qint64 m_armedFor = 0; // the due time the timer was last set for
    bool m_unavailableLogged = false;
};
