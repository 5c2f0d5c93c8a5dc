#include "model/CLRStoreLock.h"

#include "base/CLRPrivateFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {
QString writerLockFile(const QString &storeFile)
{
    return CLRStoreLock::runtimeFile(storeFile, QStringLiteral("writer.lock"));
}
} // namespace

CLRStoreLock::CLRStoreLock(const QString &storeFile)
    : m_path(runtimeFile(storeFile, QStringLiteral("store.lock"))), m_writerPath(writerLockFile(storeFile))
{
}

CLRStoreLock::~CLRStoreLock() = default;

CLRStoreLock::Result CLRStoreLock::acquire(int timeoutMs)
{
    m_lock = std::make_unique<CLRLockFile>(m_path);
    if (!m_lock->isOpen())
        return Result::Unavailable;
    if (m_lock->tryLockExclusive())
        return Result::Alone;
    // Others work on the store, or one of them is checking it: wait for that to end.
    return m_lock->lockShared(timeoutMs) ? Result::Shared : Result::TimedOut;
}

void CLRStoreLock::share()
{
    if (m_lock)
        m_lock->tryLockShared();
}

void CLRStoreLock::setWriting(bool writing)
{
    if (m_writerPath.isEmpty())
        return;
    if (!m_writer)
        m_writer = std::make_unique<CLRLockFile>(m_writerPath);
    // Shared: a writer that has just committed may still hold it while the next one begins.
    if (writing)
        m_writer->tryLockShared();
    else
        m_writer->unlock();
}

QString CLRStoreLock::runtimeFolder()
{
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The session's runtime folder is private to the user; never settle for a shared one.
    const QString base = !session.isEmpty() && CLRPrivateFiles::makePrivateFolder(session)
                             ? session
                             : QStringLiteral("%1/nivra-runtime-%2").arg(QDir::tempPath()).arg(::getuid());
    const QString folder = base + QStringLiteral("/org.nivra.Nivra");
    return CLRPrivateFiles::makePrivateFolder(base) && CLRPrivateFiles::makePrivateFolder(folder) ? folder
                                                                                                  : QString();
}

QString CLRStoreLock::runtimeFile(const QString &storeFile, const QString &suffix)
{
    const QFileInfo store(storeFile);
    const QString folder = runtimeFolder();
    // Never unguarded: without a runtime folder of our own, beside the store, which
    // every path to it reaches.
    if (folder.isEmpty())
        return QStringLiteral("%1/%2.%3").arg(store.absolutePath(), store.fileName(), suffix);
    // The store may not exist yet; its folder does by now, and links to it resolve the same.
    const QString storeFolder = QFileInfo(store.absolutePath()).canonicalFilePath();
    const QString name =
        (storeFolder.isEmpty() ? store.absolutePath() : storeFolder) + QLatin1Char('/') + store.fileName();
    const QByteArray key =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("%1/%2.%3").arg(folder, QString::fromLatin1(key), suffix);
}

QString CLRStoreLock::appLockFile(const QString &storeFile)
{
    return runtimeFile(storeFile, QStringLiteral("app.lock"));
}

bool CLRStoreLock::appIsRunning(const QString &storeFile)
{
    return CLRLockFile::isHeld(appLockFile(storeFile));
}

bool CLRStoreLock::nivraIsWriting(const QString &storeFile)
{
    const QString path = writerLockFile(storeFile);
    return !path.isEmpty() && CLRLockFile::isHeld(path);
}
