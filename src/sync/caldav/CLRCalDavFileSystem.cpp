/*
 * Maps the store's item names onto .ics members of one CalDAV collection, reached through a
 * session that owns the account. prepare() fixes m_collection, by the user's choice or by
 * discovery, and the item calls need it set; fail() clears it again when a default collection
 * disappears. list() follows sync tokens with sync-collection REPORTs and falls back to a Depth 1
 * PROPFIND of ETags. It marks that fallback with the token "getetag" so later calls keep using it.
 * Items are read in multiget batches and written or deleted with conditional headers.
 */
#include "sync/caldav/CLRCalDavFileSystem.h"

#include "sync/caldav/CLRCalDavXml.h"

using Kind = CLRCloudError::Kind;

namespace {

// The token of a listing by ETags, for servers without sync-collection. Their
// tokens are URIs, so a word without a scheme never stands for one.
const QString etagListing = QStringLiteral("getetag");
// Items per calendar-multiget.
constexpr qsizetype fetchBatch = 100;

int defaultPort(const QUrl &url)
{
    return url.scheme() == QLatin1String("https") ? 443 : 80;
}

bool isSuccess(const CLRCalDavReply &reply)
{
    return reply.status >= 200 && reply.status < 300;
}

} // namespace

CLRCalDavFileSystem::CLRCalDavFileSystem(const CLRCalDavAccount &account, int timeoutMs)
    : m_session(account, timeoutMs)
{
}

std::vector<CLRCalDavCollection> CLRCalDavFileSystem::taskCollections()
{
    return CLRCalDavDiscovery(m_session).taskCollections(m_session.account().server);
}

QString CLRCalDavFileSystem::description() const
{
    // Before prepare(): what the account names, so that it stays the same from step to step.
    const CLRCalDavAccount &account = m_session.account();
    if (!m_collection.isEmpty())
        return CLRCalDavSession::displayed(m_collection);
    return CLRCalDavSession::displayed(account.collection.isEmpty() ? account.server : account.collection);
}

void CLRCalDavFileSystem::prepare(bool mayCreate)
{
    // Prepared once; later calls keep the collection until fail() clears it.
    if (!m_collection.isEmpty())
        return;
    const QUrl chosen = m_session.account().collection;
    if (chosen.isEmpty()) {
        // With no list chosen, Nivra's own list is found under the server's calendar home, or made
        // when mayCreate allows.
        m_collection =
            CLRCalDavDiscovery(m_session)
                .findOrMake(m_session.account().server, defaultCollectionName(), mayCreate)
                .url;
        return;
    }
    CLRCalDavSession::checkSecure(chosen);
    m_collection = chosen;
    // A trailing slash makes itemUrl() append names inside the collection and memberName() compare
    // whole segments.
    if (!m_collection.path().endsWith(QLatin1Char('/')))
        m_collection.setPath(m_collection.path(QUrl::FullyEncoded) + QLatin1Char('/'), QUrl::TolerantMode);
}

void CLRCalDavFileSystem::fail(const CLRCalDavReply &reply, const QString &what, bool collectionGone)
{
    try {
        CLRCalDavSession::fail(reply, what, collectionGone);
    } catch (const CLRCloudError &error) {
        // Only a discovered collection is forgotten; one the user chose stays, and the error still
        // reaches the caller.
        if (error.kind() == Kind::CollectionGone && m_session.account().collection.isEmpty())
            m_collection.clear();
        throw;
    }
}

void CLRCalDavFileSystem::checkPrepared() const
{
    if (m_collection.isEmpty())
        throw CLRCloudError(Kind::Refused, tr("The task list is not ready yet."));
}

QUrl CLRCalDavFileSystem::itemUrl(const QString &name) const
{
    checkPrepared();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        throw CLRCloudError(Kind::Refused, tr("“%1” is not an item name.").arg(name));
    QUrl url = m_collection;
    // Built from decoded text in DecodedMode, so a '%' in a name is taken as a literal character
    // and escaped by QUrl, not read as an escape.
    url.setPath(m_collection.path(QUrl::FullyDecoded) + name, QUrl::DecodedMode);
    return url;
}

