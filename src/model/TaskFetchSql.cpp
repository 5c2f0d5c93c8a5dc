/*
 * Builds SQL text for a fetch request over the tasks table and appends each bound value to
 * `values` in the order its `?` appears: select adds an optional NOT INDEXED, the predicate's
 * WHERE clause, ORDER BY and LIMIT; count keeps only the WHERE clause; matches adds a test on one
 * id.
 */
#include "model/TaskFetchSql.h"

QString TaskFetchSql::select(const CLRFetchRequest &request, const QString &what, QVariantList &values)
{
    QString sql = QStringLiteral("SELECT %1 FROM tasks").arg(what);
    if (request.scansTable)
        sql += QLatin1String(" NOT INDEXED");
    request.predicate.appendWhereClause(sql, values);
    // The first sort descriptor brings " ORDER BY " and later ones ", ", so two descriptors give
    // "ORDER BY a ASC, b DESC"; with none, no clause is added.
    const char *joiner = " ORDER BY ";
    for (const CLRSortDescriptor &sort : request.sortDescriptors) {
        sql += QLatin1String(joiner) + QLatin1String(column(sort.key).name) +
               QLatin1String(sort.ascending ? " ASC" : " DESC");
        joiner = ", ";
    }
    if (request.fetchLimit > 0) {
        sql += QStringLiteral(" LIMIT ?");
        values << request.fetchLimit;
    }
    return sql;
}

QString TaskFetchSql::count(const CLRFetchRequest &request, QVariantList &values)
{
    QString sql = QStringLiteral("SELECT count(*) FROM tasks");
    request.predicate.appendWhereClause(sql, values);
    return sql;
}

QString TaskFetchSql::matches(const CLRFetchRequest &request, qint64 id, QVariantList &values)
{
    QString sql = QStringLiteral("SELECT 1 FROM tasks");
    const qsizetype unconditional = sql.size();
    request.predicate.appendWhereClause(sql, values);
    // An unchanged length means the predicate added no WHERE, so the id test must open one;
    // otherwise it is joined with AND.
    sql += sql.size() == unconditional ? QStringLiteral(" WHERE id = ?") : QStringLiteral(" AND id = ?");
    values << id;
    return sql;
}
