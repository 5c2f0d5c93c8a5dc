/*
 * Ties a cached statement's leased flag to the lease's lifetime, so SqliteDatabase::statement()
 * can tell it is busy; release resets and unflags it before the pointer is dropped.
 */
#include "model/sqlite/SqliteStatementLease.h"

#include <utility>

SqliteStatementLease::SqliteStatementLease(std::shared_ptr<SqliteStatement> statement)
    : m_statement(std::move(statement))
{
    // The statement must not be null.
    m_statement->setLeased(true);
}

SqliteStatementLease::~SqliteStatementLease()
{
    release();
}

SqliteStatementLease &SqliteStatementLease::operator=(SqliteStatementLease &&other) noexcept
{
    if (this != &other) {
        release();
        m_statement = std::move(other.m_statement);
    }
    return *this;
}

void SqliteStatementLease::release()
{
    if (!m_statement)
        return;
    m_statement->reset();
    m_statement->setLeased(false);
    m_statement.reset();
}
