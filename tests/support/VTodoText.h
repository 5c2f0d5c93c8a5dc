#pragma once

#include <QByteArray>

// The iCalendar text of one VTODO as other task apps write it: a UID, a
// summary and `more` raw property lines (each ending in CRLF).
QByteArray vtodoText(const QByteArray &uid, const QByteArray &title, const QByteArray &more = {});
