#pragma once

#include <QByteArray>
#include <QString>

#include <QStringList>

// Runs a program on one argument as a whole process (stderr discarded) and
// returns what it printed; a failed run ends the benchmark.
QByteArray runProgram(const QByteArray &program, const QString &argument);

// Runs a program on its arguments as a whole process, stdout and stderr
// discarded; returns its peak resident set in kibibytes. A failed run ends the
// benchmark.
qint64 runProgramForPeakMemory(const QByteArray &program, const QStringList &arguments);
