#pragma once

#include "sync/CLRCloudFileSystem.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

// A task list on the user's server, as the user knows it.
struct CLRCalDavTaskList
{
    QUrl url;
    QString name;
};

// What the CalDAV module offers the rest of Nivra: collections on the user's
// server and the password in the desktop's secret service. The module (and
// its network and keyring libraries) is loaded only where sync runs.
class CLRCalDavConnector
{
public:
    virtual ~CLRCalDavConnector() = default;

    // The task collection on the server: `collection` when given, else the one
    // named "Nivra" (made when missing, at the first prepare()).
    virtual std::unique_ptr<CLRCloudFileSystem> open(const QUrl &server, const QString &user,
                                                     const QString &password, const QString &collection) = 0;
    // Every task list of the account, in the server's order. Throws CLRCloudError.
    virtual std::vector<CLRCalDavTaskList> taskLists(const QUrl &server, const QString &user,
                                                     const QString &password) = 0;
    // The kept password; none when nothing is kept or there is no keyring (why in *error).
    virtual std::optional<QString> storedPassword(const QUrl &server, const QString &user, QString *error) = 0;
    // False when there is no keyring to keep it in (why in *error): the user is asked next time.
    virtual bool storePassword(const QUrl &server, const QString &user, const QString &password, QString *error) = 0;
    virtual void forgetPassword(const QUrl &server, const QString &user) = 0;
};
