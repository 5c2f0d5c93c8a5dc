#pragma once

#include "model/BulkTaskWrites.h"
#include "model/CLRChangeSet.h"
#include "model/CLRFetchRequest.h"
#include "model/CLRFetchResult.h"
#include "model/CLRStoreChange.h"
#include "model/CLRTaskCollaborators.h"
#include "model/CachedTaskCounts.h"
#include "model/ChangeBatch.h"
#include "model/ContextActionQueue.h"
#include "model/SaveRetry.h"
#include "model/TaskFetches.h"
#include "model/TaskRows.h"
#include "model/WriteThrough.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class SqliteDatabase;
class CLRUndoManager;

// A scratch pad of task objects over the store. The main context writes each
// change through to SQLite inside an open transaction, so every fetch sees the
// unsaved changes; save() commits. A child context works inside a savepoint of
// its parent's transaction and its save hands its changes to the parent.
//
// Work is done in actions. The first change or queued step opens one and posts
// a drain; the drain runs the queued steps in order and ends the action with one
// undo group, one change batch and one commit, so no write transaction outlives
// the action.
//
// The pieces: TaskRows (the rows in SQL), TaskFetches (fetch requests as SQL),
// CachedTaskCounts, WriteThrough (the main transaction and its overlay),
// SaveRetry, ContextActionQueue, ChangeBatch, ExternalChangeMerge and
// BulkTaskWrites; the context keeps the objects, their changes and savepoints.
class CLRManagedObjectContext : public QObject
{
    Q_OBJECT
public:
    // The main context over an open database. A context whose store is not
    // persistent (the store failed to open) works in memory and cannot save.
    CLRManagedObjectContext(SqliteDatabase *db, bool persistent, QObject *parent = nullptr);
    ~CLRManagedObjectContext() override;

    std::unique_ptr<CLRManagedObjectContext> newChildContext();
    CLRManagedObjectContext *parentContext() const { return m_parentContext; }
    bool isPersistent() const;

    // A new task with a fresh upper-case UUID and createdDate now, at position 0.
    CLRTask *insertNewTask();
    // The same, with the given values filled in at once (a single write; for bulk work).
    CLRTask *insertNewTask(CLRTask::Values values);
    // Deletes the task and, first, all its subtasks; habit copies lose their link.
    void deleteObject(CLRTask *task);
    // The task with that identity, loading it if needed; null when there is none.
    CLRTask *existingTask(qint64 id);
    // Only when already loaded.
    CLRTask *registeredTask(qint64 id) const;
    QList<CLRTask *> registeredTasks() const;
    // Runs reads that take several queries against one state of the store, even
    // while another process commits (within a write, that write's state).
    void readConsistently(const std::function<void()> &reads);

    CLRFetchResult executeFetchRequest(const CLRFetchRequest &request);
    // The same, reading one stored attribute of each row alongside (one query).
    CLRFetchResult executeFetchRequest(const CLRFetchRequest &request, CLRTaskKey key,
                                       QVariantList &keyValues);
    // Counts are kept until the rows can have changed (see CLRCountCache).
    int countForFetchRequest(const CLRFetchRequest &request);
    // Whether the task with that identity is among the rows the request matches.
    bool fetchRequestMatches(const CLRFetchRequest &request, qint64 id);
    // One stored attribute of the rows a fetch matches, in order, without loading
    // objects (a whole column is cheap where the objects would not be).
    QVariantList valuesForFetchRequest(const CLRFetchRequest &request, CLRTaskKey key);
    // Hands over the rows a fetch matches, in order, as plain records holding the
    // given attributes (the others null): one query, no objects and nothing kept,
    // for reads that only print or count. The record lasts for the call only.
    void forEachRecord(const CLRFetchRequest &request, const std::vector<CLRTaskKey> &keys,
                       const std::function<void(const CLRTaskRecord &record)> &found);
    // Tasks whose reference (parent, recurringParent) points at the task.
    QList<CLRTask *> tasksReferencing(CLRTaskKey reference, const CLRTask *task);

    // Many rows written at once (BulkTaskWrites): `write` hands each row to
    // `put` under its id: a stored row is replaced in full, any other is
    // inserted exactly as given (with an id from newObjectID()). Main context
    // only; pending changes are saved first. Nothing is written when `write`
    // throws (rethrown) or the store refuses (false, with the reason). Loaded
    // objects and lists then catch up as after another process's commit.
    using BulkPut = BulkTaskWrites::Put;
    bool writeInBulk(const std::function<void(const BulkPut &put)> &write, QString *error = nullptr);
    // A fresh row id for a new task.
    static qint64 newObjectID();
    // The positions of `ids` in ascending id order: the order in which a bulk
    // write puts its rows fastest.
    static std::vector<std::size_t> inIdOrder(const std::vector<qint64> &ids);
    // The values insertNewTask() fills in where a new task has none.
    static CLRTask::Values withNewTaskDefaults(CLRTask::Values values);

