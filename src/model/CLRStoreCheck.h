#pragma once

#include "model/CLRStoreFailure.h"

#include <QMutex>
#include <QString>

class SqliteDatabase;

// Tells whether a store can be trusted, reading it without writing a byte (no
// checkpoint, not even on close): the store's identity read from the main file
// alone must be the one read through its -wal file, and PRAGMA quick_check must
// pass. A -wal file made by another store can replace every page consistently, so
// the check alone would not see it; a damaged main file fails either way.
class CLRStoreCheck
{
public:
    // mainFileOnly: the store is read as its main file lies, without its -wal file
    // (a read-only store whose -wal file holds nothing): only that is checked.
    explicit CLRStoreCheck(const QString &storeFile, bool mainFileOnly = false);
    CLRStoreCheck(const CLRStoreCheck &) = delete;
    CLRStoreCheck &operator=(const CLRStoreCheck &) = delete;

    // Runs on any thread; a failure of kind None when the store is sound.
    CLRStoreFailure run();
    // Stops a run() on another thread; it then returns a failure of kind Other.
    void interrupt();

private:
    CLRStoreFailure compareIdentities();
    CLRStoreFailure quickCheck();
    bool openReadOnly(SqliteDatabase &db, bool mainFileOnly, CLRStoreFailure *failure);
    void setCurrent(SqliteDatabase *db);

    QString m_storeFile;
    bool m_mainFileOnly;
    QMutex m_mutex;
    SqliteDatabase *m_current = nullptr;
    bool m_interrupted = false;
};
