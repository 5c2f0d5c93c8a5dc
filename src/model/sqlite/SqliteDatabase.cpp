#include "model/sqlite/SqliteDatabase.h"

#include <QMutex>
#include <QUrl>

#include <sqlite3.h>

#include <utility>

namespace {

// Statements know only their sqlite3 handle; a failing one finds its connection here.
// Never destroyed: a connection owned by a static (the app's store) closes after
// the statics of this file would be gone. QBasicMutex has no destructor.
QBasicMutex registryMutex;
QHash<sqlite3 *, SqliteDatabase *> &registry()
{
    static auto *connections = new QHash<sqlite3 *, SqliteDatabase *>;
    return *connections;
}

// A damaged connection may read and roll back, nothing else: no write, no commit,
// no release of a savepoint (which commits when it is the outermost), no checkpoint.
int readOnlyAuthorizer(void *, int action, const char *first, const char *second, const char *, const char *)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_PRAGMA:
        return !second && qstricmp(first, "wal_checkpoint") != 0 ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        return qstricmp(first, "ROLLBACK") == 0 ? SQLITE_OK : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

} // namespace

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
        m_lastFailure = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_CANTOPEN;
        m_lastSystemError = m_db ? sqlite3_system_errno(m_db) : 0;
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    finishOpen();
    return true;
}

bool SqliteDatabase::openReadOnly(const QString &path, ReadOnly how)
{
    close();
    // "immutable" reads the main file as it lies on disk: the -wal file is never looked at.
    QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    if (how == ReadOnly::MainFileOnly)
        uri += "?immutable=1";
    if (sqlite3_open_v2(uri.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        m_openError = QString::fromUtf8(sqlite3_errmsg(m_db));
        m_lastFailure = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_CANTOPEN;
        m_lastSystemError = m_db ? sqlite3_system_errno(m_db) : 0;
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    finishOpen();
    // Reading never copies the -wal file into the main file, not even on close.
    setCheckpointsOnClose(false);
    return true;
}

void SqliteDatabase::finishOpen()
{
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_commit_hook(m_db, &SqliteDatabase::beforeCommit, this);
    sqlite3_rollback_hook(m_db, &SqliteDatabase::afterRollback, this);
    m_lastFailure = 0;
    m_damaged = false;
    m_stamped = false;
    const QMutexLocker lock(&registryMutex);
    registry().insert(m_db, this);
}

void SqliteDatabase::close()
{
    m_statements.clear();
    // Under the lock, so that interrupt() from another thread never meets a closed handle.
    const QMutexLocker lock(&registryMutex);
    if (m_db) {
        registry().remove(m_db);
        sqlite3_close(m_db);
    }
    m_db = nullptr;
}

bool SqliteDatabase::exec(const QString &sql)
{
    if (!m_db)
        return false;
    const int code = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    noteResult(code);
    if (m_writeObserver) {
        // The store's own write lock: writes to the temporary schema take none.
        const bool writing = sqlite3_txn_state(m_db, "main") == SQLITE_TXN_WRITE;
        if (writing != std::exchange(m_writing, writing))
            m_writeObserver(writing);
    }
    return code == SQLITE_OK;
}

bool SqliteDatabase::commit()
{
    if (!m_commitStamp.isEmpty() && !m_stamped && sqlite3_txn_state(m_db, "main") == SQLITE_TXN_WRITE) {
        if (!exec(m_commitStamp))
            return false;
        m_stamped = true;
    }
    const bool committed = exec(QStringLiteral("COMMIT"));
    // A commit that failed may have left the transaction open, stamp and all.
    if (!inTransaction())
        m_stamped = false;
    return committed;
}

int SqliteDatabase::beforeCommit(void *connection)
{
    // Non-zero turns the commit into a rollback. Writes to the temporary schema alone
    // (the unsaved overlay's view) never reach the store's files.
    const auto *db = static_cast<SqliteDatabase *>(connection);
    return !db->m_commitStamp.isEmpty() && !db->m_stamped &&
                   sqlite3_txn_state(db->m_db, "main") == SQLITE_TXN_WRITE
               ? 1
               : 0;
}

void SqliteDatabase::afterRollback(void *connection)
{
    static_cast<SqliteDatabase *>(connection)->m_stamped = false;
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
    if (!prepared->isValid()) {
        // Damage may first show while a statement is prepared.
        noteResult(sqlite3_extended_errcode(m_db));
        return {};
    }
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

void SqliteDatabase::setCheckpointsOnClose(bool checkpoints)
{
    if (m_db)
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoints ? 0 : 1, nullptr);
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

void SqliteDatabase::interrupt()
{
    const QMutexLocker lock(&registryMutex);
    if (m_db)
        sqlite3_interrupt(m_db);
}

bool SqliteDatabase::isDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void SqliteDatabase::noteResult(int code)
{
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return;
    m_lastFailure = code;
    m_lastSystemError = m_db ? sqlite3_system_errno(m_db) : 0;
    if (isDamage(code))
        markDamaged();
}

void SqliteDatabase::noteResult(sqlite3 *db, int code)
{
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return;
    SqliteDatabase *connection = nullptr;
    {
        const QMutexLocker lock(&registryMutex);
        connection = registry().value(db);
    }
    if (connection)
        connection->noteResult(code);
}

void SqliteDatabase::markDamaged()
{
    if (m_damaged.exchange(true))
        return;
    if (m_db) {
        setCheckpointsOnClose(false);
        sqlite3_wal_autocheckpoint(m_db, 0);
        sqlite3_set_authorizer(m_db, readOnlyAuthorizer, nullptr);
    }
    if (m_damageHandler)
        m_damageHandler();
}
