/*
 * Mounts a 512 KiB tmpfs over the folder when run as root and remounts it read-only or writable on
 * request; only a mount that succeeded is undone on destruction.
 */
#include "support/TinyFileSystem.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>
#include <unistd.h>

TinyFileSystem::TinyFileSystem(const QString &folder) : m_folder(QFile::encodeName(folder))
{
    QDir().mkpath(folder);
    m_mounted = ::geteuid() == 0 && ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=512k") == 0;
}

TinyFileSystem::~TinyFileSystem()
{
    if (m_mounted)
        ::umount(m_folder.constData());
}

bool TinyFileSystem::makeReadOnly()
{
    return ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=512k") == 0;
}

bool TinyFileSystem::makeWritable()
{
    return ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_REMOUNT, "size=512k") == 0;
}
