#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTimer;
class SqliteDatabase;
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
    static QString modelURL();

    void setSyncControl(CLRSyncControl *sync) { m_syncControl = sync; }
    // How long a write waits for another process holding the store (from now on).
    void setBusyTimeout(int milliseconds);

    // Opens the store once; on failure the app runs on an empty in-memory
    // context that cannot save, and the file is left exactly as it was.
    void setup();
    bool saveContext();
    // Why the last save failed, in words for the user (the store is busy, read-only, ...).
    QString saveFailureCause() const;
    void prefetchInBG();
    // Merges what another process (the command line, a second instance) committed
    // to the store since the last look into the main context. Waits while the
    // context has unsaved changes of its own: they are merged after the next save.
    // A timer calls this twice a second once the store is open.
    void mergeExternalChanges();

    CLRManagedObjectContext *managedObjectContext() const { return m_context.get(); }
    bool ready() const { return m_ready; }
    // The message for the user when the store could not be opened; empty otherwise.
    QString loadErrorMessage() const { return m_loadError; }

signals:
    void readyChanged(bool ready);
    // The main context now shows changes another process made to the store.
    void externalChangesMerged();

private:
    bool prepareDataFolder();
    bool openStore(QString *error);
    void openInMemory();

    qint64 dataVersion() const;

    QString m_dataFolder;
    QString m_storeFile;
    bool m_seedsFirstLaunch = true;
    bool m_prefetchesOnOpen = true;
    QTimer *m_storeWatch = nullptr;
    qint64 m_dataVersion = 0;
    int m_busyTimeoutMs = 5000;
    std::unique_ptr<SqliteDatabase> m_db;
    std::unique_ptr<CLRManagedObjectContext> m_context;
    CLRSyncControl *m_syncControl = nullptr;
    bool m_ready = false;
    QString m_loadError;
};
