#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

class CLRCalDavSession;

// A calendar collection that holds tasks, as the user knows it.
struct CLRCalDavCollection
{
    QUrl url; // ends with "/"
    QString displayName;
};

// Finds an account's task lists from any address the user gives: a task list
// itself, the server, or the principal (through /.well-known/caldav,
// current-user-principal and calendar-home-set, RFC 4791 and 6764).
class CLRCalDavDiscovery
{
    Q_DECLARE_TR_FUNCTIONS(CLRCalDavDiscovery)

public:
    explicit CLRCalDavDiscovery(CLRCalDavSession &session) : m_session(session) {}

    // The address itself when it is a calendar, else every collection of the
    // calendar home that takes VTODO items, in the server's order. Throws
    // CLRCloudError.
    std::vector<CLRCalDavCollection> taskCollections(const QUrl &address);
    // The address itself when it is a calendar, else the task list named
    // `displayName`, made with MKCALENDAR (VTODO only) when there is none.
    // Without `mayMake` a list that is not there is CollectionGone.
    CLRCalDavCollection findOrMake(const QUrl &address, const QString &displayName, bool mayMake = true);

private:
    // The calendar home, or the address itself in `calendar` when it is one.
    QUrl home(const QUrl &address, std::optional<CLRCalDavCollection> *calendar);
    std::vector<CLRCalDavCollection> collectionsIn(const QUrl &home);

    CLRCalDavSession &m_session;
};
