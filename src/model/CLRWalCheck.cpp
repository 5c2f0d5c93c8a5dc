/*
 * Decides whether a store's -wal file may be used by comparing the commit markers in its
 * transactions with the marker in the main file. The main file is opened alone, without its log,
 * to read the marker page number, the marker and the page size. The log is then parsed directly,
 * and each transaction's image is checked in order. The first failed check sets Refused with a
 * reason; otherwise the verdict is Empty, Unmarked or Own.
 */
#include "model/CLRWalCheck.h"

#include "model/CLRCommitMarker.h"
#include "model/sqlite/SqliteDatabase.h"
#include "model/sqlite/SqliteWalFile.h"

#include <optional>

CLRWalCheck::CLRWalCheck(const QString &storeFile)
{
    judge(storeFile);
}

void CLRWalCheck::refuse(CLRStoreFailure::Kind kind, const char *reason)
{
    m_verdict = Verdict::Refused;
    m_failure = CLRStoreFailure(kind, QString::fromLatin1(reason));
}

void CLRWalCheck::judge(const QString &storeFile)
{
    std::optional<CLRCommitMarker> own;
    quint32 markerPage = 0;
    quint32 pageSize = 0;
    {
        // The block closes the main-file connection before the -wal file is read.
        SqliteDatabase mainFile;
        if (mainFile.openReadOnly(storeFile, SqliteDatabase::ReadOnly::MainFileOnly)) {
            markerPage = CLRCommitMarker::page(mainFile);
            // If the main file cannot be opened, or has no marker page, own stays empty and
            // markerPage is 0.
            own = markerPage ? CLRCommitMarker::read(mainFile) : std::nullopt;
            pageSize = mainFile.scalar(QStringLiteral("PRAGMA page_size")).toUInt();
        }
    }
    const SqliteWalFile wal(storeFile + QStringLiteral("-wal"), markerPage);
    if (!wal.isReadable()) {
        m_verdict = Verdict::Refused;
        m_failure =
            CLRStoreFailure(CLRStoreFailure::Kind::Other,
                            QStringLiteral("its -wal file could not be read: %1").arg(wal.errorString()));
        return;
    }
    // Checked before the marker, so an empty log passes even for an unmarked store.
    if (wal.transactions().empty()) {
        m_verdict = Verdict::Empty;
        return;
    }
    if (!own) {
        m_verdict = Verdict::Unmarked;
        return;
    }
    const char *const otherStore = QT_TRANSLATE_NOOP("CLRStoreFailure", "it belongs to another store");
    // A page size that differs from the main file's means the frames cannot be pages of this
    // store.
    if (wal.pageSize() != pageSize)
        return refuse(CLRStoreFailure::Kind::ForeignWal, otherStore);
    // The main file holds the marker of the last transaction copied into it: the one
    // before the log's first, or any of the log's own when a checkpoint ran.
    bool followsMainFile = false;
    std::optional<CLRCommitMarker> last;
    for (const std::optional<QByteArray> &image : wal.transactions()) {
        const std::optional<CLRCommitMarker> marker =
            image ? CLRCommitMarker::fromPage(*image) : std::nullopt;
        // A transaction without an image, or with one that holds no marker, is refused.
        if (!marker)
            return refuse(CLRStoreFailure::Kind::ForeignWal,
                          QT_TRANSLATE_NOOP("CLRStoreFailure",
                                            "it holds changes that Nivra did not write (another program "
                                            "wrote to the store)"));
        if (marker->identity != own->identity)
            return refuse(CLRStoreFailure::Kind::ForeignWal, otherStore);
        // Each marker's previous must equal the nonce of the marker before it.
        if (last && marker->previous != last->nonce)
            return refuse(
                CLRStoreFailure::Kind::ForeignWal,
                QT_TRANSLATE_NOOP("CLRStoreFailure", "its changes do not follow on from each other"));
        // Once set it stays true. With main nonce 7, log markers (previous 7, nonce 8) then (8, 9)
        // follow through the first; after a checkpoint the main file may hold nonce 9, matched by
        // the second.
        followsMainFile =
            followsMainFile || marker->nonce == own->nonce || (!last && marker->previous == own->nonce);
        last = marker;
    }
    if (!followsMainFile)
        return refuse(CLRStoreFailure::Kind::ForeignWal,
                      QT_TRANSLATE_NOOP("CLRStoreFailure",
                                        "it does not follow on from the store file (it comes from an older "
                                        "copy of the store, or from another copy)"));
    m_verdict = Verdict::Own;
}
