/*
 * Wraps one prepared SQLite statement. The constructor keeps the handle only if the text held
 * exactly one statement. bind() maps Qt variant types onto SQLite's storage classes, step() runs
 * the statement and reports failure codes to the owning connection so damage is seen, and the
 * column readers turn results back into Qt values. Moves hand over the handle and the lease flag,
 * and a move assignment first finalizes what the target held.
 */
#include "model/sqlite/SqliteStatement.h"

#include "model/sqlite/SqliteDatabase.h"

#include <QDateTime>

#include <sqlite3.h>
#include <utility>

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    const char *tail = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused.
    const bool prepared = sqlite3_prepare_v3(db, utf8.constData(), static_cast<int>(utf8.size()),
                                             SQLITE_PREPARE_PERSISTENT, &m_stmt, &tail) == SQLITE_OK;
    // Anything after the first statement would be silently ignored: refuse it.
    const bool trailing = tail && !QByteArray(tail).trimmed().isEmpty();
    if (!prepared || trailing) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_leased(std::exchange(other.m_leased, false))
{
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_leased = std::exchange(other.m_leased, false);
    }
    return *this;
}

void SqliteStatement::reset()
{
    // Reset alone keeps earlier bindings; clearing them makes any parameter left unbound run as
    // NULL instead of the last value.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

void SqliteStatement::bind(int position, const QVariant &value)
{
    // Checked before the type, so a null variant of any type, such as a null QString, binds as SQL
    // NULL.
    if (value.isNull()) {
        sqlite3_bind_null(m_stmt, position);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(m_stmt, position, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(m_stmt, position, value.toDouble());
        break;
    case QMetaType::QDateTime:
        sqlite3_bind_int64(m_stmt, position, value.toDateTime().toMSecsSinceEpoch());
        break;
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed at the end of
        // this block.
        sqlite3_bind_text(m_stmt, position, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

void SqliteStatement::bindAll(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

int SqliteStatement::step()
{
    const int code = sqlite3_step(m_stmt);
    // Failures only: the connection learns of damage however the caller treats the code.
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        SqliteDatabase::noteResult(sqlite3_db_handle(m_stmt), code);
    return code;
}

qint64 SqliteStatement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString SqliteStatement::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // A null pointer means SQL NULL; the byte count is read after the text call so it measures the
    // UTF-8 form.
    if (!data)
        return {};
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QVariant SqliteStatement::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return int64(column);
    case SQLITE_FLOAT:
        return real(column);
    case SQLITE_TEXT:
        return text(column);
    default:
        // NULL and BLOB columns both read as an invalid variant.
        return {};
    }
}
