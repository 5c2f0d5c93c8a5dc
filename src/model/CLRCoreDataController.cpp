#include "model/CLRCoreDataController.h"

#include "base/CLRSharedInstance.h"

#include "base/CLRPrivateFiles.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "model/CLRCommitMarker.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRStoreCheck.h"
#include "model/CLRStoreLock.h"
#include "model/CLRStoreSchema.h"
#include "model/CLRSyncControl.h"
#include "model/CLRTask.h"
#include "model/CLRUndoManager.h"
#include "model/CLRWalCheck.h"
#include "model/sqlite/SqliteDatabase.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <sqlite3.h>

#include <algorithm>

#include <unistd.h>

namespace {
CLRSharedInstance<CLRCoreDataController> sharedInstance;

const char applicationIdentifier[] = "org.nivra.Nivra";
const char storeFileName[] = "Nivra.sqlite";
// How often the store is checked for commits of other processes; a change
// shows in the app well within a second.
constexpr int storeWatchIntervalMs = 500;

// Whether the store and the folder that holds its -wal and -shm files can be written
// (by this user, on this disk).
bool isWritable(const QString &store)
{
    return ::access(QFile::encodeName(store).constData(), W_OK) == 0 &&
           ::access(QFile::encodeName(QFileInfo(store).absolutePath()).constData(), W_OK) == 0;
}

CLRStoreFailure newerVersion(int version)
{
    return CLRStoreFailure(CLRStoreFailure::Kind::NewerVersion,
                           QStringLiteral("schema %1; this one reads up to %2")
                               .arg(version)
                               .arg(CLRStoreSchema::currentVersion));
}
} // namespace

CLRCoreDataController::CLRCoreDataController(const QString &dataFolder, QObject *parent)
    : QObject(parent), m_dataFolder(dataFolder.isEmpty() ? applicationDocumentsDirectory() : dataFolder)
{
}

CLRCoreDataController::~CLRCoreDataController()
{
    if (m_verifier) {
        m_check->interrupt();
        m_verifier->wait();
    }
    // The context's objects go before the connection they were read from, and the
    // connection before the lock that tells other processes it is open.
    m_context.reset();
    m_db.reset();
}

CLRCoreDataController *CLRCoreDataController::sharedController()
{
    return sharedInstance.get([] { return std::make_unique<CLRCoreDataController>(); });
}

void CLRCoreDataController::setSharedController(CLRCoreDataController *controller)
{
    sharedInstance.set(controller);
}

QString CLRCoreDataController::applicationDocumentsDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
           QLatin1String(applicationIdentifier);
}

QString CLRCoreDataController::storeURL() const
{
    return m_storeFile.isEmpty() ? QDir(m_dataFolder).filePath(QLatin1String(storeFileName)) : m_storeFile;
}

void CLRCoreDataController::setStoreURL(const QString &file)
{
    const QFileInfo info(file);
    m_storeFile = info.absoluteFilePath();
    m_dataFolder = info.absolutePath();
}

QString CLRCoreDataController::modelURL()
{
    // The model is compiled in; the schema version names it.
    return QStringLiteral("nivra-schema:%1").arg(CLRStoreSchema::currentVersion);
}

bool CLRCoreDataController::prepareDataFolder()
{
    const QFileInfo folder(m_dataFolder);
    if (folder.exists() && !folder.isDir()) {
        const char *const problem = QT_TRANSLATE_NOOP(
            "CLRCoreDataController", "Expected a folder to store application data, found a file (%1).");
        m_loadError = QCoreApplication::translate("CLRCoreDataController", problem).arg(m_dataFolder);
        nivraLog(QString::fromLatin1(problem).arg(m_dataFolder));
        return false;
    }
    if (!folder.exists() && !m_createsStore) {
        m_failure = CLRStoreFailure(CLRStoreFailure::Kind::Missing);
        return false;
    }
    // Our own data folder is private; a folder named with --store is the user's to set.
    if ((!folder.exists() || m_storeFile.isEmpty()) && !CLRPrivateFiles::makePrivateFolder(m_dataFolder)) {
        nivraLog(QStringLiteral("Error: could not create %1").arg(m_dataFolder));
        m_failure = CLRStoreFailure(CLRStoreFailure::Kind::ReadOnly);
        return false;
    }
    return true;
}

