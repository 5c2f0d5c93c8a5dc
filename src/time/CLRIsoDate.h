#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// Instants as ISO 8601 text with their UTC offset, the form of backups and of
// the command line, and the span of instants a task's date may hold: what that
// text carries with four-digit years, years 1 to 9999, seen from any time zone.
namespace CLRIsoDate {

// The ends of the span, a day inside years 1 and 9999 so that no zone's offset
// takes a local date out of them.
QDateTime earliest();
QDateTime latest();
bool isInSpan(const QDateTime &date);
// "0001-01-02 to 9999-12-30 (UTC)", for messages.
QString spanText();
// The nearest instant of the span; an invalid date stays invalid.
QDateTime clampedToSpan(const QDateTime &date);

// The time in the zone with its offset ("2026-03-10T18:00:00+01:00"; "+00:00",
// never "Z"); empty for no date. The zone is the user's (CLRLocalTime::zone()),
// taken once for all the dates of a listing or a dump.
QString toText(const QDateTime &date, const QTimeZone &zone, bool withMilliseconds = false);

// What QDateTime::fromString(text, Qt::ISODateWithMs) reads, with the form
// toText() writes with milliseconds read by hand first: a dump holds hundreds
// of thousands of them.
QDateTime fromText(const QString &text);

} // namespace CLRIsoDate
