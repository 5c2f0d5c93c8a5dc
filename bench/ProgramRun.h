#pragma once

#include <QByteArray>
#include <QString>

// Runs a program on one argument as a whole process (stderr discarded) and
// returns what it printed; a failed run ends the benchmark.
QByteArray runProgram(const QByteArray &program, const QString &argument);
