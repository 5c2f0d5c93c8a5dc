#pragma once

#include "model/sqlite/SqliteStatementLease.h"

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
    // A statement for the SQL text, reset and ready to bind, held until the lease ends.
    // The cached one is never handed out twice at once: a caller that asks again
    // while it is stepping (a slot that loads while rows are read) gets its own.
    SqliteStatementLease statement(const QString &sql);
    // Forgets the prepared statements (leased ones live on with their lease): SQL
    // text that names a table resolves anew after the temporary schema changed.
    void clearStatementCache() { m_statements.clear(); }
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
