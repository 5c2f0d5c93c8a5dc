/*
 * Serialises every line under one mutex, so concurrent lines never interleave. Each line goes to
 * syslog, then optionally to stderr, then to the test observer.
 */
#include "base/Log.h"

#include <QMutex>

#include <cstdio>
#include <syslog.h>

namespace {
QMutex logMutex;
std::function<void(const QString &)> logObserver;
bool syslogOpened = false;
bool echoesToStderr = true;
}

void nivraLog(const QString &line)
{
    const QByteArray utf8 = line.toUtf8();
    QMutexLocker lock(&logMutex);
    // The syslog connection opens on the first line, tagged "nivra" and carrying the process id.
    if (!syslogOpened) {
        openlog("nivra", LOG_PID, LOG_USER);
        syslogOpened = true;
    }
    // Passing the line through "%s" keeps any percent signs in it from being read as format
    // directives.
    syslog(LOG_INFO, "%s", utf8.constData());
    if (echoesToStderr)
        std::fprintf(stderr, "%s\n", utf8.constData());
    if (logObserver)
        logObserver(line);
}

void setNivraLogObserver(std::function<void(const QString &)> observer)
{
    QMutexLocker lock(&logMutex);
    logObserver = std::move(observer);
}

void setNivraLogEchoesToStderr(bool echoes)
{
    QMutexLocker lock(&logMutex);
    echoesToStderr = echoes;
}
