#include "DBusSignalRecorder.h"

#include <QDBusConnectionInterface>

DBusSignalRecorder::DBusSignalRecorder(QDBusConnection bus, const QString &interface, const QString &member)
{
    bus.connect(QString(), QString(), interface, member, this, SLOT(record(QDBusMessage)));
    // The match goes out before this call on the same connection, so the
    // daemon has it once the call returns.
    bus.interface()->serviceOwner(QStringLiteral("org.freedesktop.DBus"));
}

void DBusSignalRecorder::record(const QDBusMessage &message)
{
    m_messages.append(message);
}
