/*
 * Runs one account's HTTP requests synchronously. send refuses any address that is not https or
 * loopback http, attaches the Basic credentials built once in the constructor, then spins a local
 * event loop until the reply finishes or stalls. A reply carrying an HTTP status is returned as it
 * is, unless it is a redirect, which becomes a Refused error naming the new address. A reply with
 * no status becomes Transient, or Refused for a TLS handshake failure, and fail turns an unwanted
 * status into the matching CLRCloudError kind. The network manager is made lazily and replaced
 * whenever the calling thread changes.
 */
#include "sync/caldav/CLRCalDavSession.h"

#include "sync/caldav/CLRCalDavXml.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

using Kind = CLRCloudError::Kind;

CLRCalDavSession::CLRCalDavSession(const CLRCalDavAccount &account, int timeoutMs)
    : m_account(account), m_timeoutMs(timeoutMs)
{
    // Credentials written into the address would end up in messages and logs.
    m_account.server = account.server.adjusted(QUrl::RemoveUserInfo);
    m_account.collection = account.collection.adjusted(QUrl::RemoveUserInfo);
    // The header is "Basic " plus the base64 of UTF-8 "user:password", built from the account's
    // own fields rather than the address; for example, user "a" with password "b" gives "Basic
    // YTpi".
    m_authorization = "Basic " + (account.user + QLatin1Char(':') + account.password).toUtf8().toBase64();
}

CLRCalDavSession::~CLRCalDavSession()
{
    // The manager belongs to the thread that last used it.
    if (m_manager && m_manager->thread() != QThread::currentThread())
        m_manager.release()->deleteLater();
}

// Returns a manager living on the calling thread. One made on another thread is released to
// deleteLater on that thread and a fresh one is made here, so a session used from several threads
// in turn gets a new manager at each change.
QNetworkAccessManager &CLRCalDavSession::manager()
{
    if (m_manager && m_manager->thread() != QThread::currentThread())
        m_manager.release()->deleteLater();
    if (!m_manager)
        m_manager = std::make_unique<QNetworkAccessManager>();
    return *m_manager;
}

QString CLRCalDavSession::displayed(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

void CLRCalDavSession::checkSecure(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        throw CLRCloudError(Kind::Refused, tr("“%1” is not a server address.").arg(displayed(url)));
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return;
    const QHostAddress host(url.host());
    const bool local =
        url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host.isLoopback();
    if (scheme == QLatin1String("http") && local)
        return;
    throw CLRCloudError(Kind::Refused,
                        scheme == QLatin1String("http")
                            ? tr("%1 is not encrypted: the password would travel in the clear. Use an "
                                 "https address.")
                                  .arg(displayed(url))
                            : tr("%1 is not an https address.").arg(displayed(url)));
}

CLRCalDavReply CLRCalDavSession::send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                                      const Headers &headers)
{
    checkSecure(url);
    QNetworkRequest request(url);
    // Qt follows redirects only to the same scheme, host and port; any other redirect is not
    // followed, and a 3xx status that reaches the check below is thrown as Refused.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setRawHeader("Authorization", m_authorization);
    request.setRawHeader("User-Agent", "Nivra/" NIVRA_VERSION);
    // A PUT body gets no XML Content-Type here. Any caller header is set afterwards, and
    // setRawHeader replaces an earlier value of the same name, so it wins.
    if (!body.isEmpty() && verb != "PUT")
        request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);

    // The reply is owned here and deleted on return or on any throw below.
    std::unique_ptr<QNetworkReply> reply(manager().sendCustomRequest(request, verb, body));
    // A transfer that stalls is aborted. Not QNetworkRequest's transfer
    // timeout: a redirected request does not keep it.
    bool timedOut = false;
    // Entering the loop for a reply that has already finished would wait for a finished signal
    // that was already sent.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer stalled;
        stalled.setSingleShot(true);
        QObject::connect(&stalled, &QTimer::timeout, reply.get(), [&] {
            timedOut = true;
            reply->abort();
        });
        // Every upload or download progress and every redirect restarts the single-shot timer, so
        // the limit applies to silence, not to the whole transfer: with the default 30000 ms, a
        // slow download reporting progress every 10 s never times out.
        const auto progress = [&stalled, this] { stalled.start(m_timeoutMs); };
        QObject::connect(reply.get(), &QNetworkReply::uploadProgress, &stalled, progress);
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &stalled, progress);
        QObject::connect(reply.get(), &QNetworkReply::redirected, &stalled, progress);
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        stalled.start(m_timeoutMs);
        // Clicks and keys are held back during the wait; timers and network events still run,
        // which the stall timer needs.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    CLRCalDavReply answer;
    answer.url = reply->url();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means no HTTP answer arrived at all: the timer's abort, or a failure to connect,
    // resolve or negotiate TLS.
    if (!status.isValid()) {
        timedOut |= reply->error() == QNetworkReply::TimeoutError;
        if (reply->error() == QNetworkReply::SslHandshakeFailedError)
            throw CLRCloudError(
                Kind::Refused,
                tr("The secure connection to %1 failed: %2").arg(displayed(url), reply->errorString()));
        throw CLRCloudError(Kind::Transient,
                            timedOut ? tr("%1 did not answer in time.").arg(displayed(url))
                                     : tr("Cannot reach %1: %2").arg(displayed(url), reply->errorString()));
    }
    answer.status = status.toInt();
    answer.body = reply->readAll();
    answer.etag = reply->rawHeader("ETag");
    if (answer.status >= 300 && answer.status < 400)
        throw CLRCloudError(Kind::Refused, tr("%1 moved to %2; enter that address instead.")
                                               .arg(displayed(url), displayed(url.resolved(QUrl::fromEncoded(
                                                                        reply->rawHeader("Location"))))));
    return answer;
}

// Checks run in this order: 401 and a 403 without a DAV:error condition are CredentialsRefused,
// 404 or 410 are CollectionGone only when the caller says so, 412 is PreconditionFailed, 5xx, 408
// and 429 are Transient, and everything else is Refused. For example, a 404 with collectionGone
// false reads "… answered 404 when asked to …" and is Refused, as is a 403 that names a condition.
void CLRCalDavSession::fail(const CLRCalDavReply &reply, const QString &what, bool collectionGone)
{
    const int status = reply.status;
    const QString where = displayed(reply.url);
    if (status == 401)
        throw CLRCloudError(Kind::CredentialsRefused,
                            tr("%1 did not accept the user name or password.").arg(where));
    // A 403 naming a condition refuses the request; a bare one refuses the user.
    if (status == 403 && CLRCalDavXml::errorCondition(reply.body).isEmpty())
        throw CLRCloudError(Kind::CredentialsRefused, tr("%1 does not let this user %2.").arg(where, what));
    if (collectionGone && (status == 404 || status == 410))
        throw CLRCloudError(Kind::CollectionGone, tr("The task list %1 is gone.").arg(where));
    if (status == 412)
        throw CLRCloudError(Kind::PreconditionFailed,
                            tr("%1 was changed by another device; cannot %2.").arg(where, what));
    const QString text = tr("%1 answered %2 when asked to %3.").arg(where).arg(status).arg(what);
    if (status >= 500 || status == 408 || status == 429)
        throw CLRCloudError(Kind::Transient, text);
    throw CLRCloudError(Kind::Refused, text);
}
