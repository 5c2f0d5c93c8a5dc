/*
 * Schedules notifications locally and shows them through the freedesktop notification server over
 * D-Bus. Pending notifications are held in three structures kept in step: m_scheduled by handle,
 * m_byIdentifier from identifier to handle, and m_dueOrder, a multimap from due time in
 * milliseconds to handle. Each schedule change ends in rearm, which sets a single timer for the
 * earliest entry. On firing, deliverDue takes out the due ones, shows them unless the delegate
 * declines, and reports each to the delegate. Shown ones are kept in m_shown under the server's
 * id, so clicks reported by the server can reach the delegate.
 */
#include "platform/linux/LinuxNotificationCenter.h"

#include <limits>

#include "base/Clock.h"
#include "base/Log.h"
#include "notifications/CLRNotificationSounds.h"
#include "sound/CLRAudioEngine.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>

namespace {
const QString serverService = QStringLiteral("org.freedesktop.Notifications");
const QString serverPath = QStringLiteral("/org/freedesktop/Notifications");
const QString serverInterface = QStringLiteral("org.freedesktop.Notifications");
// This is the key the server reports for a click on the notification itself; it is paired with the
// "Open" title and passed to the delegate as an empty identifier.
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
    // A coarse timer may fire seconds late: the focus timer would end its phase first.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LinuxNotificationCenter::deliverDue);
    // Ids belong to one server instance, so when the service's owner changes, the shown map is
    // dropped.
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

// A date at epoch 1000 ms keys as 1000. An invalid date keys as the smallest qint64, so it sorts
// first and isDue holds at once.
qint64 LinuxNotificationCenter::dueKey(const CLRUserNotification &notification)
{
    // No date: due at once.
    return notification.deliveryDate.isValid() ? notification.deliveryDate.toMSecsSinceEpoch()
                                               : std::numeric_limits<qint64>::min();
}

bool LinuxNotificationCenter::isDue(const CLRUserNotification &notification) const
{
    return dueKey(notification) <= m_clock.currentDateTime().toMSecsSinceEpoch();
}

void LinuxNotificationCenter::forget(quint64 handle)
{
    // An unknown handle is ignored, and scheduleNotification relies on this when no pending
    // notification has the identifier.
    const auto found = m_scheduled.constFind(handle);
    if (found == m_scheduled.constEnd())
        return;
    if (!found->identifier.isEmpty())
        m_byIdentifier.remove(found->identifier);
    // Several notifications can share a due time, so only the entry with this handle is erased
    // from that range.
    auto [first, last] = m_dueOrder.equal_range(dueKey(*found));
    for (auto it = first; it != last; ++it) {
        if (it->second == handle) {
            m_dueOrder.erase(it);
            break;
        }
    }
    m_scheduled.erase(found);
}

void LinuxNotificationCenter::removeScheduledNotification(quint64 handle)
{
    const auto found = m_scheduled.constFind(handle);
    // Its date has come and the timer is about to show it: the event happened.
    if (found == m_scheduled.constEnd() || isDue(*found))
        return;
    forget(handle);
    rearm();
}

quint64 LinuxNotificationCenter::scheduleNotification(const CLRUserNotification &notification)
{
    // A replacement drops the old entry first and gets a fresh handle, so the handle changes every
    // time a notification is replaced.
    if (!notification.identifier.isEmpty())
        forget(m_byIdentifier.value(notification.identifier));
    CLRUserNotification scheduled = notification;
    scheduled.handle = ++m_lastHandle;
    m_scheduled.insert(scheduled.handle, scheduled);
    if (!scheduled.identifier.isEmpty())
        m_byIdentifier.insert(scheduled.identifier, scheduled.handle);
    m_dueOrder.emplace(dueKey(scheduled), scheduled.handle);
    rearm();
    return scheduled.handle;
}

void LinuxNotificationCenter::removeAllDeliveredNotifications()
{
    if (m_bus.isConnected()) {
        // Asks the server to close each notification shown from here; the map is cleared even when
        // there is no bus.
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
    return CLRNotificationSounds::defaultNotifSoundName();
}

void LinuxNotificationCenter::setDelegate(CLRUserNotificationCenterDelegate *delegate)
{
    m_delegate = delegate;
}

void LinuxNotificationCenter::deliverDue()
{
    const qint64 now = m_clock.currentDateTime().toMSecsSinceEpoch();
    // Taken out of the schedule before any delegate runs: the delegate rebuilds
    // the schedule while it is told, and each notification is delivered once.
    // The date order keeps them oldest first.
    QList<CLRUserNotification> due;
    // Entries come off the front of the time-ordered multimap until the first one that is still in
    // the future.
    while (!m_dueOrder.empty() && m_dueOrder.begin()->first <= now) {
        const quint64 handle = m_dueOrder.begin()->second;
        m_dueOrder.erase(m_dueOrder.begin());
        due.append(m_scheduled.take(handle));
        if (!due.last().identifier.isEmpty())
            m_byIdentifier.remove(due.last().identifier);
    }
    for (const CLRUserNotification &notification : due)
        deliver(notification);
    // Delivery may have rebuilt the schedule through the delegate, so the timer is armed for
    // whatever is earliest now.
    rearm();
}

void LinuxNotificationCenter::deliver(const CLRUserNotification &notification)
{
    // With no delegate everything is shown. A veto from the delegate suppresses only the popup and
    // its sound, and the delivery is still reported.
    if (!m_delegate || m_delegate->shouldPresentNotification(notification)) {
        show(notification);
        // The default sound is left to the desktop through the sound-name hint; any other
        // non-empty name is played here through the audio engine.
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
    // Actions are sent as key and title pairs: the default key with "Open", then each extra
    // action's identifier and title.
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
    // Notify takes the application name, a replaces-id of 0 for a new notification, an icon, the
    // summary, the body, the actions, the hints and a timeout of -1, which leaves expiry to the
    // server.
    notify << QStringLiteral("Nivra") << uint(0) << QStringLiteral("org.nivra.Nivra") << notification.title
           << notification.informativeText << actions << hints << int(-1);
    // The call is asynchronous: the server's id arrives in the reply, and only then is the
    // notification recorded as shown.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notification](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<uint> reply = *call;
                if (reply.isError()) {
                    reportUnavailable(reply.error().message());
                    return;
                }
                // A success allows logging again, so a later outage is reported once more.
                m_unavailableLogged = false;
                m_shown.insert(reply.value(), notification);
            });
}

void LinuxNotificationCenter::reportUnavailable(const QString &reason)
{
    // Only the first failure of an outage is logged, which keeps repeated deliveries from flooding
    // the log.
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
    // Only the default key or a key this notification offered reaches the delegate; any other key
    // is ignored.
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
    // A closed notification is forgotten so that its id no longer matches later action signals.
    m_shown.remove(id);
}

void LinuxNotificationCenter::rearm()
{
    if (m_scheduled.isEmpty()) {
        m_timer.stop();
        return;
    }
    const qint64 next = m_dueOrder.begin()->first;
    // A rebuild removes and adds thousands of later entries: a timer set for
    // the same first one still fires in time.
    if (m_timer.isActive() && next == m_armedFor)
        return;
    m_armedFor = next;
    const qint64 now = m_clock.currentDateTime().toMSecsSinceEpoch();
    // The wait runs to the first due time but never longer than a minute: due in 5 minutes waits
    // 60000 ms and checks again, and already due waits 0.
    const qint64 wait = next <= now ? 0 : std::min<qint64>(maxCheckIntervalMs, next - now);
    m_timer.start(std::chrono::milliseconds(std::max<qint64>(wait, 0)));
}
