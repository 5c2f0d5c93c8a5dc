#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// One resource of a multistatus answer: its own status (404 for a member a
// sync-collection report lists as removed) and the properties the server
// found (those of a propstat with a 2xx status only).
struct CLRDavResource
{
    QString href; // as sent: a path or an address, percent-encoded
    int status = 200;
    QByteArray etag;
    QString displayName;
    bool isCollection = false;
    bool isCalendar = false;
    QStringList components; // supported-calendar-component-set; empty: any
    QByteArray calendarData;
    QString principal;         // current-user-principal
    QStringList calendarHomes; // calendar-home-set
};

struct CLRDavMultiStatus
{
    std::vector<CLRDavResource> resources;
    QString syncToken;
};

// The request bodies Nivra sends (WebDAV, CalDAV and sync-collection) and the
// answers it reads.
namespace CLRCalDavXml {

// PROPFIND for what discovery needs of a resource.
QByteArray discoveryPropfind();
// PROPFIND for the members' ETags.
QByteArray etagPropfind();
// REPORT sync-collection from `token` (empty: everything), ETags only.
QByteArray syncCollection(const QString &token);
// REPORT calendar-multiget of the given hrefs (already encoded paths).
QByteArray calendarMultiget(const QList<QByteArray> &hrefs);
// MKCALENDAR of a task list with the given display name.
QByteArray makeTaskCalendar(const QString &displayName);

// A multistatus answer; false when the text is no such answer.
bool parseMultiStatus(const QByteArray &xml, CLRDavMultiStatus *result);
// The name of the condition a DAV:error body states ("valid-sync-token"), or
// empty when the body is no such error.
QString errorCondition(const QByteArray &body);

} // namespace CLRCalDavXml
