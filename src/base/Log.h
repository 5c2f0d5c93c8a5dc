#pragma once

#include <QString>

#include <functional>

// Diagnostics: one line each, no levels, to the system journal (syslog) and stderr.
void nivraLog(const QString &line);

// Tests capture log lines through this hook; null restores the default sinks only.
void setNivraLogObserver(std::function<void(const QString &)> observer);

// The command line keeps stderr for its own messages; lines still reach the journal.
void setNivraLogEchoesToStderr(bool echoes);
