#include "model/ExternalChangeMerge.h"

#include "model/CLRManagedObjectContext.h"
#include "model/TaskRows.h"

#include <QHash>

void ExternalChangeMerge::run()
{
    const QList<CLRTask *> tasks = m_context.registeredTasks();
    QVector<qint64> loaded;
    loaded.reserve(tasks.size());
    for (const CLRTask *task : tasks)
        loaded << task->objectID();
    // Every row is read before anything is announced: an observer that loads a
    // task while the rows are being read would disturb the read.
    QHash<qint64, CLRTask::Values> rows;
    m_rows.read(loaded, [&rows](qint64 id, const SqliteStatement &row) { TaskRows::readValues(row, rows[id]); });
    for (qint64 id : loaded) {
        CLRTask *task = m_context.registeredTask(id);
        if (!task)
            continue;
        const auto row = rows.constFind(id);
        if (row == rows.constEnd()) {
            m_context.retire(task);
            continue;
        }
        for (const CLRTaskColumn &c : CLRTaskColumns) {
            const QVariant &now = (*row)[static_cast<std::size_t>(c.key)];
            const QVariant old = task->value(c.key);
            if (old != now || old.isNull() != now.isNull())
                m_context.setStoredValue(task, c.key, now);
        }
    }
}
