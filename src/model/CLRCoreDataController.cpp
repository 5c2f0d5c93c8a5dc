#include "model/CLRCoreDataController.h"

#include "platform/CLRSharedInstance.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRPrivateFiles.h"
#include "model/CLRStoreCheck.h"
#include "model/CLRStoreLock.h"
#include "model/CLRStoreSchema.h"
#include "model/CLRTask.h"
#include "model/CLRUndoManager.h"
#include "model/sqlite/SqliteDatabase.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "sync/CLRSyncControl.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <sqlite3.h>

namespace {
CLRSharedInstance<CLRCoreDataController> sharedInstance;

const char applicationIdentifier[] = "org.nivra.Nivra";
const char storeFileName[] = "Nivra.sqlite";
// How often the store is checked for commits of other processes; a change
// shows in the app well within a second.
constexpr int storeWatchIntervalMs = 500;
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
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
           + QLatin1String(applicationIdentifier);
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
    // synced in from another store: checked before SQLite reads it or copies it in.
    if (walLeft && use != CLRStoreLock::Result::Shared) {
        m_failure = CLRStoreCheck(path).run();
        if (m_failure.isFailure())
            return false;
        m_verified = true;
    }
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
        m_failure = CLRStoreFailure::fromSqlite(m_db->lastFailure(), m_db->errorMessage());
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
    if (!prepareSchema())
        return false;
    m_lock->share();
    m_db->setCheckpointsOnClose(true);
    // Told on the next turn of the event loop, away from the statement that met the damage.
    m_db->setDamageHandler([this] {
        const QString detail = m_db->errorMessage();
        QMetaObject::invokeMethod(
            this, [this, detail] { storeFoundDamaged(detail); }, Qt::QueuedConnection);
    });
    return true;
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
        m_failure = CLRStoreFailure::fromSqlite(code, m_db->errorMessage());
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
        m_failure = CLRStoreFailure(CLRStoreFailure::Kind::NewerVersion,
                                    QStringLiteral("schema %1; this one reads up to %2")
                                        .arg(version.toInt())
                                        .arg(CLRStoreSchema::currentVersion));
        return false;
    }
    if (!m_db->exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !m_db->exec(QStringLiteral("PRAGMA synchronous = FULL"))
        // Pages are only taken as read.
        || !m_db->exec(QStringLiteral("PRAGMA cache_size = -%1").arg(m_pageCacheKiB)) ||
        !m_db->exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return failed();
    if (CLRStoreSchema::migrate(*m_db, nullptr) != CLRStoreSchema::Outcome::Ready)
        return failed();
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
    m_lock.reset();
    openInMemory();
    m_context->setUndoManager(new CLRUndoManager(m_context.get()));
}

void CLRCoreDataController::openInMemory()
{
    m_db = std::make_unique<SqliteDatabase>();
    m_db->open(QStringLiteral(":memory:"));
    CLRStoreSchema::migrate(*m_db, nullptr);
    m_context = std::make_unique<CLRManagedObjectContext>(m_db.get(), false);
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
    CLRStoreFailure failure = CLRStoreFailure::fromSqlite(m_db->lastFailure(), m_db->errorMessage());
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
    const CLRStoreFailure failure = CLRStoreCheck(storeURL()).run();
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
    m_check = std::make_unique<CLRStoreCheck>(storeURL());
    m_verifier.reset(QThread::create([this] {
        const CLRStoreFailure failure = m_check->run();
        if (failure.isDamage())
            QMetaObject::invokeMethod(
                this, [this, failure] { storeFoundDamaged(failure.detail()); }, Qt::QueuedConnection);
    }));
    m_verifier->start(QThread::LowPriority);
}

QString CLRCoreDataController::moveStoreAside(QString *error)
{
    const QFileInfo store(storeURL());
    const QString stem = QStringLiteral("%1/%2-damaged-%3")
                             .arg(store.absolutePath(), store.completeBaseName(),
                                  Clock::now().toLocalTime().date().toString(Qt::ISODate));
    const QString suffix = store.suffix().isEmpty() ? QString() : QLatin1Char('.') + store.suffix();
    QString target = stem + suffix;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal")); ++n)
        target = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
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
