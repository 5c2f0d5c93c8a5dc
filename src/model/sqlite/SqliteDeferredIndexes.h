#pragma once

#include <QString>

#include <utility>
#include <vector>

class SqliteDatabase;

// The indexes of a table that a bulk write fills from empty: dropped before the
// rows go in and built again before the commit, one sort each instead of an
// index insert per row. Inside the write's transaction, so a rollback brings
// them back as they were.
class SqliteDeferredIndexes
{
public:
    // Drops the table's own indexes when the table holds no row; otherwise
    // leaves them, and rebuild() has nothing to do.
    SqliteDeferredIndexes(SqliteDatabase &db, const QString &table);
    // False, with the database's error, when an index could not be dropped.
    bool isReady() const { return m_ready; }
    // Creates the dropped indexes again, in the order they were found.
    bool rebuild();

private:
    SqliteDatabase &m_db;
    std::vector<std::pair<QString, QString>> m_dropped; // name and its CREATE INDEX text
    bool m_ready = true;
};
