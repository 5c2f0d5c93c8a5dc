#pragma once

#include "model/CLRTask.h"

class SqliteDatabase;

// While another process holds the store's write lock, changes cannot be written
// through. The overlay keeps the lists honest meanwhile: a temporary view named
// "tasks" shadows the stored table for this connection only (no lock needed),
// showing the stored rows with the unsaved ones laid over them. Dropping it inside
// the write transaction that finally replays the changes makes the two steps one.
class CLRUnsavedOverlay
{
public:
    explicit CLRUnsavedOverlay(SqliteDatabase *db) : m_db(db) {}

    bool isActive() const { return m_active; }
    bool activate();
    // The task as it is now (values), or gone (null).
    void put(qint64 id, const CLRTask::Values *values);
    // Inside the write transaction that replays the changes; undone with it on rollback.
    bool dropInTransaction();
    void markDropped() { m_active = false; }

private:
    SqliteDatabase *m_db;
    bool m_active = false;
};
