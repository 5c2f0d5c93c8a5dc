#include "platform/linux/LinuxNotificationCenter.h"

#include "sound/CLRSoundController.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "sound/CLRAudioEngine.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>

namespace {
const QString serverService = QStringLiteral("org.freedesktop.Notifications");
const QString serverPath = QStringLiteral("/org/freedesktop/Notifications");
const QString serverInterface = QStringLiteral("org.freedesktop.Notifications");
const QString defaultActionKey = QStringLiteral("default");
// Overdue notifications are found within this long of a wall-clock jump or a
// resume, since a Qt timer runs on the monotonic clock and misses both.
constexpr qint64 maxCheckIntervalMs = 60 * 1000;
} // namespace

LinuxNotificationCenter::LinuxNotificationCenter(const QDBusConnection &bus, const Clock &clock,
                                                 CLRAudioEngine *audio, QObject *parent)
    : QObject(parent), m_bus(bus), m_clock(clock), m_audio(audio),
      m_serverWatcher(serverService, bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LinuxNotificationCenter::deliverDue);
    connect(&m_serverWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { m_shown.clear(); });
    // QtDBus offers only string-based slots for bus signals.
    m_bus.connect(serverService, serverPath, serverInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(serverService, serverPath, serverInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
}

QList<CLRUserNotification> LinuxNotificationCenter::scheduledNotifications() const
{
    return m_scheduled.values();
}

void LinuxNotificationCenter::removeScheduledNotification(quint64 handle)
{
    if (m_scheduled.remove(handle) > 0)
        rearm();
}

quint64 LinuxNotificationCenter::scheduleNotification(const CLRUserNotification &notification)
{
    CLRUserNotification scheduled = notification;
    scheduled.handle = ++m_lastHandle;
    m_scheduled.insert(scheduled.handle, scheduled);
    rearm();
    return scheduled.handle;
}

void LinuxNotificationCenter::removeAllDeliveredNotifications()
{
    if (m_bus.isConnected()) {
        for (auto it = m_shown.cbegin(); it != m_shown.cend(); ++it) {
            QDBusMessage close = QDBusMessage::createMethodCall(serverService, serverPath, serverInterface,
                                                                QStringLiteral("CloseNotification"));
            close << it.key();
            m_bus.send(close);
        }
    }
    m_shown.clear();
}

QString LinuxNotificationCenter::defaultNotifSoundName() const
{
    // The freedesktop sound theme's name, which the desktop plays itself.
    return CLRSoundController::defaultNotifSoundName();
}

void LinuxNotificationCenter::setDelegate(CLRUserNotificationCenterDelegate *delegate)
{
    m_delegate = delegate;
}

void LinuxNotificationCenter::deliverDue()
{
    const QDateTime now = m_clock.currentDateTime();
    // Taken out of the schedule before any delegate runs: the delegate rebuilds
    // the schedule while it is told, and each notification is delivered once.
    QList<CLRUserNotification> due;
    for (auto it = m_scheduled.begin(); it != m_scheduled.end();) {
        if (!it->deliveryDate.isValid() || it->deliveryDate <= now) {
            due.append(*it);
            it = m_scheduled.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const CLRUserNotification &a, const CLRUserNotification &b) {
        return a.deliveryDate < b.deliveryDate;
    });
    for (const CLRUserNotification &notification : due)
        deliver(notification);
    rearm();
}

void LinuxNotificationCenter::deliver(const CLRUserNotification &notification)
{
    if (!m_delegate || m_delegate->shouldPresentNotification(notification)) {
        show(notification);
        if (m_audio && !notification.soundName.isEmpty() && notification.soundName != defaultNotifSoundName())
            m_audio->playEffect(notification.soundName);
    }
    if (m_delegate)
        m_delegate->didDeliverNotification(notification);
}

void LinuxNotificationCenter::show(const CLRUserNotification &notification)
{
    if (!m_bus.isConnected()) {
        reportUnavailable(QStringLiteral("no session bus"));
        return;
    }
    QStringList actions{defaultActionKey, tr("Open")};
    for (const CLRUserNotificationAction &action : notification.additionalActions)
        actions << action.identifier << action.title;
    QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("org.nivra.Nivra")}};
    if (notification.soundName == defaultNotifSoundName())
        hints.insert(QStringLiteral("sound-name"), notification.soundName);
    else // silent, or Nivra plays its own sound
        hints.insert(QStringLiteral("suppress-sound"), true);

    QDBusMessage notify =
        QDBusMessage::createMethodCall(serverService, serverPath, serverInterface, QStringLiteral("Notify"));
    notify << QStringLiteral("Nivra") << uint(0) << QStringLiteral("org.nivra.Nivra") << notification.title
           << notification.informativeText << actions << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notification](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<uint> reply = *call;
                if (reply.isError()) {
                    reportUnavailable(reply.error().message());
                    return;
                }
                m_unavailableLogged = false;
                m_shown.insert(reply.value(), notification);
            });
}

void LinuxNotificationCenter::reportUnavailable(const QString &reason)
{
    if (m_unavailableLogged)
        return;
    m_unavailableLogged = true;
    nivraLog(QStringLiteral("Notifications are not shown: %1").arg(reason));
}

void LinuxNotificationCenter::onActionInvoked(uint id, const QString &actionKey)
{
    const auto it = m_shown.constFind(id);
    if (it == m_shown.cend())
        return; // another application's notification
    const CLRUserNotification notification = *it;
    const bool offered =
        actionKey == defaultActionKey ||
        std::any_of(notification.additionalActions.cbegin(), notification.additionalActions.cend(),
                    [&](const CLRUserNotificationAction &action) { return action.identifier == actionKey; });
    if (offered && m_delegate)
        m_delegate->didActivateNotification(notification,
                                            actionKey == defaultActionKey ? QString() : actionKey);
}

void LinuxNotificationCenter::onNotificationClosed(uint id, uint /*reason*/)
{
    m_shown.remove(id);
}

void LinuxNotificationCenter::rearm()
{
    if (m_scheduled.isEmpty()) {
        m_timer.stop();
        return;
    }
    const QDateTime now = m_clock.currentDateTime();
    qint64 wait = maxCheckIntervalMs;
    for (const CLRUserNotification &notification : std::as_const(m_scheduled))
        wait =
            std::min(wait, notification.deliveryDate.isValid() ? now.msecsTo(notification.deliveryDate) : 0);
    m_timer.start(std::chrono::milliseconds(std::max<qint64>(wait, 0)));
}
