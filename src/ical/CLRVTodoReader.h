#pragma once

#include "ical/CLRVTodo.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// Reads tasks from iCalendar text (RFC 5545) as other clients write it: DUE as
// a date (the user's day start of that day), a floating time (local), UTC, or
// under any TZID with its VTIMEZONE; folded lines and CRLF or LF line ends, in
// time linear in the text's length. Every property and component that no task
// field holds is kept, as text, to be written back unchanged. Titles are plain
// text on one line (CLRTaskTitle). Local dates follow CLROutsideDate. Safe on
// any thread.
namespace CLRVTodoReader {

// Every VTODO of the text (one calendar or several), in order; instances of a
// recurring item (RECURRENCE-ID) are left out. A CLRICalError when the text is
// no iCalendar data, an item has no UID, or a value is malformed or out of range.
// What was read only in part goes to `warnings`, one sentence each, for the
// caller to say where it came from: bytes that are not UTF-8 (read as U+FFFD),
// a date under a time zone nobody knows (read as local time).
std::vector<CLRVTodo> read(const QByteArray &ics, QStringList *warnings = nullptr);

} // namespace CLRVTodoReader