bool CLRCoreDataController::openStore()
{
    using Kind = CLRStoreFailure::Kind;
    const QString path = storeURL();
    const QFileInfo file(path);
    const bool walLeft = QFileInfo::exists(path + QStringLiteral("-wal"));
    m_walExistedBeforeOpen = walLeft;
    m_shmExistedBeforeOpen = QFileInfo::exists(path + QStringLiteral("-shm"));
    if (!m_createsStore && (!file.exists() || (file.size() == 0 && !walLeft))) {
        m_failure = CLRStoreFailure(file.exists() ? Kind::Empty : Kind::Missing);
        return false;
    }
    m_lock = std::make_unique<CLRStoreLock>(path);
    const CLRStoreLock::Result use = m_lock->acquire(m_busyTimeoutMs);
    if (use == CLRStoreLock::Result::TimedOut) {
        m_failure = CLRStoreFailure(Kind::Busy);
        m_failure.setHolder(QT_TRANSLATE_NOOP("CLRStoreFailure", "Nivra is checking it"));
        return false;
    }
    // A -wal file that no running Nivra holds may be left by a crash, or copied or
    // synced in from another store or another copy of this one: proven to be this
    // store's own before SQLite reads it or copies it in.
    m_walNeedsCheck = walLeft && use != CLRStoreLock::Result::Shared;
    if (m_walNeedsCheck && !judgeLeftWal(path))
        return false;
    if (m_opensReadOnlyWhenUnwritable && file.exists() && !isWritable(path))
        return openForReading(path);
    if (m_walNeedsCheck && !checkThroughWal(path))
        return false;
    if (!file.exists() && !CLRPrivateFiles::createPrivateFile(path)) {
        m_failure =
            CLRStoreFailure(QFileInfo(file.absolutePath()).isWritable() ? Kind::Other : Kind::ReadOnly,
                            QStringLiteral("could not create %1").arg(path));
        return false;
    }
    if (m_storeFile.isEmpty()) {
        // Stores made before files were kept private; SQLite gives new -wal and -shm files the store's mode.
        for (const char *suffix : {"", "-wal", "-shm"})
            CLRPrivateFiles::makePrivate(path + QLatin1String(suffix));
    }
    m_db = std::make_unique<SqliteDatabase>();
    if (!m_db->open(path, false)) {
        m_failure = CLRStoreFailure::of(*m_db);
        return false;
    }
    // Nothing is copied from the -wal file into the main file until the store is known to be sound.
    m_db->setCheckpointsOnClose(false);
    m_db->setBusyTimeout(m_busyTimeoutMs);
    // Who keeps another process waiting is named only when known: a Nivra says so while it writes.
    m_db->setWriteObserver([this](bool writing) {
        if (m_lock)
            m_lock->setWriting(writing);
    });
    if (!prepareSchema()) {
        // A full disk has no room for the -shm file: a command that reads reads the store as it lies.
        if (!m_opensReadOnlyWhenUnwritable || m_failure.kind() != Kind::DiskFull)
            return false;
        m_db.reset();
        // The -wal file may be one the attempt just made, with nothing in it.
        m_walNeedsCheck = false;
        if (QFileInfo::exists(path + QStringLiteral("-wal")) && !judgeLeftWal(path))
            return false;
        return openForReading(path);
    }
    m_lock->share();
    m_db->setCheckpointsOnClose(true);
    watchForDamage();
    return true;
}

bool CLRCoreDataController::judgeLeftWal(const QString &path)
{
    const CLRWalCheck wal(path);
    m_failure = wal.failure();
    // An empty one holds nothing SQLite would read (a write cut short, a full disk). It
    // is not removed here: a program other than Nivra may have the store open, and
    // SQLite removes it when the last connection closes.
    m_walIsEmpty = wal.verdict() == CLRWalCheck::Verdict::Empty;
    m_walNeedsCheck = m_walNeedsCheck && !m_walIsEmpty;
    return wal.verdict() != CLRWalCheck::Verdict::Refused;
}

bool CLRCoreDataController::checkThroughWal(const QString &path)
{
    // The identity (all a store older than the marker has) and SQLite's own check.
    m_failure = CLRStoreCheck(path).run();
    m_verified = !m_failure.isFailure();
    return m_verified;
}

