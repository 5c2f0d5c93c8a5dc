#pragma once

#include <QByteArray>
#include <QString>

// A small file system of its own (a 512 KiB tmpfs), to fill up or to make
// read-only. Mounting needs root: isMounted() says whether the test can go on.
class TinyFileSystem
{
public:
    explicit TinyFileSystem(const QString &folder);
    ~TinyFileSystem();
    TinyFileSystem(const TinyFileSystem &) = delete;
    TinyFileSystem &operator=(const TinyFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    bool makeReadOnly();
    bool makeWritable();

private:
    QByteArray m_folder;
    bool m_mounted = false;
};
