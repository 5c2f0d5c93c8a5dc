/*
 * Stands in for the desktop notification server on a test bus. It exports its slots at the
 * standard path and claims the standard name. It records each Notify call and answers with a fresh
 * id, and it collects closed ids. On request it sends the two server signals from the connection
 * that owns the name.
 */
#include "FakeNotificationServer.h"

#include <QDBusMessage>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

FakeNotificationServer::FakeNotificationServer(QDBusConnection bus) : m_bus(bus)
{
    // Both steps must succeed for registered() to be true; if exporting the object fails, the name
    // is never claimed.
    m_registered =
        m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots) && m_bus.registerService(service);
}

FakeNotificationServer::~FakeNotificationServer()
{
    m_bus.unregisterService(service);
    m_bus.unregisterObject(path);
}

void FakeNotificationServer::emitActionInvoked(uint id, const QString &actionKey)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, service, QStringLiteral("ActionInvoked"));
    signal << id << actionKey;
    m_bus.send(signal);
}

void FakeNotificationServer::emitNotificationClosed(uint id, uint reason)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, service, QStringLiteral("NotificationClosed"));
    signal << id << reason;
    m_bus.send(signal);
}

uint FakeNotificationServer::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                    const QString &summary, const QString &body, const QStringList &actions,
                                    const QVariantMap &hints, int expireTimeout)
{
    // Ids count up from 101, so a returned id is never 0, which tests use to mean no call arrived.
    m_calls.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout, ++m_lastId});
    Q_EMIT notified();
    return m_lastId;
}

void FakeNotificationServer::CloseNotification(uint id)
{
    m_closed.append(id);
}

QStringList FakeNotificationServer::GetCapabilities()
{
    return {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("sound")};
}
