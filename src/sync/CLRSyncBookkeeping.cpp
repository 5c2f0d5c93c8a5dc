/*
 * Keeps sync bookkeeping in the store's SQLite database. Triggers on tasks write each changed UID
 * into sync_changed with a seq, sync_items maps a task UID to its item name, etag and base, and
 * sync_state holds key/value pairs. A step reads changedSince to get the changed UIDs and a mark,
 * syncs them, then calls clearChanges(mark) so only rows up to that mark go. Writes run in the
 * caller's transaction, or in one of their own when none is open.
 */
#include "sync/CLRSyncBookkeeping.h"

#include "model/sqlite/SqliteDatabase.h"
#include "model/sqlite/SqliteStatement.h"
#include "model/sqlite/SqliteStatementLease.h"
#include "model/sqlite/SqliteTransaction.h"

#include <sqlite3.h>

#include <functional>
#include <optional>

namespace {

// A replaced row gets the next seq, so a change made while a step runs is
// newer than the step's mark and survives its clearing.
constexpr const char *trackingTriggers =
    "CREATE TRIGGER IF NOT EXISTS sync_task_inserted AFTER INSERT ON tasks BEGIN"
    " INSERT OR REPLACE INTO sync_changed(uniqueIdentifier) VALUES (NEW.uniqueIdentifier); END;"
    "CREATE TRIGGER IF NOT EXISTS sync_task_updated AFTER UPDATE ON tasks BEGIN"
    " INSERT OR REPLACE INTO sync_changed(uniqueIdentifier) VALUES (NEW.uniqueIdentifier); END;"
    "CREATE TRIGGER IF NOT EXISTS sync_task_deleted AFTER DELETE ON tasks BEGIN"
    " INSERT OR REPLACE INTO sync_changed(uniqueIdentifier) VALUES (OLD.uniqueIdentifier); END;";

// A write outside a transaction gets one of its own, so that its commit carries the
// store's commit marker like every other.
bool write(SqliteDatabase &db, const std::function<bool()> &change)
{
    // Inside an open transaction the change joins it and its owner commits. Otherwise a failed
    // begin returns false before the change runs, and a failed change skips the commit.
    std::optional<SqliteTransaction> own;
    if (!db.inTransaction() && !own.emplace(db).isActive())
        return false;
    return change() && (!own || own->commit());
}

// Binds values in order and steps once; it is false when preparing fails or the step does not end
// with SQLITE_DONE.
bool run(SqliteDatabase &db, const QString &sql, const QVariantList &values)
{
    return write(db, [&] {
        SqliteStatementLease statement = db.statement(sql);
        if (!statement)
            return false;
        statement->bindAll(values);
        return statement->step() == SQLITE_DONE;
    });
}

// Gives the first column of each row as text, or an empty list when the statement cannot be
// prepared.
QStringList column(SqliteDatabase &db, const QString &sql)
{
    QStringList values;
    SqliteStatementLease statement = db.statement(sql);
    while (statement && statement->step() == SQLITE_ROW)
        values << statement->text(0);
    return values;
}

} // namespace

// IF NOT EXISTS lets this run again once the triggers exist.
bool CLRSyncBookkeeping::startTracking()
{
    return write(m_db, [this] { return m_db.exec(QString::fromLatin1(trackingTriggers)); });
}

// Drops the triggers so tracking stops, then empties all three tables; the commit runs only when
// every statement succeeded.
bool CLRSyncBookkeeping::forget()
{
    SqliteTransaction transaction(m_db);
    return transaction.isActive() &&
           m_db.exec(
               QStringLiteral("DROP TRIGGER IF EXISTS sync_task_inserted;"
                              "DROP TRIGGER IF EXISTS sync_task_updated;"
                              "DROP TRIGGER IF EXISTS sync_task_deleted;"
                              "DELETE FROM sync_items; DELETE FROM sync_changed; DELETE FROM sync_state;")) &&
           transaction.commit();
}

// Keyed by task UID; etag and base are stored as text and turned back into UTF-8 bytes.
QHash<QString, CLRSyncBookkeeping::Item> CLRSyncBookkeeping::items() const
{
    QHash<QString, Item> items;
    SqliteStatementLease statement =
        m_db.statement(QStringLiteral("SELECT uniqueIdentifier, name, etag, base FROM sync_items"));
    while (statement && statement->step() == SQLITE_ROW)
        items.insert(statement->text(0),
                     {statement->text(1), statement->text(2).toUtf8(), statement->text(3).toUtf8()});
    return items;
}

// Replacing on the UID keeps one row per task.
bool CLRSyncBookkeeping::putItem(const QString &uid, const Item &item)
{
    return run(m_db,
               QStringLiteral("INSERT OR REPLACE INTO sync_items(uniqueIdentifier, name, etag, base)"
                              " VALUES (?, ?, ?, ?)"),
               {uid, item.name, QString::fromUtf8(item.etag), QString::fromUtf8(item.base)});
}

bool CLRSyncBookkeeping::removeItem(const QString &uid)
{
    return run(m_db, QStringLiteral("DELETE FROM sync_items WHERE uniqueIdentifier = ?"), {uid});
}

// The mark is read before the UIDs, so a change landing between the two reads gets a higher seq
// and survives clearChanges(mark). An empty table gives mark 0.
QStringList CLRSyncBookkeeping::changedSince(qint64 *mark) const
{
    *mark = m_db.scalar(QStringLiteral("SELECT IFNULL(MAX(seq), 0) FROM sync_changed")).toLongLong();
    return column(m_db, QStringLiteral("SELECT uniqueIdentifier FROM sync_changed"));
}

// For example, mark 7 with rows of seq 5, 7 and 9 deletes 5 and 7 and keeps 9 for the next step.
bool CLRSyncBookkeeping::clearChanges(qint64 mark)
{
    return run(m_db, QStringLiteral("DELETE FROM sync_changed WHERE seq <= ?"), {mark});
}

// Tasks that have no row in sync_items.
QStringList CLRSyncBookkeeping::unsyncedTasks() const
{
    return column(m_db, QStringLiteral("SELECT uniqueIdentifier FROM tasks WHERE uniqueIdentifier NOT IN"
                                       " (SELECT uniqueIdentifier FROM sync_items)"));
}

QString CLRSyncBookkeeping::value(const QString &key) const
{
    return m_db.scalar(QStringLiteral("SELECT value FROM sync_state WHERE key = ?"), {key}).toString();
}

bool CLRSyncBookkeeping::setValue(const QString &key, const QString &value)
{
    return run(m_db, QStringLiteral("INSERT OR REPLACE INTO sync_state(key, value) VALUES (?, ?)"),
               {key, value});
}
