/*
 * Gives the SQL that moves the commit marker on, and reads the marker either through SQL or from a
 * raw page image.
 */
#include "model/CLRCommitMarker.h"

#include "model/sqlite/SqliteDatabase.h"
#include "model/sqlite/SqliteStatementLease.h"
#include "model/sqlite/SqliteTableLeaf.h"

#include <sqlite3.h>

QString CLRCommitMarker::stampSql()
{
    // The update has no WHERE clause; with the table's single row, previous takes the old nonce
    // before nonce is replaced.
    return QStringLiteral("UPDATE commit_marker SET previous = nonce, nonce = random()");
}

std::optional<CLRCommitMarker> CLRCommitMarker::read(SqliteDatabase &db)
{
    SqliteStatementLease stmt =
        db.statement(QStringLiteral("SELECT identity, previous, nonce FROM commit_marker"));
    // A failed prepare or a missing row gives nothing.
    if (!stmt || stmt->step() != SQLITE_ROW)
        return std::nullopt;
    return CLRCommitMarker{stmt->text(0), stmt->int64(1), stmt->int64(2)};
}

quint32 CLRCommitMarker::page(SqliteDatabase &db)
{
    // Without the table, the scalar is null and toUInt gives 0.
    return db
        .scalar(QStringLiteral(
            "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = 'commit_marker'"))
        .toUInt();
}

std::optional<CLRCommitMarker> CLRCommitMarker::fromPage(const QByteArray &image)
{
    // The columns: id (the row's key, stored as null), identity, previous, nonce.
    const std::optional<QVariantList> row = SqliteTableLeaf::firstRow(image);
    // A first row with any other column count or column types gives nothing rather than a wrong
    // marker.
    if (!row || row->size() != 4 || row->at(1).typeId() != QMetaType::QString ||
        row->at(2).typeId() != QMetaType::LongLong || row->at(3).typeId() != QMetaType::LongLong)
        return std::nullopt;
    return CLRCommitMarker{row->at(1).toString(), row->at(2).toLongLong(), row->at(3).toLongLong()};
}
