#pragma once

#include <QDateTime>
#include <QString>

class CLRTask;

// One task on one line, as listings and the commands that change a task print
// it: short id, title, then its date and habit rule when it has them.
namespace CLRCliTaskLine {

// The title as it may reach a terminal: control characters and line breaks
// escaped ("\n", "\t", "\x1B"), so a title can neither break a listing's
// lines nor send the terminal escape sequences.
QString printable(const QString &title);

// The habit rule in one line ("Every day"); empty for a task that is not a habit.
QString habit(const CLRTask &task);
// The date a listing shows: when it is scheduled, else when it was completed.
QDateTime shownDate(const CLRTask &task);
QString columns(const CLRTask &task, const QString &shortId);
// "Completed 1A2B  Buy milk": the verb, then the task's columns.
QString describe(const QString &verb, const CLRTask &task);

} // namespace CLRCliTaskLine
