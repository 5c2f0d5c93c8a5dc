/*
 * Runs fetch requests against the tasks table through the connection's cached statements. Each
 * query's SQL comes from selectSql or is built in matches, its values are bound in order with
 * bindAll, and rows are stepped while the statement returns SQLITE_ROW. When no statement can be
 * had, the connection's error message is logged and the result stays empty: empty lists, or no
 * call to `found`. countSql only builds count SQL, for callers to run themselves.
 */
#include "model/TaskFetches.h"

#include "base/Log.h"
#include "model/sqlite/SqliteDatabase.h"

#include <sqlite3.h>

QString TaskFetches::selectSql(const CLRFetchRequest &request, const QString &what, QVariantList &values)
{
    QString sql = QStringLiteral("SELECT %1 FROM tasks").arg(what);
    if (request.scansTable)
        sql += QLatin1String(" NOT INDEXED");
    request.predicate.appendWhereClause(sql, values);
    const char *joiner = " ORDER BY ";
    for (const CLRSortDescriptor &sort : request.sortDescriptors) {
        sql += QLatin1String(joiner) + QLatin1String(column(sort.key).name) +
               QLatin1String(sort.ascending ? " ASC" : " DESC");
        joiner = ", ";
    }
    // A limit of 0 or less means no limit; its value is bound after the predicate's values because
    // LIMIT follows WHERE in the text.
    if (request.fetchLimit > 0) {
        sql += QStringLiteral(" LIMIT ?");
        values << request.fetchLimit;
    }
    return sql;
}

QString TaskFetches::countSql(const CLRFetchRequest &request, QVariantList &values)
{
    QString sql = QStringLiteral("SELECT count(*) FROM tasks");
    request.predicate.appendWhereClause(sql, values);
    return sql;
}

QVector<qint64> TaskFetches::ids(const CLRFetchRequest &request) const
{
    QVariantList values;
    const QString sql = selectSql(request, QStringLiteral("id"), values);
    QVector<qint64> ids;
    // The lease tests false when the connection is closed or the SQL could not be prepared.
    if (SqliteStatementLease stmt = m_db->statement(sql)) {
        stmt->bindAll(values);
        while (stmt->step() == SQLITE_ROW)
            ids << stmt->int64(0);
    } else {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
    }
    return ids;
}

QVector<qint64> TaskFetches::ids(const CLRFetchRequest &request, CLRTaskKey key, QVariantList &keyValues) const
{
    QVariantList values;
    const QString sql = selectSql(request, QStringLiteral("id, ") + QLatin1String(column(key).name), values);
    QVector<qint64> ids;
    // Cleared first, so that keyValues lines up index for index with the returned ids, even when
    // the query fails.
    keyValues.clear();
    if (SqliteStatementLease stmt = m_db->statement(sql)) {
        stmt->bindAll(values);
        while (stmt->step() == SQLITE_ROW) {
            ids << stmt->int64(0);
            keyValues << stmt->value(1);
        }
    } else {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
    }
    return ids;
}

QVariantList TaskFetches::values(const CLRFetchRequest &request, CLRTaskKey key) const
{
    QVariantList values;
    const QString sql = selectSql(request, QLatin1String(column(key).name), values);
    QVariantList result;
    if (SqliteStatementLease stmt = m_db->statement(sql)) {
        stmt->bindAll(values);
        while (stmt->step() == SQLITE_ROW)
            result << stmt->value(0);
    } else {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
    }
    return result;
}

void TaskFetches::rows(const CLRFetchRequest &request, const std::vector<CLRTaskKey> &keys,
                       const std::function<void(const SqliteStatement &row)> &found) const
{
    // Column 0 is always the id, so `found` reads the i-th entry of `keys` from column i + 1.
    QStringList names{QStringLiteral("id")};
    for (CLRTaskKey key : keys)
        names << QLatin1String(column(key).name);
    QVariantList values;
    const QString sql = selectSql(request, names.join(QLatin1String(", ")), values);
    SqliteStatementLease stmt = m_db->statement(sql);
    if (!stmt) {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
        return;
    }
    stmt->bindAll(values);
    // `found` gets the statement itself, whose columns hold the current row only until the next
    // step, so it must read them before it returns.
    while (stmt->step() == SQLITE_ROW)
        found(*stmt);
}

bool TaskFetches::matches(const CLRFetchRequest &request, qint64 id) const
{
    QString sql = QStringLiteral("SELECT 1 FROM tasks");
    QVariantList values;
    const qsizetype unconditional = sql.size();
    request.predicate.appendWhereClause(sql, values);
    // An unchanged length means no WHERE was added, so the id test opens its own; otherwise it is
    // joined with AND.
    sql += sql.size() == unconditional ? QStringLiteral(" WHERE id = ?") : QStringLiteral(" AND id = ?");
    values << id;
    // scalar gives an invalid QVariant when no row comes back, so any returned row means the id
    // satisfies the request.
    return m_db->scalar(sql, values).isValid();
}
