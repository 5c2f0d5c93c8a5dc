#include "model/CLRCoreDataController.h"

#include "platform/CLRSharedInstance.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRStoreSchema.h"
#include "model/CLRTask.h"
#include "model/CLRUndoManager.h"
#include "model/sqlite/SqliteDatabase.h"
#include "platform/Log.h"
#include "sync/CLRSyncControl.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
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
    // The context's objects go before the connection they were read from.
    m_context.reset();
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
        m_loadError = QCoreApplication::translate("CLRCoreDataController",
                                                  "Expected a folder to store application data, found a file (%1).")
                          .arg(m_dataFolder);
        nivraLog(m_loadError);
        return false;
    }
    if (!folder.exists() && !QDir().mkpath(m_dataFolder)) {
        nivraLog(QStringLiteral("Error: could not create %1").arg(m_dataFolder));
        return false;
    }
    return true;
}

bool CLRCoreDataController::openStore(QString *error)
{
    m_db = std::make_unique<SqliteDatabase>();
    if (!m_db->open(storeURL())) {
        *error = m_db->errorMessage();
        return false;
    }
    // Reading the schema version is the first touch of the file: a file that is
    // not a store, or one from a newer Nivra, stops here before anything is written.
    const CLRStoreSchema::Outcome outcome = [&] {
        m_db->setBusyTimeout(m_busyTimeoutMs);
        const QVariant version = m_db->scalar(QStringLiteral("PRAGMA user_version"));
        if (!version.isValid()) {
            *error = m_db->errorMessage();
            return CLRStoreSchema::Outcome::Failed;
        }
        if (version.toInt() > CLRStoreSchema::currentVersion)
            return CLRStoreSchema::migrate(*m_db, error);
        if (!m_db->exec(QStringLiteral("PRAGMA journal_mode = WAL"))
            || !m_db->exec(QStringLiteral("PRAGMA synchronous = FULL"))
            // Room for the list indexes of a large store; pages are only taken as read.
            || !m_db->exec(QStringLiteral("PRAGMA cache_size = -32768"))
            || !m_db->exec(QStringLiteral("PRAGMA foreign_keys = ON"))) {
            *error = m_db->errorMessage();
            return CLRStoreSchema::Outcome::Failed;
        }
        return CLRStoreSchema::migrate(*m_db, error);
    }();
    if (outcome != CLRStoreSchema::Outcome::Ready) {
        m_db.reset();
        return false;
    }
    return true;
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
    QString error;
    const bool folderReady = prepareDataFolder();
    nivraLog(QStringLiteral("STORE: %1").arg(storeURL()));
    if (!folderReady || !openStore(&error)) {
        if (!error.isEmpty())
            nivraLog(error);
        if (m_loadError.isEmpty())
            m_loadError = QCoreApplication::translate("CLRCoreDataController",
                                                      "There was an error creating or loading the application's saved data.");
        openInMemory();
        m_context->setUndoManager(new CLRUndoManager(m_context.get()));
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

QString CLRCoreDataController::saveFailureCause() const
{
    const int code = m_context ? m_context->lastSaveErrorCode() & 0xff : 0;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return QCoreApplication::translate("CLRCoreDataController",
                                           "the store is busy (another program is writing to it)");
    if (code == SQLITE_READONLY)
        return QCoreApplication::translate("CLRCoreDataController", "the store is read-only");
    if (code == SQLITE_FULL)
        return QCoreApplication::translate("CLRCoreDataController", "the disk is full");
    return QCoreApplication::translate("CLRCoreDataController", "the store refused the change");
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