QString CLRCalDavFileSystem::memberName(const QUrl &base, const QString &href) const
{
    const QUrl url = base.resolved(QUrl::fromEncoded(href.toUtf8()));
    // Hrefs pointing to another host or port are not members; host case is ignored.
    if (url.host().compare(m_collection.host(), Qt::CaseInsensitive) != 0 ||
        url.port(defaultPort(url)) != m_collection.port(defaultPort(m_collection)))
        return {};
    const QString folder = m_collection.path(QUrl::FullyDecoded);
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(folder))
        return {};
    const QString name = path.mid(folder.size());
    // Only one segment ending in .ics, in any case, counts; a bare ".ics" (size 4) is refused, and
    // the collection's own href gives an empty name.
    if (name.contains(QLatin1Char('/')) || !name.endsWith(QLatin1String(".ics"), Qt::CaseInsensitive) ||
        name.size() == 4)
        return {};
    return name;
}

CLRCloudListing CLRCalDavFileSystem::list(const QString &token)
{
    checkPrepared();
    // The token "getetag" marks a server already found to lack sync-collection.
    if (token == etagListing)
        return listByEtag();
    CLRCloudListing listing;
    // An empty token asks for everything, so only then is the result complete; with a token it
    // holds changes alone.
    listing.complete = token.isEmpty();
    QString from = token;
    for (bool more = true; more;) {
        const CLRCalDavReply reply =
            m_session.send("REPORT", m_collection, CLRCalDavXml::syncCollection(from), {{"Depth", "0"}});
        CLRDavMultiStatus answer;
        if (reply.status != 207) {
            const QString condition = CLRCalDavXml::errorCondition(reply.body);
            // An expired token becomes TokenRejected so the caller can start over with an empty
            // token.
            if (condition == QLatin1String("valid-sync-token") || (!from.isEmpty() && reply.status == 410))
                throw CLRCloudError(Kind::TokenRejected,
                                    tr("%1 no longer accepts the sync token; listing everything.")
                                        .arg(CLRCalDavSession::displayed(m_collection)));
            const bool unsupported = reply.status == 400 || reply.status == 405 || reply.status == 415 ||
                                     reply.status == 501 || condition == QLatin1String("supported-report");
            // Only a first listing falls back to ETags; an unsupported reply to a request with a
            // token is an ordinary failure.
            if (from.isEmpty() && unsupported)
                return listByEtag();
            fail(reply, tr("list the changes"), true);
        }
        if (!CLRCalDavXml::parseMultiStatus(reply.body, &answer))
            throw CLRCloudError(Kind::Transient, tr("%1 sent a list of changes that could not be read.")
                                                     .arg(CLRCalDavSession::displayed(m_collection)));
        // A server that sends the changes in parts marks the collection 507.
        more = false;
        for (const CLRDavResource &resource : answer.resources) {
            const QString name = memberName(reply.url, resource.href);
            if (name.isEmpty()) {
                // A 507 on a non-member href, such as the collection, says more changes wait
                // behind the new token.
                more |= resource.status == 507;
                continue;
            }
            // Within one listing the latest report of a name wins: a removal drops an earlier
            // change, and a change drops an earlier removal.
            if (resource.status == 404) {
                listing.changed.remove(name);
                listing.removed.append(name);
            } else if (resource.status < 300) {
                listing.removed.removeAll(name);
                listing.changed.insert(name, resource.etag);
            }
        }
        // Continues only with a new, non-empty token, so a server repeating the same token cannot
        // loop forever.
        more = more && !answer.syncToken.isEmpty() && answer.syncToken != from;
        from = answer.syncToken;
    }
    listing.token = from;
    return listing;
}

