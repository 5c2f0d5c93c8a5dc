#include "model/CLRLockFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int retryIntervalMs = 10;

// Open file description locks: owned by the open file, not the process, so two
// objects of one process exclude each other and closing another descriptor of the
// same file does not drop them; converting a held lock is atomic.
struct flock wholeFile(short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

} // namespace

CLRLockFile::CLRLockFile(const QString &path)
{
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Beside a store in a folder others may write to, the file may be someone else's:
    // a lock they hold there would say nothing about this user's Nivra.
    struct stat info = {};
    if (m_fd >= 0 && (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid())) {
        ::close(m_fd);
        m_fd = -1;
    }
}

CLRLockFile::~CLRLockFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CLRLockFile::setLock(short type)
{
    struct flock lock = wholeFile(type);
    return m_fd >= 0 && ::fcntl(m_fd, F_OFD_SETLK, &lock) == 0;
}

bool CLRLockFile::tryLockExclusive()
{
    return setLock(F_WRLCK);
}

bool CLRLockFile::tryLockShared()
{
    return setLock(F_RDLCK);
}

bool CLRLockFile::lockShared(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!tryLockShared()) {
        if (m_fd < 0 || deadline.hasExpired())
            return false;
        QThread::msleep(retryIntervalMs);
    }
    return true;
}

void CLRLockFile::unlock()
{
    setLock(F_UNLCK);
}

bool CLRLockFile::isHeld(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock = wholeFile(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}
