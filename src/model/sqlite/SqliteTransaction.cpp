/*
 * Opens the transaction on construction and rolls it back in the destructor. commit() goes through
 * SqliteDatabase::commit(), so the commit stamp runs, then clears m_active so nothing is rolled
 * back.
 */
#include "model/sqlite/SqliteTransaction.h"

#include "model/sqlite/SqliteDatabase.h"

SqliteTransaction::SqliteTransaction(SqliteDatabase &db, Kind kind) : m_db(db)
{
    m_active =
        m_db.exec(kind == Kind::Write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN DEFERRED"));
}

SqliteTransaction::~SqliteTransaction()
{
    if (m_active && m_db.inTransaction())
        m_db.exec(QStringLiteral("ROLLBACK"));
}

bool SqliteTransaction::commit()
{
    if (!m_active || !m_db.commit())
        return false;
    m_active = false;
    return true;
}
