/*
 * Builds the XML request bodies of the CalDAV client and reads its multistatus and error answers.
 * Each builder goes through document, which declares the DAV prefix d and the CalDAV prefix c on
 * the root before writing the caller's content, so every inner element uses a short prefix.
 * parseMultiStatus walks the answer with a stream reader and tracks the path of element names
 * below the root. Each propstat's properties are gathered apart and merged into the current
 * response only when that propstat's status is 2xx, and each closed response is appended to the
 * result.
 */
#include "sync/caldav/CLRCalDavXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace {

const QString dav = QStringLiteral("DAV:");
const QString caldav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// A document with the DAV and CalDAV prefixes declared on its root.
QByteArray document(const QString &rootNamespace, const QString &root,
                    const std::function<void(QXmlStreamWriter &)> &content)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeNamespace(dav, QStringLiteral("d"));
    xml.writeNamespace(caldav, QStringLiteral("c"));
    xml.writeStartElement(rootNamespace, root);
    content(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// Writes one DAV prop holding an empty element per requested name; for example, {dav, "getetag"}
// becomes <d:getetag/>.
void props(QXmlStreamWriter &xml, std::initializer_list<std::pair<QString, const char *>> names)
{
    xml.writeStartElement(dav, QStringLiteral("prop"));
    for (const auto &[ns, name] : names)
        xml.writeEmptyElement(ns, QString::fromLatin1(name));
    xml.writeEndElement();
}

// A line with fewer than two fields, or a second field that is not a number, gives 0.
int statusOf(const QString &line)
{
    // "HTTP/1.1 404 Not Found"
    const QStringList parts = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.size() >= 2 ? parts.at(1).toInt() : 0;
}

} // namespace

