/*
 * Turns whatever address the user typed into concrete task-list collections through PROPFIND
 * requests sent over the shared session. home() probes the address itself, then the well-known
 * CalDAV path, then a principal learnt on the way. It stops once an answer names a calendar home
 * or shows the address is a calendar, and collectionsIn() then lists that home one level deep.
 * taskCollections() and findOrMake() build on these two, and findOrMake() may create the list with
 * MKCALENDAR.
 */
#include "sync/caldav/CLRCalDavDiscovery.h"

#include "sync/caldav/CLRCalDavSession.h"
#include "sync/caldav/CLRCalDavXml.h"

using Kind = CLRCloudError::Kind;

namespace {

// The folder's address, ending with "/" so that member names resolve under it.
QUrl asFolder(QUrl url)
{
    // The path is appended in encoded form so percent escapes already in it survive the
    // TolerantMode set.
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path(QUrl::FullyEncoded) + QLatin1Char('/'), QUrl::TolerantMode);
    return url;
}

QUrl resolved(const CLRCalDavReply &reply, const QString &href)
{
    // Hrefs are resolved against the address the reply came from, so relative hrefs land on that
    // same server.
    return reply.url.resolved(QUrl::fromEncoded(href.toUtf8()));
}

bool takesTasks(const CLRDavResource &resource)
{
    // A calendar that lists no component set is taken to accept tasks.
    return resource.isCalendar &&
           (resource.components.isEmpty() || resource.components.contains(QLatin1String("VTODO")));
}

CLRCalDavCollection collectionOf(const QUrl &url, const CLRDavResource &resource)
{
    const QUrl folder = asFolder(url);
    QString name = resource.displayName.trimmed();
    // Without a display name the last path segment is used: "/cal/work/" gives "work".
    if (name.isEmpty())
        name = folder.path().section(QLatin1Char('/'), -2, -2);
    return {folder, name};
}

// PROPFIND of what discovery needs; nullopt when nothing is at the address.
std::optional<CLRDavMultiStatus> describe(CLRCalDavSession &session, const QUrl &url, int depth,
                                          CLRCalDavReply *reply)
{
    *reply = session.send("PROPFIND", url, CLRCalDavXml::discoveryPropfind(),
                          {{"Depth", QByteArray::number(depth)}});
    // 404 and 410 mean nothing is there, letting the caller try the next address; any other
    // non-207 status throws through fail().
    if (reply->status == 404 || reply->status == 410)
        return std::nullopt;
    CLRDavMultiStatus answer;
    if (reply->status != 207)
        CLRCalDavSession::fail(*reply, CLRCalDavDiscovery::tr("describe it"), false);
    // An unreadable body, or one with no resources, is reported as Refused rather than as a
    // passing error.
    if (!CLRCalDavXml::parseMultiStatus(reply->body, &answer) || answer.resources.empty())
        throw CLRCloudError(
            Kind::Refused, CLRCalDavDiscovery::tr("%1 is not a CalDAV server (its answer could not be read).")
                               .arg(CLRCalDavSession::displayed(reply->url)));
    return answer;
}

} // namespace

