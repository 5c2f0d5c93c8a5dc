#include "time/CLRIsoDate.h"

#include <algorithm>

namespace CLRIsoDate {

QDateTime earliest()
{
    return QDateTime(QDate(1, 1, 2), QTime(0, 0), Qt::UTC);
}

QDateTime latest()
{
    return QDateTime(QDate(9999, 12, 30), QTime(23, 59, 59, 999), Qt::UTC);
}

bool isInSpan(const QDateTime &date)
{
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
    return std::clamp(date, earliest(), latest());
}

QString toText(const QDateTime &date, const QTimeZone &zone, bool withMilliseconds)
{
    if (!date.isValid())
        return {};
    // An offset of whole minutes, as ISO 8601 writes it; old local mean times
    // (Berlin's +00:53:28 before 1893) are written in UTC instead.
    QDateTime local = date.toTimeZone(zone);
    if (local.offsetFromUtc() % 60 != 0)
        local = date.toUTC();
    const int offset = local.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return local.toString(withMilliseconds ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                           : QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace CLRIsoDate
