/*
 * Converts instants to and from ISO 8601 text with a UTC offset and bounds them to a fixed span.
 * earliest() and latest() set the limits that isInSpan(), clampedToSpan() and spanText() read.
 * toText() writes in a given zone and falls back to UTC when the offset has leftover seconds.
 * fromText() tries a strict fixed-width reader of the millisecond form first and hands any other
 * text to Qt's ISO parser.
 */
#include "time/CLRIsoDate.h"

#include <algorithm>
#include <optional>

namespace CLRIsoDate {

QDateTime earliest()
{
    // A function-local static, built on the first call; every later call returns a copy of that
    // same instant.
    static const QDateTime earliest(QDate(1, 1, 2), QTime(0, 0), Qt::UTC);
    return earliest;
}

QDateTime latest()
{
    static const QDateTime latest(QDate(9999, 12, 30), QTime(23, 59, 59, 999), Qt::UTC);
    return latest;
}

bool isInSpan(const QDateTime &date)
{
    // An invalid date fails before any comparison, so it is never in the span.
    return date.isValid() && date >= earliest() && date <= latest();
}

QString spanText()
{
    return QStringLiteral("%1 to %2 (UTC)")
        .arg(earliest().date().toString(Qt::ISODate), latest().date().toString(Qt::ISODate));
}

QDateTime clampedToSpan(const QDateTime &date)
{
    if (!date.isValid())
        return date;
    // QDateTime orders by instant, so a date with any offset is clamped by the moment it stands
    // for.
    return std::clamp(date, earliest(), latest());
}

QString toText(const QDateTime &date, const QTimeZone &zone, bool withMilliseconds)
{
    if (!date.isValid())
        return {};
    // An offset of whole minutes, as ISO 8601 writes it; old local mean times
    // (Berlin's +00:53:28 before 1893) are written in UTC instead.
    QDateTime local = date.toTimeZone(zone);
    // An offset of 3208 seconds leaves 28 over, so the UTC form is used and the text ends
    // "+00:00".
    if (local.offsetFromUtc() % 60 != 0)
        local = date.toUTC();
    const int offset = local.offsetFromUtc();
    // Sign and size are split so negative offsets format right: -5400 seconds gives 90 minutes,
    // written "-01:30".
    const int minutes = qAbs(offset) / 60;
    return local.toString(withMilliseconds ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                           : QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

namespace {

// "2026-03-10T18:00:00.000+01:00", and nothing else.
std::optional<QDateTime> fromWrittenForm(const QString &text)
{
    static constexpr QStringView form = u"0000-00-00T00:00:00.000+00:00";
    // The length check keeps every text.at() below in range.
    if (text.size() != form.size())
        return std::nullopt;
    const auto number = [&text](qsizetype at, qsizetype digits) {
        int value = 0;
        for (qsizetype i = at; i < at + digits; ++i)
            value = value * 10 + (text.at(i).unicode() - u'0');
        return value;
    };
    for (qsizetype i = 0; i < form.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A '0' in the form takes any digit, '+' takes either sign, and every other position must
        // match exactly.
        const bool fits = form.at(i) == u'0'   ? (c >= u'0' && c <= u'9')
                          : form.at(i) == u'+' ? (c == u'+' || c == u'-')
                                               : c == form.at(i).unicode();
        if (!fits)
            return std::nullopt;
    }
    // The fields sit at fixed places: year 0-3, month 5-6, day 8-9, time from 11, milliseconds
    // 20-22, sign 23, offset 24-28.
    const QDate day(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
    const int offsetHours = number(24, 2);
    const int offsetMinutes = number(27, 2);
    // Whatever the parser of every form might judge otherwise is left to it.
    if (!day.isValid() || !time.isValid() || day.year() < 1 || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    // Local time minus the offset gives UTC: "18:00:00.000+01:00" has offset 3600, so the result
    // is 17:00 UTC.
    const int offset = (text.at(23) == u'-' ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
    return QDateTime(day, time, Qt::UTC).addSecs(-offset);
}

} // namespace

QDateTime fromText(const QString &text)
{
    // Any text the strict reader refuses, for whatever reason, still gets Qt's reading.
    if (std::optional<QDateTime> date = fromWrittenForm(text))
        return *date;
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

} // namespace CLRIsoDate
