#pragma once

#include "model/CLRPredicate.h"
#include "model/CLRTaskRecord.h"

#include <QString>
#include <QVariantList>

#include <deque>
#include <optional>

// The counts the badge and the reports read again and again between changes,
// each kept under its query and bound values. A row written by the context
// itself moves the counts whose condition is only null tests (the lists' own:
// Do, Done, Organize) and drops the others; the context clears the cache with
// every rollback and change of the unsaved overlay; an entry made before
// another connection committed (the store's data version moved) is not trusted.
class CLRCountCache
{
public:
    std::optional<int> find(const QString &sql, const QVariantList &values, qint64 dataVersion) const;
    void insert(const QString &sql, const QVariantList &values, const CLRPredicate &predicate,
                qint64 dataVersion, int count);
    // One row as it was and as it is now (null: inserted or deleted), written.
    void applyWrite(const CLRTaskRecord::Values *before, const CLRTaskRecord::Values *after);
    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.empty(); }

private:
    struct Entry
    {
        QString sql;
        QVariantList values;
        CLRPredicate predicate;
        int count = 0;
    };
    // Counts as of a moment (the badge's "due now") differ at each call: only
    // the latest few are kept.
    static constexpr std::size_t capacity = 16;
    std::deque<Entry> m_entries;
    qint64 m_dataVersion = -1;
};
