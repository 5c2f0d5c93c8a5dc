#include "model/sqlite/SqliteDatabase.h"

#include <sqlite3.h>

SqliteDatabase::SqliteDatabase() = default;

SqliteDatabase::~SqliteDatabase()
{
    close();
}

bool SqliteDatabase::open(const QString &path, bool create)
{
    close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        m_openError = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    return true;
}

void SqliteDatabase::close()
{
    m_statements.clear();
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

bool SqliteDatabase::exec(const QString &sql)
{
    return m_db && sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatementLease SqliteDatabase::statement(const QString &sql)
{
    if (!m_db)
        return {};
    auto found = m_statements.constFind(sql);
    if (found != m_statements.constEnd() && !(*found)->isLeased()) {
        (*found)->reset();
        return SqliteStatementLease(*found);
    }
    auto prepared = std::make_shared<SqliteStatement>(m_db, sql);
    if (!prepared->isValid())
        return {};
    if (found == m_statements.constEnd())
        m_statements.insert(sql, prepared);
    return SqliteStatementLease(std::move(prepared));
}

QVariant SqliteDatabase::scalar(const QString &sql, const QVariantList &values)
{
    SqliteStatementLease stmt = statement(sql);
    if (!stmt)
        return {};
    stmt->bindAll(values);
    const QVariant result = stmt->step() == SQLITE_ROW ? stmt->value(0) : QVariant();
    stmt->reset();
    return result;
}

void SqliteDatabase::setBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(m_db, milliseconds);
}

bool SqliteDatabase::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

int SqliteDatabase::errorCode() const
{
    return m_db ? sqlite3_extended_errcode(m_db) : SQLITE_CANTOPEN;
}

QString SqliteDatabase::errorMessage() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_openError;
}
