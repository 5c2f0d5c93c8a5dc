#pragma once

#include <QString>

// An advisory lock on a file, held by this object until it is released or
// destroyed (also by a process that is killed: the kernel lets go of it). Locks
// of two objects exclude each other even within one process.
class CLRLockFile
{
public:
    // Opens the file, creating it with mode 0600 when missing. Not open when the
    // path is a link or the file belongs to another user.
    explicit CLRLockFile(const QString &path);
    ~CLRLockFile();
    CLRLockFile(const CLRLockFile &) = delete;
    CLRLockFile &operator=(const CLRLockFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Neither waits; an exclusive lock already held turns shared at once, with no gap between.
    bool tryLockExclusive();
    bool tryLockShared();
    // Tries for a shared lock until the time is up.
    bool lockShared(int timeoutMs);
    void unlock();

    // True when some lock on the file (of this process or another) is held.
    static bool isHeld(const QString &path);

private:
    bool setLock(short type);

    int m_fd = -1;
};
