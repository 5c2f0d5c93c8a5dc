/*
 * Answers a count from the cache when its SQL, bound values and the connection's data version all
 * match, and otherwise runs the count query and stores the result. written keeps cached counts in
 * step with this connection's own writes by giving the cache a row's values before and after each
 * change.
 */
#include "model/CachedTaskCounts.h"

#include "model/TaskFetches.h"
#include "model/sqlite/SqliteDatabase.h"

int CachedTaskCounts::count(const CLRFetchRequest &request)
{
    QVariantList values;
    const QString sql = TaskFetches::countSql(request, values);
    // Another connection's commit moves the data version; our own writes clear the cache.
    const qint64 dataVersion = m_db->scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
    int count = 0;
    if (const std::optional<int> known = m_cache.find(sql, values, dataVersion)) {
        count = *known;
    } else {
        count = m_db->scalar(sql, values).toInt();
        m_cache.insert(sql, values, request.predicate, dataVersion, count);
    }
    // The limit is applied to the cached total: a cached 40 with fetchLimit 25 returns 25, and a
    // limit of 0 or less means none.
    if (request.fetchLimit > 0)
        count = qMin(count, request.fetchLimit);
    return count;
}

void CachedTaskCounts::written(const CLRStoreChange &change, const CLRTask *task)
{
    // With nothing cached there is nothing to adjust.
    if (m_cache.isEmpty())
        return;
    switch (change.kind) {
    case CLRStoreChange::Kind::InsertTask:
        m_cache.applyWrite(nullptr, change.values.get());
        return;
    case CLRStoreChange::Kind::DeleteTask:
        m_cache.applyWrite(change.values.get(), nullptr);
        return;
    case CLRStoreChange::Kind::UpdateTask:
        break;
    }
    // Without the loaded task the row before the update cannot be rebuilt, so every count is
    // dropped.
    if (!task) {
        m_cache.clear();
        return;
    }
    // The task holds the new value already.
    CLRTask::Values before = task->values();
    // Only the changed key is put back: after a title update, before differs from the current
    // values only in the old title.
    before[static_cast<std::size_t>(change.key)] = change.oldValue;
    m_cache.applyWrite(&before, &task->values());
}
