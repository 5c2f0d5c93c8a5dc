#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <optional>

// A local date that comes from outside (an iCalendar DUE or floating time,
// --at on the command line) becomes an instant by the app's own rules, the
// same as every date the app composes: a date without a time is that day's day
// start; a wall-clock time the zone skips gives the first instant after the
// jump, one it repeats gives its first occurrence.
namespace CLROutsideDate {

// In the user's zone.
QDateTime instant(QDate date, std::optional<QTime> time);
// In the given zone (an item's TZID); the day start of a date alone is still the user's.
QDateTime instant(QDate date, std::optional<QTime> time, const QTimeZone &zone);

} // namespace CLROutsideDate
