#pragma once

#include "model/CLRFetchRequest.h"

#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <vector>

class SqliteDatabase;
class SqliteStatement;

// Fetch requests run as plain SQL with bound values over the tasks table: the
// rows they match in order (their ids, a column, chosen columns), and whether
// one row is among them. A failed query is logged and finds nothing.
class TaskFetches
{
public:
    explicit TaskFetches(SqliteDatabase *db) : m_db(db) {}

    QVector<qint64> ids(const CLRFetchRequest &request) const;
    // With one stored attribute of each row alongside (one query).
    QVector<qint64> ids(const CLRFetchRequest &request, CLRTaskKey key, QVariantList &keyValues) const;
    QVariantList values(const CLRFetchRequest &request, CLRTaskKey key) const;
    // Each row with its id in column 0 and `keys` from column 1 on.
    void rows(const CLRFetchRequest &request, const std::vector<CLRTaskKey> &keys,
              const std::function<void(const SqliteStatement &row)> &found) const;
    bool matches(const CLRFetchRequest &request, qint64 id) const;
    // Sort and limit do not change a count, so requests that differ only there share one.
    static QString countSql(const CLRFetchRequest &request, QVariantList &values);

private:
    // `what`: the columns to select.
    static QString selectSql(const CLRFetchRequest &request, const QString &what, QVariantList &values);

    SqliteDatabase *m_db;
};
