/*
 * Turns recorded store changes and id lists into SQL over the tasks table, with column names and
 * their order taken from CLRTaskColumns. Statement text is built once into function-local statics
 * and looked up in the connection's statement cache, so each write or read batch reuses a prepared
 * statement. write binds a change according to its kind and steps it once; read looks rows up in
 * fixed batches of ids; readValues turns a row's columns back into values by each column's value
 * kind.
 */
#include "model/TaskRows.h"

#include "base/Log.h"
#include "model/sqlite/SqliteDatabase.h"

#include <sqlite3.h>

#include <array>

namespace {

// Rows are read this many at a time; one cached statement serves every batch.
constexpr int readChunk = 64;

// Stored column names in CLRTaskColumns order, joined by commas; insert and read SQL both depend
// on this order agreeing with readValues, which reads attribute i from column i + 1.
QString columnList()
{
    QStringList names;
    for (const CLRTaskColumn &c : CLRTaskColumns)
        names << QLatin1String(c.name);
    return names.join(QLatin1String(", "));
}

const QString &updateSql(CLRTaskKey key)
{
    // Built on first use: one single-column UPDATE per stored key, indexed by the key's value.
    static const auto statements = [] {
        std::array<QString, CLRTaskStoredKeyCount> sql;
        for (const CLRTaskColumn &c : CLRTaskColumns)
            sql[static_cast<std::size_t>(c.key)] =
                QStringLiteral("UPDATE tasks SET %1 = ? WHERE id = ?").arg(QLatin1String(c.name));
        return sql;
    }();
    return statements[static_cast<std::size_t>(key)];
}

} // namespace

const QString &TaskRows::insertSql()
{
    // One placeholder for the id, then one per stored key: with 3 keys, "?" followed by ", ?"
    // three times gives four.
    static const QString sql = QStringLiteral("INSERT INTO tasks (id, %1) VALUES (?%2)")
                                   .arg(columnList(), QStringLiteral(", ?").repeated(CLRTaskStoredKeyCount));
    return sql;
}

const QString &TaskRows::fullUpdateSql()
{
    static const QString sql = [] {
        QStringList assignments;
        for (const CLRTaskColumn &c : CLRTaskColumns)
            assignments << QLatin1String(c.name) + QLatin1String(" = ?");
        return QStringLiteral("UPDATE tasks SET %1 WHERE id = ?").arg(assignments.join(QLatin1String(", ")));
    }();
    return sql;
}

bool TaskRows::write(const CLRStoreChange &change) const
{
    // Stays empty when the statement cannot be prepared; the check after the switch then logs and
    // returns false.
    SqliteStatementLease stmt;
    switch (change.kind) {
    case CLRStoreChange::Kind::InsertTask:
        stmt = m_db->statement(insertSql());
        if (!stmt)
            break;
        stmt->bind(1, change.id);
        // Parameter 1 holds the id, so stored attribute i goes to parameter i + 2.
        for (int i = 0; i < CLRTaskStoredKeyCount; ++i)
            stmt->bind(i + 2, (*change.values)[static_cast<std::size_t>(i)]);
        break;
    case CLRStoreChange::Kind::UpdateTask:
        stmt = m_db->statement(updateSql(change.key));
        if (stmt) {
            stmt->bind(1, change.newValue);
            stmt->bind(2, change.id);
        }
        break;
    case CLRStoreChange::Kind::DeleteTask:
        stmt = m_db->statement(QStringLiteral("DELETE FROM tasks WHERE id = ?"));
        if (stmt)
            stmt->bind(1, change.id);
        break;
    }
    // A write takes a single step; any result other than SQLITE_DONE, or a missing statement,
    // counts as refused.
    const bool ok = stmt && stmt->step() == SQLITE_DONE;
    if (!ok)
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
    return ok;
}

void TaskRows::read(const QVector<qint64> &ids,
                    const std::function<void(qint64 id, const SqliteStatement &row)> &found) const
{
    // The IN list always has exactly readChunk placeholders, "?" plus readChunk - 1 copies of ",
    // ?", so every batch uses the same text.
    static const QString sql = QStringLiteral("SELECT id, %1 FROM tasks WHERE id IN (?%2)")
                                   .arg(columnList(), QStringLiteral(", ?").repeated(readChunk - 1));
    // For 130 ids, batches start at 0, 64 and 128; the last one binds ids 128 and 129 and NULL in
    // the other 62 slots, and those NULLs match no row.
    for (qsizetype start = 0; start < ids.size(); start += readChunk) {
        // Leased inside the loop, so each batch releases it and the next batch gets the same
        // cached statement back, reset.
        SqliteStatementLease stmt = m_db->statement(sql);
        if (!stmt)
            return;
        for (int i = 0; i < readChunk; ++i) {
            const qsizetype at = start + i;
            stmt->bind(i + 1, at < ids.size() ? QVariant(ids.at(at)) : QVariant());
        }
        // Ids without a row are simply not reported, and rows need not come back in the order of
        // `ids`.
        while (stmt->step() == SQLITE_ROW)
            found(stmt->int64(0), *stmt);
    }
}

QVariant TaskRows::readValue(const SqliteStatement &row, int column, CLRValueKind kind)
{
    // A NULL column gives an invalid QVariant, whatever its kind.
    if (row.isNull(column))
        return {};
    switch (kind) {
    case CLRValueKind::Text:
        return row.text(column);
    case CLRValueKind::Date:
        // Dates are stored as milliseconds since the epoch and are read back as UTC.
        return QDateTime::fromMSecsSinceEpoch(row.int64(column), Qt::UTC);
    case CLRValueKind::Integer:
        return static_cast<int>(row.int64(column));
    case CLRValueKind::Real:
        return row.real(column);
    case CLRValueKind::Boolean:
        return row.int64(column) != 0;
    case CLRValueKind::TaskReference:
        return row.int64(column);
    }
    return {};
}

void TaskRows::readValues(const SqliteStatement &row, CLRTask::Values &values)
{
    // Stored key i is read from column i + 1 because column 0 holds the id.
    for (int i = 0; i < CLRTaskStoredKeyCount; ++i)
        values[static_cast<std::size_t>(i)] =
            readValue(row, i + 1, CLRTaskColumns[static_cast<std::size_t>(i)].kind);
}
