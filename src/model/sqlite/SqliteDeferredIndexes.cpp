/*
 * Drops a table's indexes before a bulk fill of an empty table and builds them again afterwards
 * from their saved CREATE INDEX text. Both steps run through the caller's connection, so they
 * belong to whatever transaction it holds open.
 */
#include "model/sqlite/SqliteDeferredIndexes.h"

#include "model/sqlite/SqliteDatabase.h"

#include <sqlite3.h>

namespace {

// Embedded quotes are doubled, so the name a"b becomes "a""b".
QString quotedName(const QString &name)
{
    QString quoted = name;
    return QLatin1Char('"') + quoted.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

SqliteDeferredIndexes::SqliteDeferredIndexes(SqliteDatabase &db, const QString &table) : m_db(db)
{
    const QVariant empty =
        m_db.scalar(QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM %1)").arg(quotedName(table)));
    // An invalid variant from a failed query reads as false, so nothing is dropped then.
    if (!empty.toBool())
        return;
    {
        // Indexes without SQL text belong to constraints; they stay.
        SqliteStatementLease indexes =
            m_db.statement(QStringLiteral("SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND "
                                          "tbl_name = ?1 AND sql IS NOT NULL"));
        if (!indexes)
            return;
        indexes->bind(1, table);
        while (indexes->step() == SQLITE_ROW)
            m_dropped.emplace_back(indexes->text(0), indexes->text(1));
    }
    // The inner block has already ended the lease, so the schema query is reset before the first
    // DROP runs.
    for (const auto &[name, sql] : m_dropped) {
        if (!m_db.exec(QStringLiteral("DROP INDEX %1").arg(quotedName(name)))) {
            m_ready = false;
            return;
        }
    }
}

bool SqliteDeferredIndexes::rebuild()
{
    for (const auto &[name, sql] : m_dropped) {
        if (!m_db.exec(sql))
            return false;
    }
    m_dropped.clear();
    return true;
}
