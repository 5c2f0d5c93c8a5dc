#pragma once

#include "model/sqlite/SqliteStatement.h"

#include <memory>

// A statement in use: while the lease lives its statement is not handed out
// again, and when it ends the statement is reset for the next caller.
class SqliteStatementLease
{
public:
    SqliteStatementLease() = default;
    explicit SqliteStatementLease(std::shared_ptr<SqliteStatement> statement);
    ~SqliteStatementLease();
    SqliteStatementLease(SqliteStatementLease &&other) noexcept = default;
    SqliteStatementLease &operator=(SqliteStatementLease &&other) noexcept;
    SqliteStatementLease(const SqliteStatementLease &) = delete;
    SqliteStatementLease &operator=(const SqliteStatementLease &) = delete;

    explicit operator bool() const { return m_statement != nullptr; }
    SqliteStatement *operator->() const { return m_statement.get(); }
    SqliteStatement &operator*() const { return *m_statement; }

private:
    void release();

    std::shared_ptr<SqliteStatement> m_statement;
};
