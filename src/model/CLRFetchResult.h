#pragma once

#include <QList>
#include <QPointer>
#include <QVector>

class CLRManagedObjectContext;
class CLRTask;

// The rows a fetch matched, in order. Objects are materialised in batches, only
// as a caller reads them.
class CLRFetchResult
{
public:
    CLRFetchResult() = default;
    CLRFetchResult(CLRManagedObjectContext *context, QVector<qint64> ids, int batchSize);

    qsizetype size() const { return m_ids.size(); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    qint64 objectIDAt(qsizetype index) const { return m_ids.at(index); }
    const QVector<qint64> &objectIDs() const { return m_ids; }
    // The task at the index; null when it was deleted since the fetch.
    CLRTask *at(qsizetype index) const;
    CLRTask *first() const { return isEmpty() ? nullptr : at(0); }
    // Every task (materialising all of them), without deleted ones.
    QList<CLRTask *> toList() const;

private:
    QPointer<CLRManagedObjectContext> m_context;
    QVector<qint64> m_ids;
    int m_batchSize = 0;
};
