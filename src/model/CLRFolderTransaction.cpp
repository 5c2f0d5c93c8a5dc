#include "model/CLRFolderTransaction.h"

#include "model/CLRFileError.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int temporaryAttempts = 100;

bool isPlainName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

} // namespace

CLRFolderTransaction::CLRFolderTransaction(const QString &folder)
{
    m_folder = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        fail(errno);
}

CLRFolderTransaction::~CLRFolderTransaction()
{
    if (m_folder < 0)
        return;
    for (const Pending &pending : m_pending)
        ::unlinkat(m_folder, pending.temporary.constData(), 0);
    ::close(m_folder);
}

bool CLRFolderTransaction::write(const QString &name, const QByteArray &data)
{
    if (!m_error.isEmpty())
        return false;
    Pending pending{{}, QFile::encodeName(name)};
    if (!isPlainName(pending.name))
        return fail(EINVAL);
    const int fd = createTemporary(&pending.temporary);
    if (fd < 0)
        return fail(errno);
    m_pending.push_back(pending);
    // The umask may have narrowed 0600 further; the file is the owner's to read and write.
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, data);
    const int error = errno;
    // A file system may report a failed write only when the file is closed.
    if (::close(fd) != 0 && written)
        return fail(errno);
    return written || fail(error);
}

bool CLRFolderTransaction::commit()
{
    if (!m_error.isEmpty())
        return false;
    // One flush of the folder's file system instead of one per file: thousands of
    // files are written in a second, not minutes, and a failed write-back of any of
    // them is still reported here, before an old file is touched.
    if (!m_pending.empty() && ::syncfs(m_folder) != 0)
        return fail(errno);
    // In the order written: a name written twice ends with its last content.
    for (auto pending = m_pending.begin(); pending != m_pending.end(); ++pending) {
        if (::renameat(m_folder, pending->temporary.constData(), m_folder, pending->name.constData()) != 0) {
            const int error = errno;
            m_pending.erase(m_pending.begin(), pending);
            return fail(error);
        }
    }
    m_pending.clear();
    return ::fsync(m_folder) == 0 || fail(errno);
}

int CLRFolderTransaction::createTemporary(QByteArray *temporary)
{
    for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
        // Hidden and without the item's extension, so that no reader of the folder takes it for an item.
        *temporary = ".nivra-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
        const int fd = ::openat(m_folder, temporary->constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool CLRFolderTransaction::fail(int error)
{
    if (m_error.isEmpty())
        m_error = CLRFileError::cause(error);
    for (const Pending &pending : m_pending)
        ::unlinkat(m_folder, pending.temporary.constData(), 0);
    m_pending.clear();
    return false;
}