bool CLRCoreDataController::openForReading(const QString &path)
{
    using Kind = CLRStoreFailure::Kind;
    // Without a -wal file, or with one that holds nothing, the main file is the whole
    // store and is read as it lies (no locks, no -shm). A -wal file with changes in it
    // is read through its index; where there is none, and none can be made, SQLite
    // would have to ignore the -wal file: refused rather than read without it.
    const bool throughWal = QFileInfo::exists(path + QStringLiteral("-wal")) && !m_walIsEmpty;
    if (throughWal && !QFileInfo::exists(path + QStringLiteral("-shm"))) {
        m_failure = CLRStoreFailure(Kind::WalWithoutIndex);
        return false;
    }
    if (m_walNeedsCheck && !checkThroughWal(path))
        return false;
    using ReadOnly = SqliteDatabase::ReadOnly;
    m_db = std::make_unique<SqliteDatabase>();
    if (!m_db->openReadOnly(path, throughWal ? ReadOnly::ThroughWal : ReadOnly::MainFileOnly)) {
        m_failure = CLRStoreFailure::of(*m_db);
        return false;
    }
    m_db->setBusyTimeout(m_busyTimeoutMs);
    const QVariant version = m_db->scalar(QStringLiteral("PRAGMA user_version"));
    if (!version.isValid() || !m_db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).isValid()) {
        m_failure = CLRStoreFailure::of(*m_db);
        return false;
    }
    // An older store would need its upgrade written first.
    if (version.toInt() != CLRStoreSchema::currentVersion) {
        m_failure = version.toInt() > CLRStoreSchema::currentVersion ? newerVersion(version.toInt())
                                                                     : CLRStoreFailure(Kind::ReadOnly);
        return false;
    }
    m_readOnly = true;
    m_readsMainFileOnly = !throughWal;
    m_lock->share();
    watchForDamage();
    nivraLog(QStringLiteral("The store %1 cannot be written; it is only read").arg(path));
    return true;
}

void CLRCoreDataController::watchForDamage()
{
    // Told on the next turn of the event loop, away from the statement that met the damage.
    m_db->setDamageHandler([this] {
        const QString detail = m_db->errorMessage();
        QMetaObject::invokeMethod(
            this, [this, detail] { storeFoundDamaged(detail); }, Qt::QueuedConnection);
    });
}

bool CLRCoreDataController::prepareSchema()
{
    const auto failed = [this] {
        int code = m_db->lastFailure() ? m_db->lastFailure() : m_db->errorCode();
        const QFileInfo file(storeURL());
        // SQLite cannot open the -wal and -shm files it needs beside a store in a read-only folder.
        if ((code & 0xff) == SQLITE_CANTOPEN &&
            !(file.isWritable() && QFileInfo(file.absolutePath()).isWritable()))
            code = SQLITE_READONLY;
        m_failure = CLRStoreFailure::fromSqlite(code, m_db->errorMessage(), m_db->lastSystemError());
        if (m_failure.kind() == CLRStoreFailure::Kind::Busy && CLRStoreLock::nivraIsWriting(storeURL()))
            m_failure.setHolder(QT_TRANSLATE_NOOP("CLRStoreFailure", "Nivra is saving"));
        return false;
    };
    // Reading the schema version and the table list is the first touch of the file: a
    // file that is not a store, or one from a newer Nivra, stops here before anything is written.
    const QVariant version = m_db->scalar(QStringLiteral("PRAGMA user_version"));
    if (!version.isValid() || !m_db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).isValid())
        return failed();
    if (version.toInt() > CLRStoreSchema::currentVersion) {
        m_failure = newerVersion(version.toInt());
        return false;
    }
    if (!m_db->exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !m_db->exec(QStringLiteral("PRAGMA synchronous = FULL"))
        // Pages are only taken as read.
        || !m_db->exec(QStringLiteral("PRAGMA cache_size = -%1").arg(m_pageCacheKiB)) ||
        !m_db->exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return failed();
    // Every commit from here on carries the marker, the migration's own included.
    if (version.toInt() >= CLRCommitMarker::sinceVersion)
        m_db->setCommitStamp(CLRCommitMarker::stampSql());
    if (CLRStoreSchema::migrate(*m_db, nullptr) != CLRStoreSchema::Outcome::Ready)
        return failed();
    m_db->setCommitStamp(CLRCommitMarker::stampSql());
    // A new or migrated store writes its identity into the main file at once, so a
    // -wal file found beside it later can be told apart from its own.
    if (version.toInt() < CLRStoreSchema::currentVersion)
        m_db->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}

