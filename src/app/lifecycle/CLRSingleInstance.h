#pragma once

#include <QLocalServer>
#include <QObject>

#include <memory>

class CLRLockFile;

// One Nivra app per user and store. The first one holds the store's app lock
// (in the user's private runtime folder, else beside the store) while it runs
// and listens on a socket beside it; a second start finds the lock held, asks
// the first one to come forward and exits. Only the lock's holder ever removes
// or creates the socket, and both ends check that the other runs as the same
// user. A Nivra that cannot hold the lock does not run at all.
class CLRSingleInstance : public QObject
{
    Q_OBJECT
public:
    // What a second start asks of the running app.
    enum class Request { Activate, Background, NewTask };

    explicit CLRSingleInstance(const QString &storeFile, QObject *parent = nullptr);
    ~CLRSingleInstance() override;

    enum class Claim {
        Alone,     // this process is the store's one app: it listens
        Forwarded, // another app runs: it was given the request if it answered
                   // (Background leaves it as it is)
        Refused,   // the app lock cannot be had: nothing would keep a second app out
    };
    Claim claim(Request request = Request::Activate);
    // Why the claim was refused, for the user.
    QString refusal() const;
    QString socketPath() const { return m_socketPath; }

signals:
    void activationRequested();
    void newTaskRequested();

private:
    bool activateRunningInstance(Request request);
    void listen();

    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<CLRLockFile> m_lock;
    QLocalServer m_server;
};
