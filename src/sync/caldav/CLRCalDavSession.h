#pragma once

#include "sync/CLRCloudError.h"
#include "sync/caldav/CLRCalDavAccount.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

// One answer of the server, read in full.
struct CLRCalDavReply
{
    int status = 0;
    QByteArray body;
    QByteArray etag; // the ETag header, as sent (quotes included)
    QUrl url;        // where the answer came from, after same-origin redirects
};

// Blocking HTTP for one account: each call runs a local event loop on the
// calling thread until the answer is in, so it works in a worker thread and in
// a main thread with no running event loop. Basic auth over HTTPS with the
// system's certificates; plain http only to this machine (the password would
// travel in the clear). Redirects are followed only within the same origin, so
// the credentials never reach another host. Network faults throw Transient;
// HTTP answers, whatever their status, are returned.
class CLRCalDavSession
{
    Q_DECLARE_TR_FUNCTIONS(CLRCalDavSession)

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit CLRCalDavSession(const CLRCalDavAccount &account, int timeoutMs = 30000);
    ~CLRCalDavSession();
    CLRCalDavSession(const CLRCalDavSession &) = delete;
    CLRCalDavSession &operator=(const CLRCalDavSession &) = delete;

    const CLRCalDavAccount &account() const { return m_account; }
    CLRCalDavReply send(const QByteArray &verb, const QUrl &url, const QByteArray &body = {},
                        const Headers &headers = {});

    // Where a request went, for messages: never the user info.
    static QString displayed(const QUrl &url);
    // Throws Refused unless the address is https, or http to this machine.
    static void checkSecure(const QUrl &url);
    // The error for an answer that is not the one asked for. `collectionGone`:
    // a 404 or 410 means the collection itself is missing.
    [[noreturn]] static void fail(const CLRCalDavReply &reply, const QString &what, bool collectionGone);

private:
    QNetworkAccessManager &manager();

    CLRCalDavAccount m_account;
    QByteArray m_authorization;
    int m_timeoutMs;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};
