/*
 * Turns SQLite result codes and system error numbers into failure kinds, and a kind back into one
 * sentence. fromSqlite does the mapping, and of() feeds it a connection's last failure. cause()
 * and loggedCause() share one builder that differs only in whether each text goes through tr().
 */
#include "model/CLRStoreFailure.h"

#include "model/sqlite/SqliteDatabase.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <cerrno>

CLRStoreFailure::CLRStoreFailure(Kind kind, QString detail) : m_kind(kind), m_detail(std::move(detail))
{
}

CLRStoreFailure CLRStoreFailure::fromSqlite(int code, const QString &detail, int systemError)
{
    // The low byte is the primary code, so extended codes such as an I/O write error still match.
    // I/O and open errors are checked against errno first: ENOSPC or EDQUOT reads as DiskFull and
    // EROFS as ReadOnly, where the switch would give Other.
    if ((code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_CANTOPEN) {
        if (systemError == ENOSPC || systemError == EDQUOT)
            return CLRStoreFailure(Kind::DiskFull, detail);
        if (systemError == EROFS)
            return CLRStoreFailure(Kind::ReadOnly, detail);
    }
    switch (code & 0xff) {
    // Success codes give a failure of kind None.
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return {};
    case SQLITE_CORRUPT:
        return CLRStoreFailure(Kind::Damaged, detail);
    case SQLITE_NOTADB:
        return CLRStoreFailure(Kind::NotAStore, detail);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return CLRStoreFailure(Kind::ReadOnly, detail);
    case SQLITE_FULL:
        return CLRStoreFailure(Kind::DiskFull, detail);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return CLRStoreFailure(Kind::Busy, detail);
    default:
        return CLRStoreFailure(Kind::Other, detail);
    }
}

CLRStoreFailure CLRStoreFailure::of(const SqliteDatabase &db)
{
    // A nonzero lastFailure() wins over the connection's current errorCode().
    return fromSqlite(db.lastFailure() ? db.lastFailure() : db.errorCode(), db.errorMessage(),
                      db.lastSystemError());
}

bool CLRStoreFailure::isDamage() const
{
    return m_kind == Kind::NotAStore || m_kind == Kind::Damaged || m_kind == Kind::ForeignWal;
}

QString CLRStoreFailure::cause() const
{
    return cause(true);
}

QString CLRStoreFailure::loggedCause() const
{
    return cause(false);
}

QString CLRStoreFailure::cause(bool translated) const
{
    // The QT_TR_NOOP sources are the English texts, so the untranslated form is just their Latin-1
    // bytes.
    const auto text = [translated](const char *source) {
        return translated ? tr(source) : QString::fromLatin1(source);
    };
    switch (m_kind) {
    case Kind::None:
        return {};
    case Kind::Missing:
        return text(QT_TR_NOOP("there is no store file."));
    case Kind::Empty:
        return text(QT_TR_NOOP("the file is empty (0 bytes); it was left as it is."));
    case Kind::NotAStore:
        return text(
            QT_TR_NOOP("it is not a Nivra store, or its first page is damaged; it was left as it is."));
    case Kind::Damaged:
        return text(QT_TR_NOOP("the file is damaged (%1); it was left as it is.")).arg(m_detail);
    case Kind::ForeignWal:
        // The reason is an English text marked for translation under CLRStoreFailure.
        return text(QT_TR_NOOP("its -wal file is not its own: %1; both were left as they are."))
            .arg(translated ? tr(m_detail.toLatin1().constData()) : m_detail);
    case Kind::WalWithoutIndex:
        return text(
            QT_TR_NOOP("its -wal file cannot be read without its -shm file, which cannot be made in a "
                       "read-only folder; both were left as they are."));
    case Kind::NewerVersion:
        return text(QT_TR_NOOP("it was written by a newer version of Nivra (%1).")).arg(m_detail);
    case Kind::ReadOnly:
        return text(QT_TR_NOOP("the file or its folder is read-only."));
    case Kind::DiskFull:
        return text(QT_TR_NOOP("the disk is full."));
    case Kind::Busy:
        return m_holder ? text(QT_TR_NOOP("the store is busy: %1.")).arg(text(m_holder))
                        : text(QT_TR_NOOP("the store is busy: another program is writing to it."));
    case Kind::Other:
        break;
    }
    // Only Other gets here: SQLite's detail with a full stop, or a generic text when the detail is
    // empty.
    return m_detail.isEmpty() ? text(QT_TR_NOOP("an unknown error.")) : m_detail + QLatin1Char('.');
}
