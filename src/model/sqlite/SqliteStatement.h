#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement; finalized with its owner. Every value is bound, never
// spliced into the SQL text.
class SqliteStatement
{
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // False also for SQL with more than one statement: only the first would run.
    bool isValid() const { return m_stmt != nullptr; }
    bool isLeased() const { return m_leased; }
    void setLeased(bool leased) { m_leased = leased; }
    // Clears earlier bindings and results so the statement can run again.
    void reset();
    // Binds by 1-based position: null, bool, integer, double, text, or a date as
    // milliseconds since the epoch.
    void bind(int position, const QVariant &value);
    void bindAll(const QVariantList &values);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();

    qint64 int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    bool isNull(int column) const;
    // The column as the variant that bind() would take back.
    QVariant value(int column) const;

private:
    sqlite3_stmt *m_stmt = nullptr;
    bool m_leased = false;
};
