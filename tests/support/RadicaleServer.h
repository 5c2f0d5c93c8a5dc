#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A Radicale CalDAV server of the test's own on 127.0.0.1 and a free port,
// storing in a temp folder, with one htpasswd user. Debian's Python runs it
// (python3-radicale). Start it on a thread that outlives it: the server ends
// with that thread, so a crashed test leaves none behind.
class RadicaleServer
{
public:
    RadicaleServer() = default;
    ~RadicaleServer();
    RadicaleServer(const RadicaleServer &) = delete;
    RadicaleServer &operator=(const RadicaleServer &) = delete;

    // Starts the server and waits until it answers; empty on success, else
    // why it could not start (a test then skips or fails with that).
    QString start();
    void stop();
    QUrl url() const { return m_url; }
    QString user() const { return QStringLiteral("ada"); }
    QString password() const { return QStringLiteral("correct horse"); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QUrl m_url;
};
