#pragma once

#include "model/CLRLockFile.h"

#include <QString>

#include <memory>

// How the Nivra processes on one store (the app, command line runs) learn of
// each other, through lock files in the user's private runtime folder, or
// beside the store when there is none.
//
// Every process holds the store's lock shared while it works on the store. One
// that gets it exclusively is alone: a -wal file beside the store then belongs to
// no running Nivra (it was left by a crash, or copied or synced in), so the store
// is checked before anything reads or writes it, and only then are the others let
// in. The app also holds an app lock while it runs, so others can name it.
class CLRStoreLock
{
public:
    explicit CLRStoreLock(const QString &storeFile);
    ~CLRStoreLock();
    CLRStoreLock(const CLRStoreLock &) = delete;
    CLRStoreLock &operator=(const CLRStoreLock &) = delete;

    enum class Result {
        Alone,       // held exclusively: no other Nivra process works on the store
        Shared,      // held shared next to other Nivra processes
        Unavailable, // the lock file cannot be had: nothing is known about the others
        TimedOut,    // another process is checking the store and did not finish in time
    };
    Result acquire(int timeoutMs);
    // From Alone to Shared, once the store has been found sound.
    void share();
    // Held while this process has a write transaction open on the store, so that a
    // process the store keeps waiting knows that a Nivra holds it.
    void setWriting(bool writing);

    // The user's private runtime folder for Nivra: $XDG_RUNTIME_DIR/org.nivra.Nivra,
    // or a 0700 folder of ours in the temporary folder when the session has none.
    // Empty when no folder private to this user can be had.
    static QString runtimeFolder();
    // A file in the runtime folder named after the store (the same for every path
    // that leads to it) with the given suffix. Without a runtime folder (its place
    // taken by a link, the temporary one another user's), the store's name with the
    // suffix, beside the store.
    static QString runtimeFile(const QString &storeFile, const QString &suffix);
    // The lock the running app holds for the store.
    static QString appLockFile(const QString &storeFile);
    // True while a Nivra app runs on the store.
    static bool appIsRunning(const QString &storeFile);
    // True while a Nivra process holds the store's write lock.
    static bool nivraIsWriting(const QString &storeFile);

private:
    QString m_path;
    QString m_writerPath;
    std::unique_ptr<CLRLockFile> m_lock;
    std::unique_ptr<CLRLockFile> m_writer;
};
