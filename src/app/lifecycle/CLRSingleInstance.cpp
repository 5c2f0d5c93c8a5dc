#include "app/lifecycle/CLRSingleInstance.h"

#include "base/CLRPrivateFiles.h"
#include "base/Log.h"
#include "model/CLRLockFile.h"
#include "model/CLRStoreLock.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray activateMessage = QByteArrayLiteral("activate\n");
// A start in the background finds Nivra running and leaves its window as it is.
const QByteArray backgroundMessage = QByteArrayLiteral("background\n");
// The desktop entry's "New Task" action: the window comes forward with a new task to type.
const QByteArray newTaskMessage = QByteArrayLiteral("new-task\n");
// A first Nivra that is still starting has not begun to listen yet.
constexpr int activationWaitMs = 3000;
constexpr int activationRetryMs = 50;

// The user the process at the other end of a connected local socket runs as.
bool peerIsSameUser(qintptr socket)
{
    struct ucred peer = {};
    socklen_t length = sizeof(peer);
    return ::getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           peer.uid == ::getuid();
}

} // namespace

CLRSingleInstance::CLRSingleInstance(const QString &storeFile, QObject *parent)
    : QObject(parent), m_lockPath(CLRStoreLock::appLockFile(storeFile)),
      m_socketPath(CLRStoreLock::runtimeFile(storeFile, QStringLiteral("socket")))
{
    // Without a runtime folder the lock lives beside the store, whose folder the
    // first start has not made yet.
    CLRPrivateFiles::makeFolder(QFileInfo(storeFile).absolutePath());
    m_lock = std::make_unique<CLRLockFile>(m_lockPath);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!peerIsSameUser(socket->socketDescriptor())) {
                socket->abort();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                const QByteArray message = socket->readAll();
                if (message.startsWith(activateMessage.trimmed()))
                    emit activationRequested();
                else if (message.startsWith(newTaskMessage.trimmed()))
                    emit newTaskRequested();
                socket->disconnectFromServer();
            });
        }
    });
}

CLRSingleInstance::~CLRSingleInstance() = default;

CLRSingleInstance::Claim CLRSingleInstance::claim(Request request)
{
    if (!m_lock->isOpen()) {
        nivraLog(
            QStringLiteral("Error: cannot open the lock %1; Nivra does not start unguarded").arg(m_lockPath));
        return Claim::Refused;
    }
    if (m_lock->tryLockExclusive()) {
        listen();
        return Claim::Alone;
    }
    if (!activateRunningInstance(request))
        nivraLog(QStringLiteral("Error: another Nivra runs on this store but did not answer"));
    return Claim::Forwarded;
}

QString CLRSingleInstance::refusal() const
{
    return tr("Nivra cannot start: it could not open its lock %1, which keeps a second Nivra from working on "
              "the same tasks.")
        .arg(m_lockPath);
}

bool CLRSingleInstance::activateRunningInstance(Request request)
{
    const QDeadlineTimer deadline(activationWaitMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(activationRetryMs)) {
            if (!peerIsSameUser(socket.socketDescriptor()))
                return false;
            socket.write(request == Request::NewTask      ? newTaskMessage
                         : request == Request::Background ? backgroundMessage
                                                          : activateMessage);
            socket.waitForBytesWritten(1000);
            socket.waitForDisconnected(1000);
            return true;
        }
        QThread::msleep(activationRetryMs);
    } while (!deadline.hasExpired());
    return false;
}

void CLRSingleInstance::listen()
{
    // Holding the lock, this process alone may replace a socket that a crashed Nivra left.
    QLocalServer::removeServer(m_socketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_socketPath))
        nivraLog(QStringLiteral("Error: %1").arg(m_server.errorString()));
}