CLRCloudListing CLRCalDavFileSystem::listByEtag()
{
    const CLRCalDavReply reply =
        m_session.send("PROPFIND", m_collection, CLRCalDavXml::etagPropfind(), {{"Depth", "1"}});
    CLRDavMultiStatus answer;
    if (reply.status != 207)
        fail(reply, tr("list the items"), true);
    if (!CLRCalDavXml::parseMultiStatus(reply.body, &answer))
        throw CLRCloudError(Kind::Transient, tr("%1 sent a list of items that could not be read.")
                                                 .arg(CLRCalDavSession::displayed(m_collection)));
    CLRCloudListing listing;
    for (const CLRDavResource &resource : answer.resources) {
        const QString name = memberName(reply.url, resource.href);
        // Sub-collections and members with failed properties are skipped.
        if (!name.isEmpty() && resource.status < 300 && !resource.isCollection)
            listing.changed.insert(name, resource.etag);
    }
    listing.complete = true;
    // The returned token routes later list() calls back here.
    listing.token = etagListing;
    return listing;
}

std::vector<CLRCloudItem> CLRCalDavFileSystem::fetch(const QStringList &names)
{
    std::vector<CLRCloudItem> items;
    // Requests at most 100 hrefs each: 250 names make three REPORTs of 100, 100 and 50.
    for (qsizetype start = 0; start < names.size(); start += fetchBatch) {
        QList<QByteArray> hrefs;
        for (const QString &name : names.mid(start, fetchBatch))
            hrefs.append(itemUrl(name).path(QUrl::FullyEncoded).toUtf8());
        const CLRCalDavReply reply =
            m_session.send("REPORT", m_collection, CLRCalDavXml::calendarMultiget(hrefs), {{"Depth", "1"}});
        CLRDavMultiStatus answer;
        if (reply.status != 207)
            fail(reply, tr("send the items"), true);
        if (!CLRCalDavXml::parseMultiStatus(reply.body, &answer))
            throw CLRCloudError(
                Kind::Transient,
                tr("%1 sent items that could not be read.").arg(CLRCalDavSession::displayed(m_collection)));
        for (CLRDavResource &resource : answer.resources) {
            const QString name = memberName(reply.url, resource.href);
            // Names missing from the answer, failed, or without calendar data are left out of the
            // result rather than reported.
            if (!name.isEmpty() && resource.status < 300 && !resource.calendarData.isEmpty())
                items.push_back({name, resource.etag, std::move(resource.calendarData)});
        }
    }
    return items;
}

QByteArray CLRCalDavFileSystem::put(const QString &name, const QByteArray &data, const QByteArray &ifMatch)
{
    CLRCalDavSession::Headers headers{{"Content-Type", "text/calendar; charset=utf-8"}};
    // An empty ifMatch means a new item: If-None-Match: * lets the server refuse when the name is
    // already taken.
    headers.append(ifMatch.isEmpty() ? qMakePair(QByteArray("If-None-Match"), QByteArray("*"))
                                     : qMakePair(QByteArray("If-Match"), ifMatch));
    const CLRCalDavReply reply = m_session.send("PUT", itemUrl(name), data, headers);
    if (!isSuccess(reply))
        fail(reply, tr("write %1").arg(name), true);
    return reply.etag;
}

void CLRCalDavFileSystem::remove(const QString &name, const QByteArray &ifMatch)
{
    CLRCalDavSession::Headers headers;
    if (!ifMatch.isEmpty())
        headers.append({"If-Match", ifMatch});
    const CLRCalDavReply reply = m_session.send("DELETE", itemUrl(name), {}, headers);
    // 404 and 410 mean the item is already gone, which counts as removed.
    if (!isSuccess(reply) && reply.status != 404 && reply.status != 410)
        fail(reply, tr("remove %1").arg(name), false);
}

void CLRCalDavFileSystem::removeAll()
{
    checkPrepared();
    const CLRCloudListing everything = listByEtag();
    // Each item is removed with an empty ifMatch, so whatever version is there goes; the first
    // failure stops the loop.
    for (auto it = everything.changed.cbegin(); it != everything.changed.cend(); ++it)
        remove(it.key(), {});
}
