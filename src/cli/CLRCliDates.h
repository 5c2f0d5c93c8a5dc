#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

class CLRTimeController;

// Dates as the command line reads and writes them: snooze words, ISO 8601 with
// the local UTC offset, and a short local form for listings.
namespace CLRCliDates {

// "now soon hour later afternoon evening tomorrow weekend next-week next-month someday".
QString snoozeWords();
// The instant a snooze word stands for, from now; a CLRCliError for any other word.
QDateTime fromSnoozeWord(const QString &word, const CLRTimeController &time);
// An ISO 8601 date and time; without an offset it is local time (CLROutsideDate:
// a date alone is its day start, a time the clocks skip gives the first instant
// after the gap, a repeated one its first occurrence). A CLRCliError
// when invalid or outside the years a task's date may hold (CLRIsoDate).
QDateTime fromIso(const QString &text);
// "2026-03-10 18:00" in the zone (the user's: a listing takes it once, not per row).
QString toText(const QDateTime &date, const QTimeZone &zone);

} // namespace CLRCliDates
