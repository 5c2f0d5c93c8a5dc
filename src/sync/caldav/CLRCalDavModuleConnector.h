/*
 * Declares the CalDAV module's concrete CLRCalDavConnector, overriding its five entry points:
 * opening a collection as a cloud file system, listing a server's task lists, and reading, storing
 * and forgetting the password kept for a server and user.
 */
#pragma once

#include "sync/CLRCalDavConnector.h"

// The CalDAV module's side of CLRCalDavConnector: the client and the keyring.
class CLRCalDavModuleConnector : public CLRCalDavConnector
{
public:
    std::unique_ptr<CLRCloudFileSystem> open(const QUrl &server, const QString &user, const QString &password,
                                             const QString &collection) override;
    std::vector<CLRCalDavTaskList> taskLists(const QUrl &server, const QString &user,
                                             const QString &password) override;
    std::optional<QString> storedPassword(const QUrl &server, const QString &user, QString *error) override;
    bool storePassword(const QUrl &server, const QString &user, const QString &password, QString *error) override;
    void forgetPassword(const QUrl &server, const QString &user) override;
};
