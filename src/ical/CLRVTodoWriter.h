#pragma once

#include "ical/CLRVTodo.h"

#include <QByteArray>

// Writes a task as one iCalendar object (RFC 5545): a VCALENDAR holding its
// VTODO and, when DUE is given in the user's zone, that zone's VTIMEZONE.
// UID, SUMMARY, DUE, STATUS and COMPLETED, CREATED, LAST-MODIFIED, DTSTAMP,
// RELATED-TO for the parent, an RRULE where the habit fits one, the position
// also as X-APPLE-SORT-ORDER, every other field as X-NIVRA-*; the item's kept
// properties are written back unchanged. Dates keep their milliseconds in an
// X-NIVRA-MS parameter. Safe on any thread.
namespace CLRVTodoWriter {

QByteArray write(const CLRVTodo &item);

} // namespace CLRVTodoWriter
