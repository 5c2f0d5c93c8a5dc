#include "app/lifecycle/CLRSingleInstance.h"

#include "platform/Log.h"

#include <QCryptographicHash>
#include <QLocalSocket>

namespace {
const QByteArray activateMessage = QByteArrayLiteral("activate\n");
// A start in the background finds Nivra running and leaves its window as it is.
const QByteArray backgroundMessage = QByteArrayLiteral("background\n");
} // namespace

CLRSingleInstance::CLRSingleInstance(const QString &storeFolder, QObject *parent) : QObject(parent)
{
    // Short and free of path characters; the user's id keeps users apart in a shared temp folder.
    const QByteArray key =
        QCryptographicHash::hash(storeFolder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    m_name =
        QStringLiteral("org.nivra.Nivra-%1-%2")
            .arg(qgetenv("USER").isEmpty() ? QStringLiteral("user") : QString::fromLocal8Bit(qgetenv("USER")),
                 QString::fromLatin1(key));
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().startsWith(activateMessage.trimmed()))
                    emit activationRequested();
                socket->disconnectFromServer();
            });
        }
    });
}

bool CLRSingleInstance::activateRunningInstance(bool bringForward)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(bringForward ? activateMessage : backgroundMessage);
    socket.waitForBytesWritten(1000);
    socket.waitForDisconnected(1000);
    return true;
}

bool CLRSingleInstance::listen()
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_name))
        return true;
    // A socket left behind by a Nivra that crashed: nobody answered on it, so it can go.
    QLocalServer::removeServer(m_name);
    if (m_server.listen(m_name))
        return true;
    nivraLog(QStringLiteral("Error: %1").arg(m_server.errorString()));
    return false;
}
