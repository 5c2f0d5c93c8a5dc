#pragma once

#include "model/sqlite/SqliteStatement.h"

#include <QHash>
#include <QString>

#include <memory>

struct sqlite3;

// One SQLite connection with a cache of prepared statements.
class SqliteDatabase
{
public:
    SqliteDatabase();
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // Opens (or creates) the file; false with errorMessage() set on failure.
    bool open(const QString &path, bool create = true);
    bool isOpen() const { return m_db != nullptr; }
    void close();

    // Runs SQL without results (schema, pragmas, transaction control).
    bool exec(const QString &sql);
    // A cached statement for the SQL text, reset and ready to bind.
    SqliteStatement *statement(const QString &sql);
    // Runs a single-value query; an invalid variant on failure or no row.
    QVariant scalar(const QString &sql, const QVariantList &values = {});

    void setBusyTimeout(int milliseconds);
    bool inTransaction() const;
    int errorCode() const;
    QString errorMessage() const;
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_statements;
    QString m_openError;
};
