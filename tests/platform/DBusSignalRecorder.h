#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>

// Records every signal of one interface and member seen on a bus connection,
// whoever sends it, as the raw message so a test can check the wire types.
class DBusSignalRecorder : public QObject
{
    Q_OBJECT

public:
    // Returns once the bus has taken the match, so no later signal is missed.
    DBusSignalRecorder(QDBusConnection bus, const QString &interface, const QString &member);

    const QList<QDBusMessage> &messages() const { return m_messages; }

private Q_SLOTS:
    void record(const QDBusMessage &message);

private:
    QList<QDBusMessage> m_messages;
};
