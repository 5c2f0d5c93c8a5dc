#include "time/CLRLocalTime.h"

#include <algorithm>

namespace {
constexpr qint64 msecsPerDay = 86400 * 1000LL;
constexpr int minutesPerDay = 24 * 60;

// Plain UTC time specs below: building a QTimeZone for UTC costs more than the lookup.
int offsetAt(const QTimeZone &zone, qint64 msecs)
{
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
}
} // namespace

QTimeZone CLRLocalTime::zone()
{
    // Building a zone from its id costs more than the arithmetic done with it,
    // so the zone is rebuilt only when the system's zone id changes.
    thread_local QByteArray id;
    thread_local QTimeZone cached;
    const QByteArray current = QTimeZone::systemTimeZoneId();
    if (current != id || !cached.isValid()) {
        id = current;
        cached = QTimeZone(current);
    }
    return cached;
}

QDate CLRLocalTime::date(const QDateTime &instant)
{
    return instant.toTimeZone(zone()).date();
}

QDateTime CLRLocalTime::compose(QDate date, QTime time)
{
    return compose(date, time, zone());
}

QDateTime CLRLocalTime::compose(QDate date, QTime time, const QTimeZone &tz)
{
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    // A wall time maps to an instant under the offset in force on either side
    // of it; whichever of those is self-consistent is a real occurrence.
    const int offsets[] = {offsetAt(tz, wall - msecsPerDay), offsetAt(tz, wall + msecsPerDay)};
    qint64 first = 0;
    bool found = false;
    for (int offset : offsets) {
        const qint64 candidate = wall - offset * 1000LL;
        if (offsetAt(tz, candidate) == offset && (!found || candidate < first)) {
            first = candidate;
            found = true;
        }
    }
    if (!found) {
        // In a gap: the zone jumps over this wall time; take the jump itself.
        const qint64 earliest = wall - std::max(offsets[0], offsets[1]) * 1000LL;
        const auto jump = tz.nextTransition(QDateTime::fromMSecsSinceEpoch(earliest, Qt::UTC));
        first = jump.atUtc.isValid() ? jump.atUtc.toMSecsSinceEpoch() : wall - offsets[0] * 1000LL;
    }
    return QDateTime::fromMSecsSinceEpoch(first, tz);
}

QDateTime CLRLocalTime::compose(QDate date, int hour, int minute)
{
    const int total = hour * 60 + minute;
    const int days = total >= 0 ? total / minutesPerDay : -((-total + minutesPerDay - 1) / minutesPerDay);
    const int rest = total - days * minutesPerDay;
    return compose(date.addDays(days), QTime(rest / 60, rest % 60));
}

QDateTime CLRLocalTime::addDays(const QDateTime &instant, int days)
{
    const QDateTime local = instant.toTimeZone(zone());
    return compose(local.date().addDays(days), local.time());
}

int CLRLocalTime::wholeDaysBetween(const QDateTime &from, const QDateTime &to)
{
    if (to <= from)
        return 0;
    int days = static_cast<int>(date(from).daysTo(date(to)));
    if (addDays(from, days) > to)
        --days;
    return days;
}
