#include "model/BulkTaskWrites.h"

#include "model/TaskRows.h"
#include "model/sqlite/SqliteDatabase.h"
#include "model/sqlite/SqliteDeferredIndexes.h"

#include <sqlite3.h>

#include <optional>

namespace {

// The page cache of a bulk write: room for the rows and indexes of a large store.
constexpr int bulkCacheKiB = 96 * 1024;

} // namespace

bool BulkTaskWrites::run(const std::function<void(const Put &put)> &write, QString &failure)
{
    // References are checked once the rows are in, so rows may go in by id and a
    // child before its parent: into an empty table by one pass over it before the
    // commit (its indexes are rebuilt then, and SQLite's own checks would have
    // none to use), into a filled one by SQLite's deferred checks, which cost a
    // few index probes per row rather than a pass over the whole table. The
    // switch only takes effect outside a transaction.
    failure.clear();
    const bool intoEmpty = m_db->scalar(QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM tasks)")).toBool();
    if (intoEmpty)
        m_db->exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    if (!m_db->exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_db->exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        failure = m_db->errorMessage();
        return false;
    }
    if (!intoEmpty)
        m_db->exec(QStringLiteral("PRAGMA defer_foreign_keys = ON"));
    // Whatever stops the write before its commit (a throw included) leaves the
    // store as it was. Meanwhile the page cache holds the whole write: a small
    // one spills index pages to the log and reads them back mid-transaction.
    struct Scope
    {
        SqliteDatabase *db;
        QVariant cacheSize;
        ~Scope()
        {
            if (db->inTransaction())
                db->exec(QStringLiteral("ROLLBACK"));
            db->exec(QStringLiteral("PRAGMA cache_size = %1").arg(cacheSize.toLongLong()));
            db->exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        }
    } scope{m_db, m_db->scalar(QStringLiteral("PRAGMA cache_size"))};
    m_db->exec(QStringLiteral("PRAGMA cache_size = -%1").arg(bulkCacheKiB));
    std::optional<SqliteDeferredIndexes> indexes;
    if (intoEmpty && !indexes.emplace(*m_db, QStringLiteral("tasks")).isReady()) {
        failure = m_db->errorMessage();
        return false;
    }
    const Put put = [&](qint64 id, bool isStored, const CLRTask::Values &values) {
        if (!failure.isEmpty())
            return;
        SqliteStatementLease stmt = m_db->statement(isStored ? TaskRows::fullUpdateSql() : TaskRows::insertSql());
        if (stmt) {
            // An insert names the row first, an update last.
            const int first = isStored ? 1 : 2;
            for (int i = 0; i < CLRTaskStoredKeyCount; ++i)
                stmt->bind(first + i, values[static_cast<std::size_t>(i)]);
            stmt->bind(isStored ? CLRTaskStoredKeyCount + 1 : 1, id);
        }
        if (!stmt || stmt->step() != SQLITE_DONE)
            failure = m_db->errorMessage();
    };
    write(put);
    if (failure.isEmpty() && indexes && !indexes->rebuild())
        failure = m_db->errorMessage();
    if (failure.isEmpty() && intoEmpty &&
        m_db->scalar(QStringLiteral("SELECT 1 FROM pragma_foreign_key_check('tasks')")).isValid())
        failure = QStringLiteral("A task names a parent or habit that is not in the store.");
    if (!failure.isEmpty())
        return false;
    if (!m_db->commit()) {
        failure = m_db->errorMessage();
        return false;
    }
    return true;
}
