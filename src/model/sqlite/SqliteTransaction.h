#pragma once

class SqliteDatabase;

// BEGIN on construction (IMMEDIATE for writing); rolls back on destruction
// unless committed.
class SqliteTransaction
{
public:
    // Read: one state of the store for several queries, without the write lock.
    enum class Kind { Write, Read };

    explicit SqliteTransaction(SqliteDatabase &db, Kind kind = Kind::Write);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit();

private:
    SqliteDatabase &m_db;
    bool m_active = false;
};
