/*
 * Reads, writes and removes the CalDAV password through qtkeychain, keyed by user and server under
 * one service name. Each public call builds the matching job and hands it to run. run first checks
 * the session bus for a secret service or KWallet, turns off qtkeychain's insecure fallback, sets
 * the key and waits for the job in a local event loop. The job's error code becomes a Status; read
 * copies the text out only on success, and remove counts a missing entry as removed.
 */
#include "sync/caldav/CLRSyncPassword.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>

namespace {

const QString service = QStringLiteral("org.nivra.Nivra");

// The texts of this file, for the translators under the name CLRSyncPassword.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CLRSyncPassword)
};

// One entry per server and user: "user@https://host/path".
QString keyFor(const QUrl &server, const QString &user)
{
    return user + QLatin1Char('@') +
           server
               .adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment |
                         QUrl::StripTrailingSlash)
               .toString(QUrl::FullyEncoded);
}

// Whether a secret service (or KWallet) runs or can be started on the session
// bus. qtkeychain reports a missing one as it reports any other failure.
bool keyringReachable()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // A service not yet running may be started by D-Bus activation, so activatable names count
    // too; an invalid reply falls back to the running check alone.
    const QDBusReply<QStringList> activatable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
    for (const char *name : {"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5"}) {
        const QString service = QString::fromLatin1(name);
        if (bus.interface()->isServiceRegistered(service) ||
            (activatable.isValid() && activatable.value().contains(service)))
            return true;
    }
    return false;
}

// Made when asked, in the language of the moment.
CLRSyncPassword::Result noKeyring()
{
    return {CLRSyncPassword::Status::NoKeyring, {}, Texts::tr("No keyring is available on this desktop.")};
}

CLRSyncPassword::Result run(QKeychain::Job &job, const QUrl &server, const QString &user)
{
    if (!keyringReachable())
        return noKeyring();
    // The job lives on the caller's stack, so qtkeychain must not delete it when it finishes.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(keyFor(server, user));
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    // The flag covers a job that finishes inside start(), whose finished signal the loop would
    // otherwise wait for in vain.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    CLRSyncPassword::Result result;
    switch (job.error()) {
    case QKeychain::NoError:
        result.status = CLRSyncPassword::Status::Ok;
        return result;
    case QKeychain::EntryNotFound:
        result.status = CLRSyncPassword::Status::NotFound;
        return result;
    // Both mean there is no usable backend, so they give the same result as a failed bus check.
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return noKeyring();
    default:
        result.status = CLRSyncPassword::Status::Failed;
        result.error = Texts::tr("The keyring failed: %1").arg(job.errorString());
        return result;
    }
}

} // namespace

namespace CLRSyncPassword {

Result read(const QUrl &server, const QString &user)
{
    QKeychain::ReadPasswordJob job(service);
    Result result = run(job, server, user);
    if (result.status == Status::Ok)
        result.password = job.textData();
    return result;
}

Result write(const QUrl &server, const QString &user, const QString &password)
{
    QKeychain::WritePasswordJob job(service);
    job.setTextData(password);
    return run(job, server, user);
}

Result remove(const QUrl &server, const QString &user)
{
    QKeychain::DeletePasswordJob job(service);
    Result result = run(job, server, user);
    if (result.status == Status::NotFound)
        result.status = Status::Ok;
    return result;
}

} // namespace CLRSyncPassword
