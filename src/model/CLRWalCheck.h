#pragma once

#include "model/CLRStoreFailure.h"

#include <QString>

// Proves, before SQLite reads or copies a byte of it, that a -wal file no running
// Nivra holds is this store's own and latest one. It judges the -wal file itself
// (its salts, checksums and commit frames, read as SQLite's recovery reads them),
// never a value read through it: a page the -wal file does not hold would be read
// from the main file and prove nothing. Every committed transaction must carry
// the commit marker (CLRCommitMarker) naming this store, each following on from
// the one before, the first from the main file's.
class CLRWalCheck
{
public:
    enum class Verdict {
        Empty,   // no committed transaction: the file holds nothing SQLite would read
        Own,     // the store's own -wal file
        Refused, // another program's, another store's, or another copy's: see failure()
        Unmarked // the main file has no marker (a store older than the marker): not judged
    };

    explicit CLRWalCheck(const QString &storeFile);

    Verdict verdict() const { return m_verdict; }
    CLRStoreFailure failure() const { return m_failure; }

private:
    void judge(const QString &storeFile);
    void refuse(CLRStoreFailure::Kind kind, const char *reason);

    Verdict m_verdict = Verdict::Empty;
    CLRStoreFailure m_failure;
};
