#pragma once

#include "model/CLRStoreChange.h"
#include "model/CLRTask.h"

#include <QString>
#include <QVector>

#include <functional>

class SqliteDatabase;
class SqliteStatement;

// The tasks table as SQL: writing a recorded change, reading whole rows by id,
// and turning a stored column back into its value.
class TaskRows
{
public:
    explicit TaskRows(SqliteDatabase *db) : m_db(db) {}

    // False (logged) when the store refuses the write.
    bool write(const CLRStoreChange &change) const;
    // Hands over the stored rows among `ids` (one cached statement serves every
    // batch); `found` reads the row's values with readValues().
    void read(const QVector<qint64> &ids,
              const std::function<void(qint64 id, const SqliteStatement &row)> &found) const;

    // Every stored attribute of a row, from column 1 on in column order (column 0 is its id).
    static void readValues(const SqliteStatement &row, CLRTask::Values &values);
    static QVariant readValue(const SqliteStatement &row, int column, CLRValueKind kind);
    // A new row: its id, then every stored attribute in column order.
    static const QString &insertSql();
    // Every stored attribute of a row in column order, then its id.
    static const QString &fullUpdateSql();

private:
    SqliteDatabase *m_db;
};
