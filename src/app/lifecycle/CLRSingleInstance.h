#pragma once

#include <QLocalServer>
#include <QObject>

// One Nivra per user and store: the first one listens on a local socket named
// after the store; a second start finds it, asks it to come forward and exits.
class CLRSingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit CLRSingleInstance(const QString &storeFolder, QObject *parent = nullptr);

    // True when another instance answered; it was asked to come forward unless bringForward is false.
    bool activateRunningInstance(bool bringForward = true);
    // Starts listening; false when the socket cannot be created (Nivra runs anyway).
    bool listen();

signals:
    void activationRequested();

private:
    QString m_name;
    QLocalServer m_server;
};
