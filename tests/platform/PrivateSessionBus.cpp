/*
 * Starts a private dbus-daemon from a configuration written into a temporary folder, reads the
 * address it prints, and hands out client connections to it. The destructor disconnects those
 * connections and then stops the daemon. Each failure in the constructor sets m_error and returns
 * early, so m_address stays empty; a caller should check address() before calling connect().
 */
#include "PrivateSessionBus.h"

#include <QFile>
#include <QUuid>

namespace {
// The stock session configuration without its service folders.
const char config[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile configFile(configPath);
    // The %1 in the configuration becomes the temporary folder's path, so the daemon's listening
    // socket is created inside that folder.
    if (!m_dir.isValid() || !configFile.open(QIODevice::WriteOnly) ||
        configFile.write(QString::fromUtf8(config).arg(m_dir.path()).toUtf8()) < 0) {
        m_error = QStringLiteral("cannot write the bus configuration");
        return;
    }
    configFile.close();
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + configPath, QStringLiteral("--print-address"),
                    QStringLiteral("--nofork")});
    if (!m_daemon.waitForStarted(30000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return;
    }
    // With --print-address, the daemon writes its address as one line on stdout. The loop waits
    // until a whole line is there, or until a wait times out.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(30000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        m_error = QStringLiteral("dbus-daemon printed no address: ") +
                  QString::fromUtf8(m_daemon.readAllStandardError());
}

PrivateSessionBus::~PrivateSessionBus()
{
    for (const QString &name : std::as_const(m_connectionNames))
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        // If the daemon ignores terminate for 30 seconds, it is killed, and the final wait reaps
        // it.
        if (!m_daemon.waitForFinished(30000))
            m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

QDBusConnection PrivateSessionBus::connect()
{
    // Named connections are shared per name, so each client gets a fresh one.
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Each name is kept so that the destructor can disconnect every connection before it stops the
    // daemon.
    m_connectionNames << name;
    return QDBusConnection::connectToBus(m_address, name);
}
