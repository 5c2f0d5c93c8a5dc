#pragma once

#include <QLocalServer>
#include <QObject>

#include <memory>

class CLRLockFile;

// One Nivra app per user and store. The first one holds the store's app lock
// (in the user's private runtime folder) while it runs and listens on a socket
// beside it; a second start finds the lock held, asks the first one to come
// forward and exits. Only the lock's holder ever removes or creates the socket,
// and both ends check that the other runs as the same user.
class CLRSingleInstance : public QObject
{
    Q_OBJECT
public:
    // What a second start asks of the running app.
    enum class Request { Activate, Background, NewTask };

    explicit CLRSingleInstance(const QString &storeFile, QObject *parent = nullptr);
    ~CLRSingleInstance() override;

    // True when this process is the store's one app (or nothing can tell, without a
    // runtime folder): it then listens. False when another app runs; it was given
    // the request if it answered (Background leaves it as it is).
    bool claim(Request request = Request::Activate);
    // The socket's path; empty without a private runtime folder.
    QString socketPath() const { return m_socketPath; }

signals:
    void activationRequested();
    void newTaskRequested();

private:
    bool activateRunningInstance(Request request);
    void listen();

    QString m_socketPath;
    std::unique_ptr<CLRLockFile> m_lock;
    QLocalServer m_server;
};
