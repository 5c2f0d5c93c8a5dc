#pragma once

#include "model/sqlite/SqliteStatementLease.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

struct sqlite3;

// One SQLite connection with a cache of prepared statements.
//
// Every result that passes through it is watched for damage (SQLITE_CORRUPT,
// SQLITE_NOTADB): the first one marks the connection damaged for good. A damaged
// connection still reads, but writes, commits and checkpoints nothing more, not
// even when it closes, so a damaged file stays exactly as it was found.
class SqliteDatabase
{
public:
    // How a connection reads an existing file without ever writing it.
    enum class ReadOnly {
        ThroughWal,   // what every other connection sees, the -wal file included
        MainFileOnly, // the main file alone: no -wal, no locks, no -shm
    };

    SqliteDatabase();
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // Opens (or creates) the file; false with errorMessage() set on failure.
    bool open(const QString &path, bool create = true);
    bool openReadOnly(const QString &path, ReadOnly how);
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

    // Ends the open transaction. A write transaction first runs the commit stamp,
    // once, however often the commit is tried.
    bool commit();
    // SQL that every write transaction runs just before it commits; a write that
    // would commit without it (outside commit(), or with no transaction open) is
    // refused. Empty: none.
    void setCommitStamp(const QString &sql) { m_commitStamp = sql; }

    void setBusyTimeout(int milliseconds);
    // Off: closing the last connection leaves the -wal file as it is instead of
    // copying it into the main file (for stores that are not trusted yet).
    void setCheckpointsOnClose(bool checkpoints);
    bool inTransaction() const;
    int errorCode() const;
    QString errorMessage() const;
    // The extended code of the most recent call on this connection that failed.
    int lastFailure() const { return m_lastFailure; }
    // The operating system's error number behind that failure (ENOSPC behind an I/O error), or 0.
    int lastSystemError() const { return m_lastSystemError; }
    sqlite3 *handle() const { return m_db; }
    // Stops a long statement (a check) from another thread; it fails with SQLITE_INTERRUPT.
    void interrupt();

    // Notes a result code of this connection; statements report theirs on their own.
    void noteResult(int code);
    // Marks the connection damaged (also when another connection found the damage).
    void markDamaged();
    bool isDamaged() const { return m_damaged; }
    // Called once, when the connection is first marked damaged.
    void setDamageHandler(std::function<void()> handler) { m_damageHandler = std::move(handler); }
    // Told whenever exec() opened or closed a write transaction (BEGIN IMMEDIATE, COMMIT, ROLLBACK).
    void setWriteObserver(std::function<void(bool writing)> observer)
    {
        m_writeObserver = std::move(observer);
    }

    // True for the codes that mean the file's content cannot be trusted.
    static bool isDamage(int code);
    // The result of a statement on the connection; SqliteStatement::step() reports here.
    static void noteResult(sqlite3 *db, int code);

private:
    void finishOpen();
    static int beforeCommit(void *connection);
    static void afterRollback(void *connection);

    sqlite3 *m_db = nullptr;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_statements;
    QString m_openError;
    int m_lastFailure = 0;
    int m_lastSystemError = 0;
    std::atomic<bool> m_damaged = false;
    std::function<void()> m_damageHandler;
    QString m_commitStamp;
    bool m_stamped = false; // the open transaction ran the commit stamp
    std::function<void(bool)> m_writeObserver;
    bool m_writing = false;
};
