#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// What a -wal file holds, read from the file itself the way SQLite's recovery reads
// it, without SQLite and without the -shm file: a frame counts only while it carries
// the header's salts and a valid running checksum, and only frames up to the last
// commit frame are committed. For one watched page it gives the last image written
// by each committed transaction.
class SqliteWalFile
{
public:
    // Reads the file at path; a missing file reads as one with no transaction.
    SqliteWalFile(const QString &path, quint32 watchedPage);

    // False when the file exists but could not be read; errorString() says why.
    bool isReadable() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    // The page size in the header; 0 when the header is not a valid one.
    quint32 pageSize() const { return m_pageSize; }
    // One entry per committed transaction, in commit order: the watched page as that
    // transaction left it, or nothing when it did not write the page.
    const std::vector<std::optional<QByteArray>> &transactions() const { return m_transactions; }

private:
    void read(const QString &path, quint32 watchedPage);

    QString m_error;
    quint32 m_pageSize = 0;
    std::vector<std::optional<QByteArray>> m_transactions;
};