QUrl CLRCalDavDiscovery::home(const QUrl &address, std::optional<CLRCalDavCollection> *calendar)
{
    QString principal;
    CLRCalDavReply reply;
    // Captures reply by reference, so hrefs resolve against whichever describe() ran last; only
    // the first principal seen is kept.
    const auto homeIn = [&](const std::optional<CLRDavMultiStatus> &answer) -> QUrl {
        if (!answer)
            return {};
        const CLRDavResource &resource = answer->resources.front();
        if (!resource.calendarHomes.isEmpty())
            return asFolder(resolved(reply, resource.calendarHomes.front()));
        if (principal.isEmpty() && !resource.principal.isEmpty())
            principal = resolved(reply, resource.principal).toString(QUrl::FullyEncoded);
        return {};
    };

    const auto itself = describe(m_session, address, 0, &reply);
    // A missing address (404 or 410) gives no answer here and falls through to the other probes.
    if (itself && itself->resources.front().isCalendar) {
        if (!takesTasks(itself->resources.front()))
            throw CLRCloudError(
                Kind::Refused,
                tr("%1 is a calendar that cannot hold tasks.").arg(CLRCalDavSession::displayed(reply.url)));
        *calendar = collectionOf(reply.url, itself->resources.front());
        return {};
    }
    if (QUrl found = homeIn(itself); !found.isEmpty())
        return found;
    // The well-known path is tried only when the address named no principal; its answer may name
    // one for the next step.
    if (principal.isEmpty()) {
        QUrl wellKnown = address.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
        wellKnown.setPath(QStringLiteral("/.well-known/caldav"));
        if (QUrl found = homeIn(describe(m_session, wellKnown, 0, &reply)); !found.isEmpty())
            return found;
    }
    if (!principal.isEmpty()) {
        if (QUrl found = homeIn(describe(m_session, QUrl::fromEncoded(principal.toUtf8()), 0, &reply));
            !found.isEmpty())
            return found;
    }
    throw CLRCloudError(Kind::Refused,
                        tr("No CalDAV calendars found at %1.").arg(CLRCalDavSession::displayed(address)));
}

std::vector<CLRCalDavCollection> CLRCalDavDiscovery::collectionsIn(const QUrl &home)
{
    CLRCalDavReply reply;
    const auto answer = describe(m_session, home, 1, &reply);
    std::vector<CLRCalDavCollection> collections;
    if (!answer)
        return collections;
    for (const CLRDavResource &resource : answer->resources) {
        const QUrl url = asFolder(resolved(reply, resource.href));
        // Depth 1 answers include the home itself, hence the url != home check; members whose
        // properties failed (status 300 or more) are left out.
        if (resource.status < 300 && takesTasks(resource) && url != home)
            collections.push_back(collectionOf(url, resource));
    }
    return collections;
}

std::vector<CLRCalDavCollection> CLRCalDavDiscovery::taskCollections(const QUrl &address)
{
    std::optional<CLRCalDavCollection> calendar;
    const QUrl found = home(address, &calendar);
    if (calendar)
        return {*calendar};
    return collectionsIn(found);
}

CLRCalDavCollection CLRCalDavDiscovery::findOrMake(const QUrl &address, const QString &displayName, bool mayMake)
{
    std::optional<CLRCalDavCollection> calendar;
    const QUrl found = home(address, &calendar);
    if (calendar)
        return *calendar;
    // Re-lists the home on each call, so the check after a 405 sees a list made meanwhile by
    // another device.
    const auto named = [&]() -> std::optional<CLRCalDavCollection> {
        for (const CLRCalDavCollection &collection : collectionsIn(found))
            if (collection.displayName == displayName)
                return collection;
        return std::nullopt;
    };
    if (auto existing = named())
        return *existing;
    if (!mayMake)
        throw CLRCloudError(Kind::CollectionGone,
                            tr("The task list “%1” is no longer on %2.")
                                .arg(displayName, CLRCalDavSession::displayed(address)));
    // A fixed path: two devices attaching at once make one list, not two.
    const QUrl url = found.resolved(QUrl(displayName.toLower() + QLatin1Char('/')));
    // The request goes to the lower-cased name under the home: home "/cal/u/" and "Nivra" give
    // "/cal/u/nivra/".
    const CLRCalDavReply reply =
        m_session.send("MKCALENDAR", url, CLRCalDavXml::makeTaskCalendar(displayName));
    // 201 means this call made the list, so it is returned without another listing.
    if (reply.status == 201)
        return {url, displayName};
    // 405: the path is taken, by the other device's list or by something else.
    if (reply.status == 405)
        if (auto existing = named())
            return *existing;
    // Any other status, or a 405 whose path still holds no list of that name, ends in the thrown
    // error.
    CLRCalDavSession::fail(reply, tr("make the task list “%1”").arg(displayName), false);
}
