#pragma once

#include <QString>
#include <QUrl>

// The CalDAV password in the desktop's secret service (through qtkeychain),
// one per server and user. Never written anywhere else: with no keyring the
// caller asks the user again. Calls block like the CalDAV client's.
namespace CLRSyncPassword {

enum class Status {
    Ok,
    NotFound,  // no password kept for this server and user
    NoKeyring, // no secret service on this desktop
    Failed,    // the keyring refused or failed; `error` says why
};

struct Result
{
    Status status = Status::Failed;
    QString password; // read() only
    QString error;
};

Result read(const QUrl &server, const QString &user);
Result write(const QUrl &server, const QString &user, const QString &password);
// Removing a password that is not kept is Ok.
Result remove(const QUrl &server, const QString &user);

} // namespace CLRSyncPassword
