/*
 * Keeps up to sixteen counts, each under its SQL text and bound values, valid for one store data
 * version only. insert() empties the cache once the version moves, so find() misses until counts
 * are stored again; applyWrite() shifts or drops the entries as the context writes rows.
 */
#include "model/CLRCountCache.h"

std::optional<int> CLRCountCache::find(const QString &sql, const QVariantList &values,
                                       qint64 dataVersion) const
{
    if (dataVersion != m_dataVersion)
        return std::nullopt;
    for (const Entry &entry : m_entries) {
        if (entry.sql == sql && entry.values == values)
            return entry.count;
    }
    return std::nullopt;
}

void CLRCountCache::insert(const QString &sql, const QVariantList &values, const CLRPredicate &predicate,
                           qint64 dataVersion, int count)
{
    if (dataVersion != m_dataVersion) {
        m_entries.clear();
        m_dataVersion = dataVersion;
    }
    if (m_entries.size() == capacity)
        m_entries.pop_front();
    m_entries.push_back({sql, values, predicate, count});
}

void CLRCountCache::applyWrite(const CLRTaskRecord::Values *before, const CLRTaskRecord::Values *after)
{
    std::erase_if(m_entries, [&](Entry &entry) {
        // A missing row (inserted or deleted) counts as not matching; nullopt means the condition
        // cannot be judged by null tests, and the entry is dropped.
        const std::optional<bool> was = before ? entry.predicate.matchesByNullness(*before) : false;
        const std::optional<bool> is = after ? entry.predicate.matchesByNullness(*after) : false;
        if (!was || !is)
            return true;
        entry.count += int(*is) - int(*was);
        return false;
    });
}
