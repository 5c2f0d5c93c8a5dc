#pragma once

#include <QString>
#include <QUrl>

// Where and as whom Nivra syncs over CalDAV. The password is held only in
// memory (CLRSyncPassword keeps it in the desktop's secret service).
struct CLRCalDavAccount
{
    QUrl server; // any address of the account: the server, the principal or a collection
    QString user;
    QString password;
    QUrl collection; // the task list chosen by the user; empty: Nivra's own
};
