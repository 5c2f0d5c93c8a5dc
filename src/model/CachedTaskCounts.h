#pragma once

#include "model/CLRCountCache.h"
#include "model/CLRFetchRequest.h"
#include "model/CLRStoreChange.h"

class SqliteDatabase;

// The counts of fetch requests on one connection, kept until the rows can have
// changed (CLRCountCache): another connection's commit moves the store's data
// version; this connection's writes move the counts or drop them.
class CachedTaskCounts
{
public:
    explicit CachedTaskCounts(SqliteDatabase *db) : m_db(db) {}

    int count(const CLRFetchRequest &request);
    // A change just written; `task`: its loaded object, which holds the new values (null if not loaded).
    void written(const CLRStoreChange &change, const CLRTask *task);
    // After a rollback, a change of the unsaved overlay or a merge.
    void clear() { m_cache.clear(); }

private:
    SqliteDatabase *m_db;
    CLRCountCache m_cache;
};
