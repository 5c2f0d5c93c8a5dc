#include "model/CLRFetchResult.h"

#include "model/CLRManagedObjectContext.h"

CLRFetchResult::CLRFetchResult(CLRManagedObjectContext *context, QVector<qint64> ids, int batchSize)
    : m_context(context), m_ids(std::move(ids)), m_batchSize(batchSize)
{
}

CLRTask *CLRFetchResult::at(qsizetype index) const
{
    if (!m_context)
        return nullptr;
    const qint64 id = m_ids.at(index);
    if (CLRTask *known = m_context->registeredTask(id))
        return known;
    // Load the whole batch around the row, so a list read front to back costs
    // one query per batch; a batch is never smaller than one load query takes.
    const qsizetype batch = qMax<qsizetype>(m_batchSize > 0 ? m_batchSize : m_ids.size(), 64);
    const qsizetype start = index - index % batch;
    m_context->materialize(m_ids.mid(start, qMin(batch, m_ids.size() - start)));
    return m_context->registeredTask(id);
}

QList<CLRTask *> CLRFetchResult::toList() const
{
    QList<CLRTask *> tasks;
    if (!m_context)
        return tasks;
    m_context->materialize(m_ids);
    tasks.reserve(m_ids.size());
    for (qint64 id : m_ids) {
        if (CLRTask *task = m_context->registeredTask(id))
            tasks << task;
    }
    return tasks;
}
