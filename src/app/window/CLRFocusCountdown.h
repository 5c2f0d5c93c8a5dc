#pragma once

#include <QDateTime>
#include <QString>

class CLRTask;

// The status text of a running focus or relax period: "Focusing on Write
// report: 12 minutes left". Whole minutes are rounded up above 60 seconds.
QString focusCountdownText(const CLRTask &task, const QString &shortName, const QDateTime &now);
