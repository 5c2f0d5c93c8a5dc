#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (a logout, `kill`, a service manager stopping the session) and
// SIGINT (Ctrl+C in a terminal) as a request to quit: the handler only writes
// a byte to a socket pair, and the event loop turns it into requested(), so
// Nivra quits as from its menu and closes its store. One at a time per process.
class TerminationRequest : public QObject
{
    Q_OBJECT
public:
    explicit TerminationRequest(QObject *parent = nullptr);
    // The signals get their default handling back.
    ~TerminationRequest() override;

signals:
    void requested();

private:
    QSocketNotifier *m_notifier = nullptr;
};
