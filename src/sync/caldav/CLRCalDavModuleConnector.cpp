/*
 * Opens CalDAV file systems and reads an account's task lists for callers that hold plain server,
 * user and password values. It also reaches the password store through CLRSyncPassword.
 */
#include "sync/caldav/CLRCalDavModuleConnector.h"

#include "sync/caldav/CLRCalDavFileSystem.h"
#include "sync/caldav/CLRSyncPassword.h"

std::unique_ptr<CLRCloudFileSystem> CLRCalDavModuleConnector::open(const QUrl &server, const QString &user,
                                                                   const QString &password,
                                                                   const QString &collection)
{
    // An empty collection string becomes an empty URL, so prepare() finds or makes Nivra's own
    // list.
    return std::make_unique<CLRCalDavFileSystem>(
        CLRCalDavAccount{server, user, password, collection.isEmpty() ? QUrl() : QUrl(collection)});
}

std::vector<CLRCalDavTaskList> CLRCalDavModuleConnector::taskLists(const QUrl &server, const QString &user,
                                                                   const QString &password)
{
    std::vector<CLRCalDavTaskList> lists;
    // A temporary file system serves only discovery; its CLRCloudError passes to the caller.
    for (const CLRCalDavCollection &collection :
         CLRCalDavFileSystem({server, user, password, QUrl()}).taskCollections())
        lists.push_back({collection.url, collection.displayName});
    return lists;
}

std::optional<QString> CLRCalDavModuleConnector::storedPassword(const QUrl &server, const QString &user,
                                                                QString *error)
{
    const CLRSyncPassword::Result kept = CLRSyncPassword::read(server, user);
    // error is written only when no password comes back.
    if (kept.status == CLRSyncPassword::Status::Ok)
        return kept.password;
    *error = kept.error;
    return std::nullopt;
}

bool CLRCalDavModuleConnector::storePassword(const QUrl &server, const QString &user, const QString &password,
                                             QString *error)
{
    // error is assigned on every call, with whatever text the store returned, even on success.
    const CLRSyncPassword::Result written = CLRSyncPassword::write(server, user, password);
    *error = written.error;
    return written.status == CLRSyncPassword::Status::Ok;
}

void CLRCalDavModuleConnector::forgetPassword(const QUrl &server, const QString &user)
{
    // The outcome of the removal is not reported to the caller.
    CLRSyncPassword::remove(server, user);
}
