/*
 * Concatenates the calendar wrapper, UID, SUMMARY and raw extra lines into one CRLF-terminated
 * text.
 */
#include "VTodoText.h"

QByteArray vtodoText(const QByteArray &uid, const QByteArray &title, const QByteArray &more)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTODO\r\nUID:" + uid + "\r\nSUMMARY:" + title + "\r\n" +
           more + "END:VTODO\r\nEND:VCALENDAR\r\n";
}
