#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

class CLRTask;
class CLRTaskRecord;

// One task on one line, as listings and the commands that change a task print
// it: short id, title, then its date and habit rule when it has them.
namespace CLRCliTaskLine {

// What a line shows of a task, as values: a listing keeps these for its rows
// instead of whole records.
struct Shown
{
    QString uniqueIdentifier;
    QString title;
    QDateTime laterDate;
    QDateTime completedDate;
    QString habit; // "Every day"; empty for a task that is not a habit

    static Shown of(const CLRTaskRecord &task);
    // When it is scheduled, else when it was completed.
    QDateTime date() const { return laterDate.isValid() ? laterDate : completedDate; }
};

// The title as it may reach a terminal: control characters, line breaks and
// bidirectional controls escaped ("\n", "\t", "\x1B", "\u202E"), so a title can
// neither break a listing's lines, nor send the terminal escape sequences, nor
// reorder what follows it.
QString printable(const QString &title);

// Dates in the zone given.
QString columns(const Shown &task, QStringView shortId, const QTimeZone &zone);
// The same at the end of a longer text, as a listing writes its rows.
void appendColumns(QString &out, const Shown &task, QStringView shortId, const QTimeZone &zone);
// "Completed 1A2B  Buy milk": the verb, then the task's columns.
QString describe(const QString &verb, const CLRTask &task);

} // namespace CLRCliTaskLine