    bool hasChanges() const { return !m_pendingChanges.empty(); }
    // True while changes wait for a store another process holds (or that refused them).
    bool hasUnsavedChanges() const { return m_saveRetry.isUnsaved(); }
    // How long after a refused commit it is tried again; 0: only at the next save.
    void setSaveRetryInterval(int milliseconds) { m_saveRetry.setInterval(milliseconds); }

    // Queues a step of the current action, after the steps already queued; the
    // caller sees the old state until it runs. Steps queued on a child context
    // run on the main context's queue.
    void enqueue(std::function<void()> step);
    // Runs every queued step, including those the steps queue, then ends the
    // action. Posted whenever an action opens; the command line and tests call it.
    void drain();
    bool isActionOpen() const { return m_actions.isOpen(); }
    // Commits (main context) or hands the changes to the parent (child context).
    // On failure the changes stay pending and a later save writes them.
    bool save(QString *error = nullptr);
    // Delivers the pending change notifications now instead of at the end of the turn.
    void processPendingChanges();
    // Brings the loaded objects up to the rows another connection committed: changed
    // values are set and announced, rows gone are retired. Nothing is recorded for
    // saving or undo. Only without pending changes (it does nothing otherwise), so
    // the context's own edits are never overwritten. Always delivers one batch, even
    // when no loaded object changed, so views that re-query see rows new to them.
    void mergeChangesFromStore();

    // What its tasks reach beyond the store; the store's owner sets them, child contexts share them.
    const CLRTaskCollaborators &collaborators() const
    {
        return m_parentContext ? m_parentContext->collaborators() : *m_collaborators;
    }
    void setCollaborators(const CLRTaskCollaborators *collaborators) { m_collaborators = collaborators; }

    CLRUndoManager *undoManager() const { return m_undoManager; }
    void setUndoManager(CLRUndoManager *undoManager) { m_undoManager = undoManager; }

    // For the task entity and undo.
    void setTaskValue(CLRTask *task, CLRTaskKey key, const QVariant &value);
    void notifyWillChange(CLRTask *task, CLRTaskKey key);
    void notifyDidChange(CLRTask *task, CLRTaskKey key);
    void applyInverse(const CLRStoreChange &change);
    // Loads the given rows into the identity map (one query per batch).
    void materialize(const QVector<qint64> &ids);

signals:
    // hasUnsavedChanges() turned on or off; the message says why saving failed.
    void unsavedChangesChanged(bool unsaved, const QString &message);
    void objectsWillChange();
    void objectsDidChange(const CLRChangeSet &changes);
    void taskWillChangeValue(CLRTask *task, CLRTaskKey key);
    void taskDidChangeValue(CLRTask *task, CLRTaskKey key);
    void didSave();

private:
    friend class ExternalChangeMerge;

    CLRManagedObjectContext(CLRManagedObjectContext *parentContext);

    CLRManagedObjectContext *root();
    // The action's end: one undo step, one change batch, one commit.
    void endAction();
    bool prepareToWrite();
    // This context's object of each row, for the overlay.
    WriteThrough::Loaded loadedTasks() const;
    void record(const CLRStoreChange &change);
    void noteChange(CLRTask *task, CLRTaskKey key, ChangeBatch::Change change);
    CLRTask *registerTask(qint64 id, CLRTask::Values values);
    // Its values still null, to be read in place.
    CLRTask *registerTask(qint64 id);
    void setStoredValue(CLRTask *task, CLRTaskKey key, const QVariant &value);
    CLRTask *insertTask(qint64 id, const CLRTask::Values &values);
    void deleteSingle(CLRTask *task);
    void retire(CLRTask *task);
    void mergeFromChild(const std::vector<CLRStoreChange> &changes);
    bool commit(QString *error);
    void reportSaveError(const QString &message, QString *error);
    // Every context of a tree works on one connection: the main context keeps its counts.
    void forgetCounts() { root()->m_counts.clear(); }

    SqliteDatabase *m_db;
    bool m_persistent;
    CLRManagedObjectContext *m_parentContext = nullptr;
    QString m_savepoint; // child contexts: the savepoint their writes live in
    bool m_savepointOpen = false;
    CLRUndoManager *m_undoManager = nullptr;
    const CLRTaskCollaborators *m_collaborators = &noCollaborators;
    static constexpr CLRTaskCollaborators noCollaborators{};
    TaskRows m_rows;
    TaskFetches m_fetches;

    std::unordered_map<qint64, std::unique_ptr<CLRTask>> m_tasks;
    std::vector<std::unique_ptr<CLRTask>> m_deletedTasks; // alive until saved and announced
    std::vector<CLRStoreChange> m_pendingChanges;          // since the last save

    // Main context only, as are the queue and the save retry.
    CachedTaskCounts m_counts;
    WriteThrough m_writeThrough;
    SaveRetry m_saveRetry;
    ContextActionQueue m_actions;

    ChangeBatch m_batch;
};
