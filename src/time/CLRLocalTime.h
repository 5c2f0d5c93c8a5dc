#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

// Calendar arithmetic in the user's time zone, read afresh at every call.
// Every local time that the day model builds goes through compose(), so the
// daylight-saving rules live in one place.
class CLRLocalTime
{
public:
    static QTimeZone zone();
    static QDate date(const QDateTime &instant);

    // The instant of a local date and wall-clock time. A time that the zone
    // skips (spring forward) gives the first instant after the gap; a time that
    // occurs twice (fall back) gives its first occurrence.
    static QDateTime compose(QDate date, QTime time);
    // The same rules in another zone (an iCalendar item's TZID).
    static QDateTime compose(QDate date, QTime time, const QTimeZone &zone);
    // Hour and minute are taken as given: 25:00 is 01:00 of the next day.
    static QDateTime compose(QDate date, int hour, int minute);

    // Calendar addition: the same wall-clock time `days` days later.
    static QDateTime addDays(const QDateTime &instant, int days);

    // Whole calendar days from one instant to a later one (wall clock kept, so a
    // daylight-saving day still counts as one); 0 when to is not later.
    static int wholeDaysBetween(const QDateTime &from, const QDateTime &to);
};
