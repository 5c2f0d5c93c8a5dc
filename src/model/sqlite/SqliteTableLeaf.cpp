/*
 * Decodes the first record of a table leaf page image without SQLite. firstRow() checks the page
 * type and cell count, follows the first cell pointer, reads the payload size and rowid, then
 * walks the record header's serial types alongside the body. Reader confines every read to one
 * span and latches failure, so a truncated or malformed cell yields std::nullopt instead of a read
 * outside it.
 */
#include "model/sqlite/SqliteTableLeaf.h"

#include <QtEndian>

namespace SqliteTableLeaf {
namespace {

constexpr quint8 tableLeafType = 0x0d;
constexpr int leafHeaderSize = 8;

// Reads bytes from a span, failing (and staying failed) once a read runs past its end.
class Reader
{
public:
    Reader(const QByteArray &bytes, qsizetype from, qsizetype to) : m_bytes(bytes), m_at(from), m_end(to) {}

    bool ok() const { return m_ok; }
    qsizetype at() const { return m_at; }

    // SQLite's variable-length integer: up to nine bytes, big-endian groups of seven bits.
    quint64 varint()
    {
        quint64 value = 0;
        for (int i = 0; i < 9; ++i) {
            if (!has(1))
                return 0;
            const auto byte = static_cast<quint8>(m_bytes[m_at++]);
            // The ninth byte adds all eight bits, so nine bytes hold 8 × 7 + 8 = 64 bits.
            if (i == 8)
                return (value << 8) | byte;
            // Example: bytes 81 00 decode as (1 << 7) | 0 = 128; a byte below 0x80 ends the
            // number.
            value = (value << 7) | (byte & 0x7f);
            if (!(byte & 0x80))
                return value;
        }
        return value;
    }
    QByteArray take(qsizetype size)
    {
        if (!has(size))
            return {};
        const QByteArray part = m_bytes.mid(m_at, size);
        m_at += size;
        return part;
    }

private:
    bool has(qsizetype size)
    {
        m_ok = m_ok && size >= 0 && m_at + size <= m_end;
        return m_ok;
    }

    const QByteArray &m_bytes;
    qsizetype m_at;
    qsizetype m_end;
    bool m_ok = true;
};

qint64 signedBigEndian(const QByteArray &bytes)
{
    // Starting at -1 when the top bit is set sign-extends: byte ff gives -1, and bytes 01 00 give
    // 256.
    qint64 value = bytes.isEmpty() || static_cast<qint8>(bytes[0]) >= 0 ? 0 : -1;
    for (const char byte : bytes)
        value = static_cast<qint64>((static_cast<quint64>(value) << 8) | static_cast<quint8>(byte));
    return value;
}

// The value of one column, by its serial type.
QVariant value(Reader &body, quint64 serialType)
{
    static constexpr int integerSizes[] = {0, 1, 2, 3, 4, 6, 8};
    if (serialType == 0)
        return {};
    if (serialType <= 6)
        return signedBigEndian(body.take(integerSizes[serialType]));
    if (serialType == 7) {
        const QByteArray bits = body.take(8);
        return bits.size() == 8 ? qFromBigEndian<double>(bits.constData()) : QVariant();
    }
    if (serialType == 8 || serialType == 9)
        return qint64(serialType - 8);
    if (serialType < 12) // reserved
        return {};
    // From 12 up the length is (type - 12) / 2, with odd types text and even ones blobs: type 19
    // is 3 bytes of text, and type 18 is 3 bytes of blob.
    const QByteArray bytes = body.take(static_cast<qsizetype>((serialType - 12) / 2));
    return serialType % 2 ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes);
}

} // namespace

std::optional<QVariantList> firstRow(const QByteArray &page)
{
    // Byte 0 is the page type, bytes 3 and 4 the cell count, and the cell pointer array follows
    // the 8-byte leaf header.
    if (page.size() < leafHeaderSize + 2 || static_cast<quint8>(page[0]) != tableLeafType ||
        qFromBigEndian<quint16>(page.constData() + 3) == 0)
        return std::nullopt;
    const qsizetype cell = qFromBigEndian<quint16>(page.constData() + leafHeaderSize);
    Reader cellReader(page, cell, page.size());
    const auto payloadSize = static_cast<qsizetype>(cellReader.varint());
    cellReader.varint(); // the rowid
    const qsizetype payloadStart = cellReader.at();
    if (!cellReader.ok() || payloadSize > page.size() - payloadStart)
        return std::nullopt;
    const qsizetype payloadEnd = payloadStart + payloadSize;
    Reader header(page, payloadStart, payloadEnd);
    const auto headerSize = static_cast<qsizetype>(header.varint());
    // The header size counts its own varint, so serial types run from header.at() to payloadStart
    // + headerSize.
    if (!header.ok() || headerSize > payloadSize)
        return std::nullopt;
    Reader types(page, header.at(), payloadStart + headerSize);
    Reader body(page, payloadStart + headerSize, payloadEnd);
    QVariantList row;
    while (types.ok() && types.at() < payloadStart + headerSize) {
        const quint64 serialType = types.varint();
        row.append(value(body, serialType));
    }
    if (!types.ok() || !body.ok())
        return std::nullopt;
    return row;
}

} // namespace SqliteTableLeaf
