#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// The built nivra started as a desktop starts it, offscreen, and waited for
// until its launch is done ("CIPA" in its log). False when it stopped first or
// never got there; `log` holds what it wrote so far.
bool startApp(QProcess &nivra, const QStringList &arguments, QByteArray &log);
