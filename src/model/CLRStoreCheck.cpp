#include "model/CLRStoreCheck.h"

#include "model/CLRStoreSchema.h"
#include "model/sqlite/SqliteDatabase.h"

#include <QStringList>

#include <sqlite3.h>

namespace {

// A check waits this long for a writer that is recovering the -wal file.
constexpr int busyTimeoutMs = 5000;

} // namespace

CLRStoreCheck::CLRStoreCheck(const QString &storeFile, bool mainFileOnly)
    : m_storeFile(storeFile), m_mainFileOnly(mainFileOnly)
{
}

CLRStoreFailure CLRStoreCheck::run()
{
    CLRStoreFailure failure = m_mainFileOnly ? CLRStoreFailure() : compareIdentities();
    return failure.isFailure() ? failure : quickCheck();
}

void CLRStoreCheck::interrupt()
{
    const QMutexLocker lock(&m_mutex);
    m_interrupted = true;
    if (m_current)
        m_current->interrupt();
}

void CLRStoreCheck::setCurrent(SqliteDatabase *db)
{
    const QMutexLocker lock(&m_mutex);
    m_current = db;
}

bool CLRStoreCheck::openReadOnly(SqliteDatabase &db, bool mainFileOnly, CLRStoreFailure *failure)
{
    using ReadOnly = SqliteDatabase::ReadOnly;
    if (!db.openReadOnly(m_storeFile, mainFileOnly ? ReadOnly::MainFileOnly : ReadOnly::ThroughWal)) {
        *failure = CLRStoreFailure::of(db);
        return false;
    }
    db.setBusyTimeout(busyTimeoutMs);
    return true;
}

CLRStoreFailure CLRStoreCheck::compareIdentities()
{
    CLRStoreFailure failure;
    SqliteDatabase mainFile;
    if (!openReadOnly(mainFile, true, &failure))
        return failure;
    // A main file without an identity (empty, never migrated to one, or unreadable on its
    // own because a checkpoint was cut short, which the -wal file makes good) has nothing
    // to compare; the check through the -wal file below still has to pass.
    const QString own = CLRStoreSchema::identity(mainFile);
    mainFile.close();

    SqliteDatabase throughWal;
    if (!openReadOnly(throughWal, false, &failure))
        return failure;
    const QString seen = CLRStoreSchema::identity(throughWal);
    // A store too old to have an identity reads none; any other failure is what it is.
    const int code = throughWal.lastFailure();
    if (seen.isEmpty() && code != 0 && (code & 0xff) != SQLITE_ERROR)
        return CLRStoreFailure::of(throughWal);
    if (!own.isEmpty() && seen != own)
        return CLRStoreFailure(
            CLRStoreFailure::Kind::ForeignWal,
            QString::fromLatin1(QT_TRANSLATE_NOOP("CLRStoreFailure", "it belongs to another store")));
    return {};
}

CLRStoreFailure CLRStoreCheck::quickCheck()
{
    CLRStoreFailure failure;
    SqliteDatabase db;
    if (!openReadOnly(db, m_mainFileOnly, &failure))
        return failure;
    setCurrent(&db);
    {
        const QMutexLocker lock(&m_mutex);
        if (m_interrupted)
            db.interrupt();
    }
    // The first fault found is enough to refuse the store, and fits on a log line.
    const QVariant verdict = db.scalar(QStringLiteral("PRAGMA quick_check(1)"));
    setCurrent(nullptr);
    if (!verdict.isValid())
        return CLRStoreFailure::of(db);
    if (verdict.toString() == QLatin1String("ok"))
        return {};
    QStringList fault = verdict.toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    fault.removeIf([](const QString &line) { return line.startsWith(QLatin1String("***")); });
    return CLRStoreFailure(CLRStoreFailure::Kind::Damaged, fault.join(QStringLiteral("; ")));
}