namespace CLRCalDavXml {

QByteArray discoveryPropfind()
{
    return document(dav, QStringLiteral("propfind"), [](QXmlStreamWriter &xml) {
        props(xml, {{dav, "resourcetype"},
                    {dav, "displayname"},
                    {dav, "current-user-principal"},
                    {caldav, "calendar-home-set"},
                    {caldav, "supported-calendar-component-set"}});
    });
}

QByteArray etagPropfind()
{
    return document(dav, QStringLiteral("propfind"), [](QXmlStreamWriter &xml) {
        props(xml, {{dav, "resourcetype"}, {dav, "getetag"}});
    });
}

// sync-level 1 asks only for the collection's direct members; the token is written as text, so an
// empty token gives an empty sync-token element.
QByteArray syncCollection(const QString &token)
{
    return document(dav, QStringLiteral("sync-collection"), [&](QXmlStreamWriter &xml) {
        xml.writeTextElement(dav, QStringLiteral("sync-token"), token);
        xml.writeTextElement(dav, QStringLiteral("sync-level"), QStringLiteral("1"));
        props(xml, {{dav, "getetag"}});
    });
}

// Each href is decoded from UTF-8 and written as text, so the writer escapes & and <;
// percent-encoding in it is left as given.
QByteArray calendarMultiget(const QList<QByteArray> &hrefs)
{
    return document(caldav, QStringLiteral("calendar-multiget"), [&](QXmlStreamWriter &xml) {
        props(xml, {{dav, "getetag"}, {caldav, "calendar-data"}});
        for (const QByteArray &href : hrefs)
            xml.writeTextElement(dav, QStringLiteral("href"), QString::fromUtf8(href));
    });
}

// The body is mkcalendar/set/prop holding the display name and a component set naming only VTODO,
// so the new calendar is declared for tasks alone.
QByteArray makeTaskCalendar(const QString &displayName)
{
    return document(caldav, QStringLiteral("mkcalendar"), [&](QXmlStreamWriter &xml) {
        xml.writeStartElement(dav, QStringLiteral("set"));
        xml.writeStartElement(dav, QStringLiteral("prop"));
        xml.writeTextElement(dav, QStringLiteral("displayname"), displayName);
        xml.writeStartElement(caldav, QStringLiteral("supported-calendar-component-set"));
        xml.writeEmptyElement(caldav, QStringLiteral("comp"));
        // The attribute attaches to the comp element just opened by writeEmptyElement.
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("VTODO"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

// Returns false when the first element is not DAV multistatus or when the reader reports an error;
// resources read before an error stay in result. result is appended to, never cleared: resources
// are pushed and the sync token is concatenated.
bool parseMultiStatus(const QByteArray &text, CLRDavMultiStatus *result)
{
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.namespaceUri() != dav ||
        xml.name() != QLatin1String("multistatus"))
        return false;
    // The path of DAV/CalDAV element names from the root, e.g. "response/propstat/prop/getetag".
    QStringList path;
    CLRDavResource resource;
    CLRDavResource found; // the properties of the current propstat
    // Stays 0 until the propstat's status element is read, so a propstat without one is dropped
    // when it closes.
    int propstatStatus = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            path.append(xml.name().toString());
            const QString at = path.join(QLatin1Char('/'));
            // Each response starts from a default resource, so a response with no status element
            // keeps status 200.
            if (at == QLatin1String("response")) {
                resource = {};
            } else if (at == QLatin1String("response/propstat")) {
                found = {};
                propstatStatus = 0;
            } else if (at == QLatin1String("response/propstat/prop/resourcetype/collection")) {
                found.isCollection = true;
            } else if (at == QLatin1String("response/propstat/prop/resourcetype/calendar") &&
                       xml.namespaceUri() == caldav) {
                found.isCalendar = true;
            } else if (at == QLatin1String("response/propstat/prop/supported-calendar-component-set/comp")) {
                // Names are upper-cased so "vtodo" and "VTODO" compare equal; a comp with no name
                // attribute adds an empty entry.
                found.components.append(xml.attributes().value(QLatin1String("name")).toString().toUpper());
            }
            continue;
        }
        if (token == QXmlStreamReader::Characters) {
            const QString at = path.join(QLatin1Char('/'));
            const QString value = xml.text().toString();
            // Text can arrive in several Characters tokens, for example around an entity, so
            // values are appended rather than assigned; href, etag and principal pieces are
            // trimmed, while display name and calendar data are kept as sent.
            if (at == QLatin1String("response/href"))
                resource.href += value.trimmed();
            else if (at == QLatin1String("response/status"))
                resource.status = statusOf(value);
            else if (at == QLatin1String("response/propstat/status"))
                propstatStatus = statusOf(value);
            else if (at == QLatin1String("response/propstat/prop/getetag"))
                found.etag += value.trimmed().toUtf8();
            else if (at == QLatin1String("response/propstat/prop/displayname"))
                found.displayName += value;
            else if (at == QLatin1String("response/propstat/prop/calendar-data"))
                found.calendarData += value.toUtf8();
            else if (at == QLatin1String("response/propstat/prop/current-user-principal/href"))
                found.principal += value.trimmed();
            else if (at == QLatin1String("response/propstat/prop/calendar-home-set/href"))
                found.calendarHomes.append(value.trimmed());
            else if (at == QLatin1String("sync-token"))
                result->syncToken += value.trimmed();
            continue;
        }
        if (token == QXmlStreamReader::EndElement) {
            // Stops at the root's end, so anything after it is not read.
            if (path.isEmpty()) // the multistatus root
                break;
            const QString at = path.join(QLatin1Char('/'));
            path.removeLast();
            // A propstat with a non-2xx status, such as 404 for properties the server lacks, is
            // dropped. Strings and lists are appended and flags ORed, so a response split over
            // several 2xx propstats still yields one resource.
            if (at == QLatin1String("response/propstat") && propstatStatus >= 200 && propstatStatus < 300) {
                resource.etag += found.etag;
                resource.displayName += found.displayName;
                resource.isCollection |= found.isCollection;
                resource.isCalendar |= found.isCalendar;
                resource.components += found.components;
                resource.calendarData += found.calendarData;
                resource.principal += found.principal;
                resource.calendarHomes += found.calendarHomes;
            } else if (at == QLatin1String("response")) {
                result->resources.push_back(resource);
            }
        }
    }
    return !xml.hasError();
}

// Only the first child of DAV:error is read and its local name returned; an error element with no
// child gives empty, like a non-error body, so fail treats such a 403 as a bare one.
QString errorCondition(const QByteArray &body)
{
    QXmlStreamReader xml(body);
    if (!xml.readNextStartElement() || xml.namespaceUri() != dav || xml.name() != QLatin1String("error"))
        return {};
    return xml.readNextStartElement() ? xml.name().toString() : QString();
}

} // namespace CLRCalDavXml