void CLRCoreDataController::refuseStore()
{
    if (m_failure.isFailure())
        nivraLog(QStringLiteral("Error: the store %1 was not opened: %2")
                     .arg(storeURL(), m_failure.loggedCause()));
    if (!m_failure.detail().isEmpty())
        nivraLog(m_failure.detail());
    if (m_loadError.isEmpty())
        m_loadError = QCoreApplication::translate(
            "CLRCoreDataController", "There was an error creating or loading the application's saved data.");
    // Closed without a checkpoint (set at open), then the others may have the store.
    m_db.reset();
    removeCompanionsMadeByOpen();
    m_lock.reset();
    openInMemory();
    m_context->setUndoManager(new CLRUndoManager(m_context.get()));
}

void CLRCoreDataController::removeCompanionsMadeByOpen()
{
    // An attempt cut short (a full disk) leaves an empty -wal file and a stub of an
    // index; files that were not there before it would only puzzle the next look.
    const QString wal = storeURL() + QStringLiteral("-wal");
    if (m_walExistedBeforeOpen || !QFileInfo::exists(wal) || QFileInfo(wal).size() != 0 ||
        !QFile::remove(wal))
        return;
    if (!m_shmExistedBeforeOpen)
        QFile::remove(storeURL() + QStringLiteral("-shm"));
}

void CLRCoreDataController::openInMemory()
{
    m_db = std::make_unique<SqliteDatabase>();
    m_db->open(QStringLiteral(":memory:"));
    CLRStoreSchema::migrate(*m_db, nullptr);
    m_context = std::make_unique<CLRManagedObjectContext>(m_db.get(), false);
    m_context->setCollaborators(&m_collaborators);
}

void CLRCoreDataController::setup()
{
    if (m_context)
        return;
    const bool folderReady = prepareDataFolder();
    nivraLog(QStringLiteral("STORE: %1").arg(storeURL()));
    if (!folderReady || !openStore()) {
        refuseStore();
        return;
    }
    m_context = std::make_unique<CLRManagedObjectContext>(m_db.get(), true);
    m_context->setCollaborators(&m_collaborators);
    m_context->setUndoManager(new CLRUndoManager(m_context.get()));
    if (m_seedsFirstLaunch)
        CLRTask::fillIfEmpty(m_context.get());
    if (m_syncControl)
        m_syncControl->setup();
    if (m_prefetchesOnOpen)
        prefetchInBG();
    m_dataVersion = dataVersion();
    m_storeWatch = new QTimer(this);
    m_storeWatch->setInterval(storeWatchIntervalMs);
    connect(m_storeWatch, &QTimer::timeout, this, &CLRCoreDataController::mergeExternalChanges);
    m_storeWatch->start();
    m_ready = true;
    emit readyChanged(true);
}

bool CLRCoreDataController::saveContext()
{
    if (!m_context)
        return true;
    // Queued work belongs to what is being saved: run it; the action's end commits.
    const bool actionWasOpen = m_context->isActionOpen();
    m_context->drain();
    if (!m_context->hasChanges())
        return true;
    return !actionWasOpen && m_context->save();
}

void CLRCoreDataController::setBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = milliseconds;
    if (m_db)
        m_db->setBusyTimeout(milliseconds);
}

void CLRCoreDataController::prefetchInBG()
{
    // Warms SQLite's page cache for the list indexes; nothing reads the result.
    if (m_db)
        m_db->scalar(
            QStringLiteral("SELECT count(*) FROM tasks INDEXED BY tasks_children WHERE parent IS NOT NULL"));
}

qint64 CLRCoreDataController::dataVersion() const
{
    // Changes with every commit of another connection, never with our own.
    return m_db->scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
}

void CLRCoreDataController::mergeExternalChanges()
{
    // Waits for the context's own action and unsaved changes, so nothing of its own is overwritten.
    if (!m_ready || m_context->hasChanges() || m_context->isActionOpen())
        return;
    const qint64 version = dataVersion();
    if (version == m_dataVersion)
        return;
    m_dataVersion = version;
    m_context->mergeChangesFromStore();
    emit externalChangesMerged();
}

