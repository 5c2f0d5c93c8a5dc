#pragma once

#include "model/CLRStoreChange.h"
#include "model/CLRUnsavedOverlay.h"
#include "model/TaskRows.h"

#include <QString>

#include <functional>
#include <vector>

class CachedTaskCounts;
class SqliteDatabase;

// The main context's write transaction. Each change is written through as it
// is recorded and the commit ends the action. When the store refuses a write
// (another process holds it, the disk is full) the transaction is rolled back
// and the unsaved overlay shows the pending changes to this connection's
// fetches, until a commit replays them in one transaction with the overlay's drop.
class WriteThrough
{
public:
    // The loaded object of a row, which holds its values now; null if not loaded.
    using Loaded = std::function<const CLRTask *(qint64 id)>;

    // `counts` are cleared with every rollback and change of the overlay.
    WriteThrough(SqliteDatabase *db, CachedTaskCounts &counts);

    // False after a write was refused, until a commit replays the pending changes.
    bool isInSync() const { return m_inSync; }
    // Opens the write transaction unless one is open; false while behind or when refused.
    bool begin();
    // The store refused the write of the last of the pending changes.
    void refused(const std::vector<CLRStoreChange> &pending, const Loaded &loaded);
    // While behind: one more change for the overlay (the task as it is now, or gone).
    void show(qint64 id, const CLRTask *task);
    // Commits, replaying the pending changes first when behind; false with the reason.
    bool commit(const std::vector<CLRStoreChange> &pending, const Loaded &loaded, QString &message);
    // A refused write makes the commit of its own action fail at once, without waiting for the store.
    void actionEnded() { m_refusedInAction = false; }

private:
    void fallBehind(const std::vector<CLRStoreChange> &pending, const Loaded &loaded);
    bool replay(const std::vector<CLRStoreChange> &pending);

    SqliteDatabase *m_db;
    CachedTaskCounts &m_counts;
    TaskRows m_rows;
    CLRUnsavedOverlay m_overlay;
    bool m_inSync = true;
    QString m_lastError;
    bool m_refusedInAction = false;
};
