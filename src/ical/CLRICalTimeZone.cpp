/*
 * Maps iCalendar TZIDs to Qt time zones and writes VTIMEZONE text for a Qt zone. fromTzid() tries
 * each slash-separated tail of the id against Qt's available zones, then tries Windows names.
 * vtimezone() writes one observance for the offset in force a year before the reference time, then
 * one per transition up to a year after it. Offsets are formatted by offsetText(), and each
 * observance block is built by observance().
 */
#include "ical/CLRICalTimeZone.h"

#include <QList>

namespace CLRICalTimeZone {
namespace {

QByteArray offsetText(int seconds)
{
    // Example: -16200 seconds gives "-0430" and 19800 gives "+0530". Seconds appear only when
    // non-zero, as in "+001530" for 930.
    const char sign = seconds < 0 ? '-' : '+';
    seconds = qAbs(seconds);
    QByteArray text = sign + QByteArray::number(seconds / 3600).rightJustified(2, '0') +
                      QByteArray::number(seconds / 60 % 60).rightJustified(2, '0');
    if (seconds % 60)
        text += QByteArray::number(seconds % 60).rightJustified(2, '0');
    return text;
}

// wallClock: the local date and time, held in a UTC QDateTime so nothing converts it.
QByteArray observance(bool daylight, const QDateTime &wallClock, int from, int to, const QString &name)
{
    const QByteArray kind = daylight ? "DAYLIGHT" : "STANDARD";
    QByteArray text = "BEGIN:" + kind + "\r\n";
    text += "DTSTART:" + wallClock.toString(QStringLiteral("yyyyMMddTHHmmss")).toLatin1() + "\r\n";
    text += "TZOFFSETFROM:" + offsetText(from) + "\r\nTZOFFSETTO:" + offsetText(to) + "\r\n";
    if (!name.isEmpty())
        text += "TZNAME:" + name.toUtf8() + "\r\n";
    return text + "END:" + kind + "\r\n";
}

} // namespace

QTimeZone fromTzid(const QByteArray &tzid)
{
    // Paths put in front of the IANA id by some writers: try every tail.
    for (qsizetype from = 0; from >= 0 && from < tzid.size();) {
        const QByteArray candidate = tzid.mid(from);
        if (!candidate.isEmpty() && QTimeZone::isTimeZoneIdAvailable(candidate))
            return QTimeZone(candidate);
        const qsizetype slash = tzid.indexOf('/', from);
        from = slash < 0 ? -1 : slash + 1;
    }
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(tzid);
    return iana.isEmpty() ? QTimeZone() : QTimeZone(iana);
}

QByteArray vtimezone(const QTimeZone &zone, const QDateTime &around)
{
    const QDateTime start = around.addYears(-1);
    const QDateTime end = around.addYears(1);
    QByteArray text = "BEGIN:VTIMEZONE\r\nTZID:" + zone.id() + "\r\n";
    const int startOffset = zone.offsetFromUtc(start);
    // The first observance uses the same offset on both sides, so it only states what is in force
    // at the start.
    text += observance(zone.isDaylightTime(start), start.toUTC().addSecs(startOffset), startOffset,
                       startOffset, zone.abbreviation(start));
    int previous = startOffset;
    for (const QTimeZone::OffsetData &change : zone.transitions(start, end)) {
        // DTSTART is the wall-clock time of the change under the offset before it.
        text += observance(change.daylightTimeOffset != 0, change.atUtc.toUTC().addSecs(previous), previous,
                           change.offsetFromUtc, change.abbreviation);
        previous = change.offsetFromUtc;
    }
    return text + "END:VTIMEZONE\r\n";
}

} // namespace CLRICalTimeZone
