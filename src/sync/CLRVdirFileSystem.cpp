/*
 * Keeps items as plain .ics files directly inside one local folder and serves them through the
 * CLRCloudFileSystem calls the sync engine makes. Each item's version is a string built from lstat
 * data. put() and remove() compare that version with the one the caller last saw before touching
 * the file, which gives a folder the same conditional writes a server has. Names from the caller
 * pass pathOf(), and listed names pass isItemName(), so only regular files named like items are
 * read, written or removed.
 */
#include "sync/CLRVdirFileSystem.h"

#include "base/CLRPrivateFiles.h"
#include "ical/CLRVdirFolder.h"
#include "model/CLRFolderTransaction.h"
#include "sync/CLRCloudError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

const QString itemPattern = QStringLiteral("*.ics");

// Rejects hidden names such as ".x.ics", anything with a separator or a NUL, so a name always
// stays one entry of the folder; ".ics" alone starts with a dot and is rejected too.
bool isItemName(const QString &name)
{
    return name.endsWith(QLatin1String(".ics")) && !name.startsWith(QLatin1Char('.')) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

// cleanPath drops a trailing separator and ".." steps, so "/a/b/../c/" is kept as "/a/c".
CLRVdirFileSystem::CLRVdirFileSystem(const QString &folder) : m_folder(QDir::cleanPath(folder))
{
}

QString CLRVdirFileSystem::description() const
{
    return m_folder;
}

void CLRVdirFileSystem::prepare(bool mayCreate)
{
    if (QFileInfo(m_folder).isDir())
        return;
    if (!mayCreate)
        throw CLRCloudError(CLRCloudError::Kind::CollectionGone,
                            tr("The sync folder %1 is gone.").arg(m_folder));
    if (!CLRPrivateFiles::makeFolder(m_folder))
        throw CLRCloudError(CLRCloudError::Kind::Refused,
                            tr("Cannot make the sync folder %1.").arg(m_folder));
}

CLRCloudListing CLRVdirFileSystem::list(const QString &token)
{
    Q_UNUSED(token); // a folder has no history: every listing is complete
    const QDir folder(m_folder);
    if (!folder.exists())
        throw CLRCloudError(CLRCloudError::Kind::CollectionGone,
                            tr("The sync folder %1 is gone.").arg(m_folder));
    CLRCloudListing listing;
    listing.complete = true;
    // The pattern only narrows the listing; isItemName still decides, and an empty version (a
    // link, or a file gone since the listing) leaves the name out.
    for (const QString &name : folder.entryList({itemPattern}, QDir::Files, QDir::Name)) {
        if (!isItemName(name))
            continue;
        const QByteArray etag = etagOf(folder.filePath(name));
        if (!etag.isEmpty())
            listing.changed.insert(name, etag);
    }
    return listing;
}

std::vector<CLRCloudItem> CLRVdirFileSystem::fetch(const QStringList &names)
{
    std::vector<CLRCloudItem> items;
    const CLRVdirFolder folder(m_folder);
    for (const QString &name : names) {
        // An invalid name throws here, which ends the whole fetch rather than skipping that name.
        const QString path = pathOf(name);
        QByteArray data;
        QString error;
        // Read, then stat: a file replaced meanwhile shows a newer version next time.
        if (!folder.read(name, &data, &error))
            continue;
        const QByteArray etag = etagOf(path);
        // A file that cannot be read, or is no longer a regular file, is simply absent from the
        // result.
        if (!etag.isEmpty())
            items.push_back({name, etag, std::move(data)});
    }
    return items;
}

QByteArray CLRVdirFileSystem::put(const QString &name, const QByteArray &data, const QByteArray &ifMatch)
{
    const QString path = pathOf(name);
    // A new item comes with an empty ifMatch and passes only while no file exists, since etagOf
    // gives empty then; an existing file with any other version refuses the write.
    if (etagOf(path) != ifMatch)
        throw CLRCloudError(CLRCloudError::Kind::PreconditionFailed, tr("%1 changed meanwhile.").arg(name));
    CLRFolderTransaction write(m_folder);
    if (!write.write(name, data) || !write.commit())
        throw CLRCloudError(
            CLRCloudError::Kind::Transient,
            tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), write.errorString()));
    // The version is read back after the commit, so the caller records what is now on disk.
    return etagOf(path);
}

void CLRVdirFileSystem::remove(const QString &name, const QByteArray &ifMatch)
{
    const QString path = pathOf(name);
    const QByteArray etag = etagOf(path);
    // Nothing to remove counts as done, whatever ifMatch says.
    if (etag.isEmpty())
        return;
    if (etag != ifMatch)
        throw CLRCloudError(CLRCloudError::Kind::PreconditionFailed, tr("%1 changed meanwhile.").arg(name));
    QFile file(path);
    // A failed remove is an error only while the file is still there; if it vanished meanwhile,
    // the goal is met.
    if (!file.remove() && file.exists())
        throw CLRCloudError(
            CLRCloudError::Kind::Transient,
            tr("Cannot remove %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

void CLRVdirFileSystem::removeAll()
{
    const QDir folder(m_folder);
    // Stops at the first file it cannot remove; files removed before that stay removed.
    for (const QString &name : folder.entryList({itemPattern}, QDir::Files | QDir::NoSymLinks)) {
        if (isItemName(name) && !QFile::remove(folder.filePath(name)))
            throw CLRCloudError(CLRCloudError::Kind::Transient,
                                tr("Cannot remove %1.").arg(QDir::toNativeSeparators(folder.filePath(name))));
    }
}

QString CLRVdirFileSystem::pathOf(const QString &name) const
{
    // Names come back from the store's bookkeeping: never a path out of the folder.
    if (!isItemName(name))
        throw CLRCloudError(CLRCloudError::Kind::Refused, tr("\"%1\" is no item name.").arg(name));
    return QDir(m_folder).filePath(name);
}

QByteArray CLRVdirFileSystem::etagOf(const QString &path)
{
    struct stat info = {};
    // A link is no item: what it points to may be anywhere.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    // Identity, modification time to the nanosecond, and size. For example, inode 42, mtime 10 s 5
    // ns and 300 bytes give "42-10.5-300"; a replacement by another file changes the inode part.
    return QByteArray::number(static_cast<qulonglong>(info.st_ino)) + '-' +
           QByteArray::number(static_cast<qlonglong>(info.st_mtim.tv_sec)) + '.' +
           QByteArray::number(static_cast<qlonglong>(info.st_mtim.tv_nsec)) + '-' +
           QByteArray::number(static_cast<qlonglong>(info.st_size));
}
