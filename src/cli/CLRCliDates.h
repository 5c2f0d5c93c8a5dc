#pragma once

#include <QDateTime>
#include <QString>

// Dates as the command line reads and writes them: snooze words, ISO 8601 with
// the local UTC offset, and a short local form for listings.
namespace CLRCliDates {

// "now soon hour later afternoon evening tomorrow weekend next-week next-month someday".
QString snoozeWords();
// The instant a snooze word stands for, from now; a CLRCliError for any other word.
QDateTime fromSnoozeWord(const QString &word);
// An ISO 8601 date and time; without an offset it is local time. A CLRCliError when invalid.
QDateTime fromIso(const QString &text);
// ISO 8601 in local time with its offset ("2026-03-10T18:00:00+01:00"); empty for no date.
QString toIso(const QDateTime &date, bool withMilliseconds = false);
// "2026-03-10 18:00" in local time.
QString toText(const QDateTime &date);

} // namespace CLRCliDates
