#include "model/CLRStoreSchema.h"

#include "model/sqlite/SqliteDatabase.h"
#include "model/sqlite/SqliteTransaction.h"

#include <array>

namespace CLRStoreSchema {
namespace {

// Step n brings a store from version n-1 to n. Never edit a released step; add one.
constexpr std::array<const char *, currentVersion> steps = {
    // 1: the entities.
    "CREATE TABLE tasks ("
    " id INTEGER PRIMARY KEY,"
    " title TEXT, uniqueIdentifier TEXT,"
    " createdDate INTEGER, modifiedDate INTEGER, laterDate INTEGER, completedDate INTEGER, deletedDate "
    "INTEGER,"
    " parent INTEGER REFERENCES tasks(id) ON DELETE CASCADE,"
    " visibleOrder INTEGER, subtasksCount INTEGER, cellHeight REAL, isDueDate INTEGER,"
    " recurringType INTEGER, recurringTimes INTEGER, recurringEvery INTEGER, recurringDays INTEGER,"
    " recurringParent INTEGER REFERENCES tasks(id) ON DELETE SET NULL,"
    " focusTime REAL, focusElapsed REAL, relaxTime REAL, relaxElapsed REAL, focusStartingDate INTEGER);"
    "CREATE TABLE tags (id INTEGER PRIMARY KEY, title TEXT, uniqueIdentifier TEXT);"
    "CREATE TABLE task_tags ("
    " task INTEGER NOT NULL REFERENCES tasks(id) ON DELETE CASCADE,"
    " tag INTEGER NOT NULL REFERENCES tags(id) ON DELETE CASCADE,"
    " PRIMARY KEY (task, tag)) WITHOUT ROWID;",
    // 2: one index per list, so every list head and count is a single index range.
    // The children's index leaves the roots out, or the planner takes it for
    // "parent IS NULL" and reads every root's row; Organize has its own.
    "CREATE INDEX tasks_children ON tasks(parent, visibleOrder, uniqueIdentifier) WHERE parent IS NOT NULL;"
    "CREATE INDEX tasks_organize ON tasks(visibleOrder, uniqueIdentifier)"
    " WHERE parent IS NULL AND completedDate IS NULL AND laterDate IS NULL;"
    "CREATE INDEX tasks_recurring_parent ON tasks(recurringParent) WHERE recurringParent IS NOT NULL;"
    "CREATE INDEX tasks_unique_identifier ON tasks(uniqueIdentifier);"
    "CREATE INDEX tasks_modified ON tasks(modifiedDate);"
    "CREATE INDEX tasks_roots ON tasks(visibleOrder, uniqueIdentifier) WHERE parent IS NULL;"
    "CREATE INDEX tasks_do ON tasks(laterDate, modifiedDate, uniqueIdentifier)"
    " WHERE laterDate IS NOT NULL AND completedDate IS NULL AND deletedDate IS NULL;"
    "CREATE INDEX tasks_done ON tasks(completedDate DESC, uniqueIdentifier)"
    " WHERE completedDate IS NOT NULL AND laterDate IS NULL AND deletedDate IS NULL;"
    "CREATE INDEX task_tags_tag ON task_tags(tag);",
    // 3: the store's own random identity, never changed afterwards. A -wal file
    // copied from another store shows another identity than the main file.
    "CREATE TABLE store_identity (identity TEXT NOT NULL);"
    "INSERT INTO store_identity VALUES (hex(randomblob(16)));",
    // 4: what the iCalendar items of a task need kept: the reminder it came
    // from, the properties Nivra does not map, a parent not yet in the store.
    "ALTER TABLE tasks ADD COLUMN sourceIdentifier TEXT;"
    "ALTER TABLE tasks ADD COLUMN iCalendarProperties TEXT;"
    "ALTER TABLE tasks ADD COLUMN pendingParent TEXT;"
    "CREATE INDEX tasks_source_identifier ON tasks(sourceIdentifier) WHERE sourceIdentifier IS NOT NULL;"
    "CREATE INDEX tasks_pending_parent ON tasks(pendingParent) WHERE pendingParent IS NOT NULL;",
    // 5: sync bookkeeping, kept apart from the tasks so that a deleted task's
    // last synced copy is still known: per item its name in the collection, its
    // version tag and the copy both sides last agreed on; the tasks changed
    // since the last sync (filled by triggers while sync is on); the sync token.
    "CREATE TABLE sync_items (uniqueIdentifier TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
    " etag TEXT NOT NULL, base TEXT NOT NULL);"
    "CREATE TABLE sync_changed (seq INTEGER PRIMARY KEY, uniqueIdentifier TEXT NOT NULL UNIQUE);"
    "CREATE TABLE sync_state (key TEXT PRIMARY KEY, value TEXT);",
    // 6: the commit marker (CLRCommitMarker), rewritten by every commit, so that a
    // -wal file can be shown to be this store's own before it is read.
    "CREATE TABLE commit_marker (id INTEGER PRIMARY KEY CHECK (id = 1), identity TEXT NOT NULL,"
    " previous INTEGER NOT NULL, nonce INTEGER NOT NULL);"
    "INSERT INTO commit_marker SELECT 1, identity, 0, random() FROM store_identity;",
};

int storedVersion(SqliteDatabase &db, bool *ok)
{
    const QVariant version = db.scalar(QStringLiteral("PRAGMA user_version"));
    *ok = version.isValid();
    return version.toInt();
}

bool runSteps(SqliteDatabase &db, int from, int to, QString *error)
{
    SqliteTransaction transaction(db);
    bool ok = transaction.isActive();
    for (int version = from + 1; ok && version <= to; ++version)
        ok = db.exec(QString::fromLatin1(steps[static_cast<std::size_t>(version - 1)]));
    ok = ok && db.exec(QStringLiteral("PRAGMA user_version = %1").arg(to)) && transaction.commit();
    if (!ok && error)
        *error = db.errorMessage();
    return ok;
}

} // namespace

QString identity(SqliteDatabase &db)
{
    return db.scalar(QStringLiteral("SELECT identity FROM store_identity")).toString();
}

Outcome migrate(SqliteDatabase &db, QString *error)
{
    bool ok = false;
    const int version = storedVersion(db, &ok);
    if (!ok) {
        if (error)
            *error = db.errorMessage();
        return Outcome::Failed;
    }
    if (version > currentVersion) {
        if (error)
            *error =
                QStringLiteral(
                    "The store was written by a newer version of Nivra (schema %1, this one reads up to %2).")
                    .arg(version)
                    .arg(currentVersion);
        return Outcome::NewerVersion;
    }
    if (version == currentVersion)
        return Outcome::Ready;
    return runSteps(db, version, currentVersion, error) ? Outcome::Ready : Outcome::Failed;
}

bool migrateTo(SqliteDatabase &db, int version, QString *error)
{
    bool ok = false;
    const int from = storedVersion(db, &ok);
    return ok && runSteps(db, from, version, error);
}

} // namespace CLRStoreSchema
