#include "base/CLRPrivateFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes one folder, 0700 whatever the umask; false when mkdir failed, errno saying why.
bool makeOneFolder(const QByteArray &native)
{
    if (::mkdir(native.constData(), 0700) != 0)
        return false;
    // The umask may have taken the owner's bits away too. Through a descriptor: a
    // link put in the new folder's place meanwhile is not followed.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        ::fchmod(fd, 0700);
        ::close(fd);
    }
    return true;
}

} // namespace

namespace CLRPrivateFiles {

bool makeFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    bool made = makeOneFolder(native);
    if (!made && errno == ENOENT) {
        const QString parent = QFileInfo(path).absolutePath();
        made = parent != QFileInfo(path).absoluteFilePath() && makeFolder(parent) && makeOneFolder(native);
    }
    if (made)
        return true;
    const int error = errno;
    struct stat info = {};
    if (::stat(native.constData(), &info) != 0) {
        errno = error;
        return false;
    }
    errno = ENOTDIR;
    return S_ISDIR(info.st_mode);
}

bool makePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    makeFolder(path);
    struct stat info = {};
    // lstat: a symbolic link planted in a shared folder is not our folder.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    return (info.st_mode & 0777) == 0700 || ::chmod(native.constData(), 0700) == 0;
}

bool createPrivateFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The umask may have taken bits away from 0600 (a umask of 0277 would leave it unwritable).
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

void makePrivate(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(native.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid() &&
        (info.st_mode & 077) != 0)
        ::chmod(native.constData(), info.st_mode & 0700);
}

} // namespace CLRPrivateFiles
