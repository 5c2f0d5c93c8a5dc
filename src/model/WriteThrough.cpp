#include "model/WriteThrough.h"

#include "base/Log.h"
#include "model/CachedTaskCounts.h"
#include "model/sqlite/SqliteDatabase.h"

WriteThrough::WriteThrough(SqliteDatabase *db, CachedTaskCounts &counts)
    : m_db(db), m_counts(counts), m_rows(db), m_overlay(db)
{
}

bool WriteThrough::begin()
{
    if (!m_inSync)
        return false;
    if (!m_db->inTransaction() && !m_db->exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
        return false;
    }
    return true;
}

void WriteThrough::refused(const std::vector<CLRStoreChange> &pending, const Loaded &loaded)
{
    if (m_inSync) {
        // Refused just now (not merely behind already): the commit need not wait for the store again.
        m_lastError = m_db->errorMessage();
        m_refusedInAction = true;
    }
    fallBehind(pending, loaded);
}

void WriteThrough::fallBehind(const std::vector<CLRStoreChange> &pending, const Loaded &loaded)
{
    // What was written through goes with the rollback, and the overlay shows
    // every pending change to our own fetches until a commit replays them.
    if (!m_inSync)
        return;
    m_inSync = false;
    if (m_db->inTransaction())
        m_db->exec(QStringLiteral("ROLLBACK"));
    m_counts.clear();
    m_overlay.activate();
    for (const CLRStoreChange &change : pending)
        show(change.id, loaded(change.id));
}

void WriteThrough::show(qint64 id, const CLRTask *task)
{
    m_counts.clear();
    m_overlay.put(id, task && !task->isDeleted() ? &task->values() : nullptr);
}

bool WriteThrough::replay(const std::vector<CLRStoreChange> &pending)
{
    // The unsaved changes once more, in order, in one transaction that also drops
    // the overlay: a failure rolls both back and leaves things as they were.
    m_counts.clear();
    if (m_db->inTransaction())
        m_db->exec(QStringLiteral("ROLLBACK"));
    if (!m_db->exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    bool written = m_overlay.dropInTransaction();
    for (auto change = pending.begin(); written && change != pending.end(); ++change)
        written = m_rows.write(*change);
    if (!written) {
        m_db->exec(QStringLiteral("ROLLBACK"));
        m_db->clearStatementCache(); // the overlay's view is back
        return false;
    }
    m_overlay.markDropped();
    m_inSync = true;
    return true;
}

bool WriteThrough::commit(const std::vector<CLRStoreChange> &pending, const Loaded &loaded, QString &message)
{
    if (!m_inSync && (m_refusedInAction || !replay(pending))) {
        if (!m_refusedInAction)
            m_lastError = m_db->errorMessage();
        message = m_lastError;
        return false;
    }
    if (!m_db->commit()) {
        m_lastError = m_db->errorMessage();
        message = m_lastError;
        // Never left open: the changes wait in the overlay for the next try.
        fallBehind(pending, loaded);
        return false;
    }
    return true;
}
