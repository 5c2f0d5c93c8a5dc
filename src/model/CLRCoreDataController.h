#pragma once

#include "model/CLRStoreFailure.h"
#include "model/CLRTaskCollaborators.h"

#include <QObject>
#include <QString>

#include <memory>

class QThread;
class QTimer;
class SqliteDatabase;
class CLRStoreCheck;
class CLRStoreLock;
class CLRManagedObjectContext;
class CLRSyncControl;

// Owns the task store: where it lives, opening and migrating it, the main
// context the whole app reads and writes through, and saving.
class CLRCoreDataController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    // The store "Nivra.sqlite" in the given folder; the default is the data folder.
    explicit CLRCoreDataController(const QString &dataFolder = QString(), QObject *parent = nullptr);
    ~CLRCoreDataController() override;

    static CLRCoreDataController *sharedController();
    static void setSharedController(CLRCoreDataController *controller);

    static QString applicationDocumentsDirectory();
    QString storeURL() const;
    // Another store file instead of "Nivra.sqlite" in the data folder; before setup().
    void setStoreURL(const QString &file);
    // False: an empty store is never seeded with the first-launch tutorial (the command line).
    void setSeedsFirstLaunch(bool seeds) { m_seedsFirstLaunch = seeds; }
    // False: opening does not warm the page cache for the lists (a process that reads one
    // list and exits pays for the warming and never profits from it).
    void setPrefetchesOnOpen(bool prefetches) { m_prefetchesOnOpen = prefetches; }
    // SQLite's page cache; before setup(). The window keeps the list indexes of a
    // large store in it; a command reads each page about once and is better
    // served by the system's file cache at a fraction of the memory.
    void setPageCacheKiB(int kib) { m_pageCacheKiB = kib; }
    static QString modelURL();
    // False: a missing or empty (0-byte) store file is refused instead of being made
    // into a new store (commands that only read).
    void setCreatesStore(bool creates) { m_createsStore = creates; }
    // True: a store that cannot be written (a read-only file, folder or disk) is opened
    // for reading, which is all a command that reads needs.
    void setOpensReadOnlyWhenUnwritable(bool opens) { m_opensReadOnlyWhenUnwritable = opens; }
    // The store was opened for reading only: nothing can be saved to it.
    bool isReadOnly() const { return m_readOnly; }

    void setSyncControl(CLRSyncControl *sync) { m_syncControl = sync; }
    // What the tasks of this store reach (the settings, the day model, the subsystems
    // told of task operations): filled in by whoever opens the store, read by its contexts.
    CLRTaskCollaborators &collaborators() { return m_collaborators; }
    // How long a write waits for another process holding the store (from now on).
    void setBusyTimeout(int milliseconds);

    // Opens the store once; on failure the app runs on an empty in-memory
    // context that cannot save, and the file is left exactly as it was. A -wal
    // file that no running Nivra holds is checked (CLRStoreCheck) before anything
    // reads or writes the store.
    void setup();
    bool saveContext();
    void prefetchInBG();
    // Merges what another process (the command line, a second instance) committed
    // to the store since the last look into the main context. Waits while the
    // context has unsaved changes of its own: they are merged after the next save.
    // A timer calls this twice a second once the store is open.
    void mergeExternalChanges();

    CLRManagedObjectContext *managedObjectContext() const { return m_context.get(); }
    // The open store's connection, for the sync bookkeeping beside the tasks; null
    // when the store did not open.
    SqliteDatabase *database() const { return m_ready ? m_db.get() : nullptr; }
    bool ready() const { return m_ready; }
    // The message for the user when the store could not be opened; empty otherwise.
    QString loadErrorMessage() const { return m_loadError; }
    // Why the store could not be opened; of kind None when it was.
    CLRStoreFailure loadFailure() const { return m_failure; }
    // Why the last write on the store failed (for the command line's message).
    CLRStoreFailure lastWriteFailure() const;

    // The store was found damaged, at open or since: nothing more is written to it.
    bool isDamaged() const;
    // Checks the whole store (CLRStoreCheck) on a thread of its own; damage found
    // stops the writes and emits storeDamaged(). The app runs it after its first paint.
    void verifyInBackground();
    // Checks the whole store now; damage stops the writes as above.
    CLRStoreFailure verify();
    // Renames the store and its -wal and -shm files to "<name>-damaged-<date>" beside
    // them, for a fresh start; the new name, or empty with *error set.
    QString moveStoreAside(QString *error);
    // Renames a refused -wal file to "<name>-wal-set-aside-<date>" and removes its
    // index (-shm), so that the store opens as its main file holds it; the new name,
    // or empty with *error set.
    QString setWalAside(QString *error);

signals:
    void readyChanged(bool ready);
    // The main context now shows changes another process made to the store.
    void externalChangesMerged();
    // The store turned out damaged while open; the message names the file. Nothing
    // more is written to it.
    void storeDamaged(const QString &message);

private:
    bool prepareDataFolder();
    bool openStore();
    bool judgeLeftWal(const QString &path);
    bool checkThroughWal(const QString &path);
    bool openForReading(const QString &path);
    bool prepareSchema();
    void watchForDamage();
    void refuseStore();
    void removeCompanionsMadeByOpen();
    void openInMemory();
    void storeFoundDamaged(const QString &detail);

    qint64 dataVersion() const;

    QString m_dataFolder;
    QString m_storeFile;
    bool m_seedsFirstLaunch = true;
    bool m_prefetchesOnOpen = true;
    int m_pageCacheKiB = 32768;
    bool m_createsStore = true;
    bool m_opensReadOnlyWhenUnwritable = false;
    bool m_readOnly = false;
    bool m_readsMainFileOnly = false; // read-only, without a -wal file to read through
    bool m_walIsEmpty = false;        // a -wal file found beside the store holds no committed change
    bool m_walNeedsCheck = false;     // a -wal file with changes that no running Nivra holds
    bool m_walExistedBeforeOpen = false;
    bool m_shmExistedBeforeOpen = false;
    QTimer *m_storeWatch = nullptr;
    qint64 m_dataVersion = 0;
    int m_busyTimeoutMs = 5000;
    std::unique_ptr<SqliteDatabase> m_db;
    CLRTaskCollaborators m_collaborators; // outlives the context that points at it
    std::unique_ptr<CLRManagedObjectContext> m_context;
    CLRSyncControl *m_syncControl = nullptr;
    bool m_ready = false;
    QString m_loadError;
    CLRStoreFailure m_failure;
    QString m_damageDetail;
    bool m_verified = false;
    std::unique_ptr<CLRStoreLock> m_lock;
    std::unique_ptr<CLRStoreCheck> m_check;
    std::unique_ptr<QThread> m_verifier;
};