CLRStoreFailure CLRCoreDataController::lastWriteFailure() const
{
    if (isDamaged())
        return CLRStoreFailure(CLRStoreFailure::Kind::Damaged, m_damageDetail);
    if (!m_db || !m_ready)
        return m_failure;
    CLRStoreFailure failure = CLRStoreFailure::of(*m_db);
    if (failure.kind() == CLRStoreFailure::Kind::Busy && CLRStoreLock::nivraIsWriting(storeURL()))
        failure.setHolder(QT_TRANSLATE_NOOP("CLRStoreFailure", "Nivra is saving"));
    return failure;
}

bool CLRCoreDataController::isDamaged() const
{
    return m_failure.isDamage() || (m_db && m_db->isDamaged());
}

void CLRCoreDataController::storeFoundDamaged(const QString &detail)
{
    if (!m_damageDetail.isEmpty())
        return;
    m_damageDetail = detail.isEmpty() ? QStringLiteral("damaged") : detail;
    // Idempotent: the connection may have found the damage itself.
    m_db->markDamaged();
    nivraLog(QStringLiteral("Error: the store %1 is damaged (%2); nothing more is written to it.")
                 .arg(storeURL(), m_damageDetail));
    emit storeDamaged(
        QCoreApplication::translate("CLRCoreDataController",
                                    "%1 is damaged. Nivra has left it as it is and saves nothing more to it.")
            .arg(storeURL()));
}

CLRStoreFailure CLRCoreDataController::verify()
{
    if (!m_ready)
        return m_failure;
    const CLRStoreFailure failure = CLRStoreCheck(storeURL(), m_readsMainFileOnly).run();
    if (failure.isDamage())
        storeFoundDamaged(failure.detail());
    m_verified = true;
    return failure;
}

void CLRCoreDataController::verifyInBackground()
{
    if (!m_ready || m_verified || m_verifier)
        return;
    m_verified = true;
    m_check = std::make_unique<CLRStoreCheck>(storeURL(), m_readsMainFileOnly);
    m_verifier.reset(QThread::create([this] {
        const CLRStoreFailure failure = m_check->run();
        if (failure.isDamage())
            QMetaObject::invokeMethod(
                this, [this, failure] { storeFoundDamaged(failure.detail()); }, Qt::QueuedConnection);
    }));
    m_verifier->start(QThread::LowPriority);
}

namespace {

// "<stem><date><suffix>", or with "-2", "-3" ... after the date when that is taken
// (by the file or by one of its companions).
QString freeNameWithDate(const QString &stem, const QString &suffix, const QStringList &companions)
{
    const QString dated = stem + Clock::now().toLocalTime().date().toString(Qt::ISODate);
    const auto taken = [&companions](const QString &name) {
        return std::any_of(companions.begin(), companions.end(),
                           [&name](const QString &companion) { return QFileInfo::exists(name + companion); });
    };
    QString target = dated + suffix;
    for (int n = 2; taken(target); ++n)
        target = QStringLiteral("%1-%2%3").arg(dated).arg(n).arg(suffix);
    return target;
}

} // namespace

QString CLRCoreDataController::setWalAside(QString *error)
{
    const QString wal = storeURL() + QStringLiteral("-wal");
    const QString target = freeNameWithDate(wal + QStringLiteral("-set-aside-"), QString(), {QString()});
    if (!QFile::rename(wal, target)) {
        *error = QCoreApplication::translate("CLRCoreDataController", "Could not rename %1 to %2.")
                     .arg(wal, target);
        return {};
    }
    QFile::remove(storeURL() + QStringLiteral("-shm"));
    nivraLog(QStringLiteral("The -wal file %1 was set aside as %2").arg(wal, target));
    return target;
}

QString CLRCoreDataController::moveStoreAside(QString *error)
{
    const QFileInfo store(storeURL());
    const QString suffix = store.suffix().isEmpty() ? QString() : QLatin1Char('.') + store.suffix();
    const QString target =
        freeNameWithDate(QStringLiteral("%1/%2-damaged-").arg(store.absolutePath(), store.completeBaseName()),
                         suffix, {QString(), QStringLiteral("-wal")});
    if (!QFile::rename(store.filePath(), target)) {
        *error = QCoreApplication::translate("CLRCoreDataController", "Could not rename %1 to %2.")
                     .arg(store.filePath(), target);
        return {};
    }
    // The -wal file goes with its store, whatever it holds, so the pair can still be looked into.
    for (const QString &companion : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(store.filePath() + companion))
            QFile::rename(store.filePath() + companion, target + companion);
    }
    nivraLog(QStringLiteral("The store %1 was moved aside to %2").arg(store.filePath(), target));
    return target;
}
