/*
 * Reads a -wal file the way recovery does. The header must carry the magic, version, a valid page
 * size and its own checksum, which seeds the running checksum. Each frame must then repeat the
 * header's salts and extend that checksum, and the first frame that fails ends the log.
 * Watched-page images wait until a commit frame closes their transaction, so frames after the last
 * commit are dropped.
 */
#include "model/sqlite/SqliteWalFile.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr int headerSize = 32;
constexpr int frameHeaderSize = 24;
constexpr quint32 magic = 0x377f0682; // the low bit chooses the checksum's byte order
constexpr quint32 formatVersion = 3007000;

quint32 bigEndian32(const char *bytes)
{
    return qFromBigEndian<quint32>(bytes);
}

// SQLite's running checksum over 32-bit word pairs, in the byte order the header names.
struct Checksum
{
    bool bigEndianWords = false;
    quint32 s0 = 0;
    quint32 s1 = 0;

    void add(const char *data, qsizetype size)
    {
        for (qsizetype i = 0; i + 8 <= size; i += 8) {
            const quint32 x0 =
                bigEndianWords ? qFromBigEndian<quint32>(data + i) : qFromLittleEndian<quint32>(data + i);
            const quint32 x1 = bigEndianWords ? qFromBigEndian<quint32>(data + i + 4)
                                              : qFromLittleEndian<quint32>(data + i + 4);
            s0 += x0 + s1;
            s1 += x1 + s0;
        }
    }
    bool matches(const char *stored) const
    {
        return bigEndian32(stored) == s0 && bigEndian32(stored + 4) == s1;
    }
};

bool isPageSize(quint32 size)
{
    // A power of two in range: 4096 & 4095 is 0, while 3000 & 2999 is not.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

} // namespace

SqliteWalFile::SqliteWalFile(const QString &path, quint32 watchedPage)
{
    read(path, watchedPage);
}

void SqliteWalFile::read(const QString &path, quint32 watchedPage)
{
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return;
    }
    const QByteArray header = file.read(headerSize);
    // A header SQLite would not take means an empty log: it starts a new one over it.
    if (header.size() < headerSize || (bigEndian32(header.constData()) & ~1u) != magic ||
        bigEndian32(header.constData() + 4) != formatVersion ||
        !isPageSize(bigEndian32(header.constData() + 8)))
        return;
    Checksum running{(bigEndian32(header.constData()) & 1u) != 0};
    // The header's checksum covers its first 24 bytes and is stored in the next eight.
    running.add(header.constData(), 24);
    if (!running.matches(header.constData() + 24))
        return;
    m_pageSize = bigEndian32(header.constData() + 8);

    std::optional<QByteArray> watchedInTransaction;
    QByteArray frame(frameHeaderSize + static_cast<qsizetype>(m_pageSize), Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(frame.data(), frame.size());
        // A read error discards the transactions found so far, so the error never comes with a
        // partial list.
        if (got < 0) {
            m_error = file.errorString();
            m_transactions.clear();
            return;
        }
        if (got < frame.size())
            break;
        const char *frameHeader = frame.constData();
        const quint32 page = bigEndian32(frameHeader);
        // Frame header bytes 8 to 15 are the salts and must equal header bytes 16 to 23.
        if (page == 0 || frame.mid(8, 8) != header.mid(16, 8))
            break;
        // Only the first eight frame-header bytes and the page data feed the checksum, which
        // carries on from the previous frame.
        running.add(frameHeader, 8);
        running.add(frameHeader + frameHeaderSize, m_pageSize);
        if (!running.matches(frameHeader + 16))
            break;
        // A later write of the page in the same transaction replaces the earlier image.
        if (page == watchedPage)
            watchedInTransaction = frame.mid(frameHeaderSize);
        // A commit frame records the database's size in pages after the commit.
        if (bigEndian32(frameHeader + 4) != 0) {
            // A transaction that did not write the page still gets an entry, an empty optional, so
            // entries match commits one to one.
            m_transactions.push_back(std::move(watchedInTransaction));
            watchedInTransaction.reset();
        }
    }
}
