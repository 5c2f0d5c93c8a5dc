#pragma once

#include "model/CLRTask.h"

#include <QString>

#include <functional>

class SqliteDatabase;

// Many rows written in one transaction with reused statements, outside objects,
// undo and change records (restores and imports). Rows go in fastest by
// ascending id; a reference may name a row put later, and every reference must
// name a row by the commit. Into an empty table the indexes are built after the
// rows.
class BulkTaskWrites
{
public:
    // Writes one row under its id: a stored row is replaced in full, any other inserted as given.
    using Put = std::function<void(qint64 id, bool isStored, const CLRTask::Values &values)>;

    explicit BulkTaskWrites(SqliteDatabase *db) : m_db(db) {}

    // Runs `write` and commits. Nothing is written when `write` throws
    // (rethrown) or the store refuses (false, with the reason in `failure`).
    bool run(const std::function<void(const Put &put)> &write, QString &failure);

private:
    SqliteDatabase *m_db;
};
