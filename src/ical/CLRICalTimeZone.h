#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

// Time zones between Nivra and iCalendar: an item's TZID as a zone Qt knows,
// and the VTIMEZONE that a DUE written in the user's zone needs beside it.
namespace CLRICalTimeZone {

// The IANA zone a TZID names: the IANA id itself, one with a path in front
// ("/example.org/Europe/Berlin"), or a Windows name; invalid when none.
QTimeZone fromTzid(const QByteArray &tzid);

// A VTIMEZONE for the zone, exact for the instants from one year before
// `around` to one year after it: the offset then in force and every change
// in between (no rules, so no reader has to agree with ours).
QByteArray vtimezone(const QTimeZone &zone, const QDateTime &around);

} // namespace CLRICalTimeZone
