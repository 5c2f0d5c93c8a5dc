// Any bytes may arrive as a -wal file beside the store (copied, synced, left by
// another program): reading it must neither crash nor hang, and a row is read
// from any page image without reading past it. The bytes are also read as one
// page image on their own.
#include "model/sqlite/SqliteTableLeaf.h"
#include "model/sqlite/SqliteWalFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    SqliteTableLeaf::firstRow(bytes);

    const QString path = folder.filePath(QStringLiteral("Nivra.sqlite-wal"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    // Page 2 is the one the seed's marker sits on.
    const SqliteWalFile wal(path, 2);
    for (const std::optional<QByteArray> &image : wal.transactions()) {
        if (image && image->size() != static_cast<qsizetype>(wal.pageSize()))
            std::abort();
        if (image)
            SqliteTableLeaf::firstRow(*image);
    }
    return 0;
}
