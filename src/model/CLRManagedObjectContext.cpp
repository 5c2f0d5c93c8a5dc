/*
 * Keeps an identity map of loaded tasks keyed by row id and turns every edit into a
 * CLRStoreChange. Each change is added to the pending list and the undo manager, and TaskRows
 * writes it at once: inside the main context's write-through transaction, or inside a child's
 * savepoint nested in it. Change notifications are gathered into a ChangeBatch and emitted when
 * the batch closes. The count cache, write-through, save retry and action queue live on the root
 * context, so child contexts reach them through root(). Saving commits on the main context; on a
 * child it releases the savepoint and replays the changes into the parent.
 */
#include "model/CLRManagedObjectContext.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "model/CLRUndoManager.h"
#include "model/ExternalChangeMerge.h"
#include "model/sqlite/SqliteDatabase.h"
#include "model/sqlite/SqliteTransaction.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <numeric>

namespace {

// Shared by every context in the process and never reset, so each child gets its own savepoint
// name; the first child is "child_1".
int childSavepointCounter = 0;

// Section names follow their dates.
std::optional<CLRTaskKey> dependentKey(CLRTaskKey key)
{
    // Used by setTaskValue and setStoredValue to announce the dependent key together with its
    // date; any other key gives nullopt.
    return key == CLRTaskKey::LaterDate       ? std::optional(CLRTaskKey::DoFriendlyDate)
           : key == CLRTaskKey::CompletedDate ? std::optional(CLRTaskKey::DoneFriendlyDate)
                                              : std::nullopt;
}

} // namespace

// m_writeThrough is handed m_counts, which works because m_counts is declared, and so constructed,
// before it. The save retry calls save() when it retries, and the action queue calls endAction()
// once it is drained.
CLRManagedObjectContext::CLRManagedObjectContext(SqliteDatabase *db, bool persistent, QObject *parent)
    : QObject(parent), m_db(db), m_persistent(persistent), m_rows(db), m_fetches(db), m_counts(db), m_writeThrough(db, m_counts),
      m_saveRetry([this] { save(); },
                  [this](bool unsaved, const QString &message) { emit unsavedChangesChanged(unsaved, message); }),
      m_actions(this, [this] { endAction(); })
{
}

// The child has no QObject parent and shares the connection and persistence flag; its own counts,
// write-through, retry and queue go unused, since every call reaches them through root().
CLRManagedObjectContext::CLRManagedObjectContext(CLRManagedObjectContext *parentContext)
    : CLRManagedObjectContext(parentContext->m_db, parentContext->m_persistent)
{
    m_parentContext = parentContext;
    // Only the name is set here; prepareToWrite opens the savepoint at the child's first write.
    m_savepoint = QStringLiteral("child_%1").arg(++childSavepointCounter);
}

CLRManagedObjectContext::~CLRManagedObjectContext()
{
    // A child dropped without saving takes its changes with it.
    if (m_savepointOpen && m_db->inTransaction()) {
        // Counts may include the child's rows, which are about to be undone.
        forgetCounts();
        // ROLLBACK TO keeps the savepoint open, so RELEASE is still needed to remove it; both are
        // skipped when the parent's transaction has already ended and taken the savepoint with it.
        m_db->exec(QStringLiteral("ROLLBACK TO ") + m_savepoint);
        m_db->exec(QStringLiteral("RELEASE ") + m_savepoint);
    }
}

std::unique_ptr<CLRManagedObjectContext> CLRManagedObjectContext::newChildContext()
{
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<CLRManagedObjectContext>(new CLRManagedObjectContext(this));
}

bool CLRManagedObjectContext::isPersistent() const
{
    return m_persistent;
}

CLRManagedObjectContext *CLRManagedObjectContext::root()
{
    CLRManagedObjectContext *context = this;
    while (context->m_parentContext)
        context = context->m_parentContext;
    return context;
}

CLRTask *CLRManagedObjectContext::registeredTask(qint64 id) const
{
    auto found = m_tasks.find(id);
    // Deleted tasks have been moved out of m_tasks, so they give null here.
    return found == m_tasks.end() ? nullptr : found->second.get();
}

QList<CLRTask *> CLRManagedObjectContext::registeredTasks() const
{
    QList<CLRTask *> tasks;
    tasks.reserve(static_cast<qsizetype>(m_tasks.size()));
    // Order follows the unordered_map and is unspecified.
    for (const auto &entry : m_tasks)
        tasks << entry.second.get();
    return tasks;
}

CLRTask *CLRManagedObjectContext::registerTask(qint64 id, CLRTask::Values values)
{
    CLRTask *task = registerTask(id);
    task->m_values = std::move(values);
    return task;
}

CLRTask *CLRManagedObjectContext::registerTask(qint64 id)
{
    auto task = std::unique_ptr<CLRTask>(new CLRTask(this, id));
    CLRTask *raw = task.get();
    // An entry already at this id would be replaced and its object destroyed; materialize and
    // mergeFromChild check registeredTask before calling.
    m_tasks[id] = std::move(task);
    return raw;
}

void CLRManagedObjectContext::materialize(const QVector<qint64> &ids)
{
    QVector<qint64> missing;
    for (qint64 id : ids) {
        if (!registeredTask(id))
            missing << id;
    }
    // The check is repeated inside the callback so that a row handed over twice (ids {5, 5}, both
    // missing, put 5 into missing twice) keeps the first object.
    m_rows.read(missing, [this](qint64 id, const SqliteStatement &row) {
        if (!registeredTask(id))
            TaskRows::readValues(row, registerTask(id)->m_values);
    });
}

CLRTask *CLRManagedObjectContext::existingTask(qint64 id)
{
    if (CLRTask *known = registeredTask(id))
        return known;
    materialize({id});
    return registeredTask(id);
}

QList<CLRTask *> CLRManagedObjectContext::tasksReferencing(CLRTaskKey reference, const CLRTask *task)
{
    CLRFetchRequest request;
    // Matches through a fetch, so rows written through but not yet committed are found too.
    request.predicate = CLRPredicate::compare(reference, CLRPredicate::Operator::Equal, task->objectID());
    return executeFetchRequest(request).toList();
}

CLRFetchResult CLRManagedObjectContext::executeFetchRequest(const CLRFetchRequest &request)
{
    return CLRFetchResult(this, m_fetches.ids(request), request.fetchBatchSize);
}

CLRFetchResult CLRManagedObjectContext::executeFetchRequest(const CLRFetchRequest &request, CLRTaskKey key,
                                                            QVariantList &keyValues)
{
    return CLRFetchResult(this, m_fetches.ids(request, key, keyValues), request.fetchBatchSize);
}

QVariantList CLRManagedObjectContext::valuesForFetchRequest(const CLRFetchRequest &request, CLRTaskKey key)
{
    return m_fetches.values(request, key);
}

void CLRManagedObjectContext::forEachRecord(const CLRFetchRequest &request,
                                            const std::vector<CLRTaskKey> &keys,
                                            const std::function<void(const CLRTaskRecord &record)> &found)
{
    // One record is reused for every row: only the slots of the requested keys are overwritten, so
    // the others stay null throughout.
    CLRTaskRecord record(0);
    m_fetches.rows(request, keys, [&](const SqliteStatement &row) {
        // Column 0 holds the id and key i sits in column i + 1; with keys {Title, CreatedDate},
        // Title comes from column 1 and CreatedDate from column 2.
        record.m_id = row.int64(0);
        for (std::size_t i = 0; i < keys.size(); ++i)
            record.m_values[static_cast<std::size_t>(keys[i])] =
                TaskRows::readValue(row, static_cast<int>(i) + 1, column(keys[i]).kind);
        found(record);
    });
}

void CLRManagedObjectContext::readConsistently(const std::function<void()> &reads)
{
    // Opened only when no transaction is open; inside one, the reads already share its state. The
    // snapshot ends when the function returns, after the reads.
    std::optional<SqliteTransaction> snapshot;
    if (!m_db->inTransaction())
        snapshot.emplace(*m_db, SqliteTransaction::Kind::Read);
    reads();
}

int CLRManagedObjectContext::countForFetchRequest(const CLRFetchRequest &request)
{
    // The cache lives on the root, because all contexts of a tree see the same connection.
    return root()->m_counts.count(request);
}

bool CLRManagedObjectContext::fetchRequestMatches(const CLRFetchRequest &request, qint64 id)
{
    return m_fetches.matches(request, id);
}

bool CLRManagedObjectContext::prepareToWrite()
{
    // The main transaction must exist before a child's savepoint can be nested in it.
    if (!root()->m_writeThrough.begin())
        return false;
    if (m_parentContext && !m_savepointOpen)
        m_savepointOpen = m_db->exec(QStringLiteral("SAVEPOINT ") + m_savepoint);
    // False when the transaction could not begin or a child's savepoint could not be opened.
    return !m_parentContext || m_savepointOpen;
}

WriteThrough::Loaded CLRManagedObjectContext::loadedTasks() const
{
    return [this](qint64 id) -> const CLRTask * { return registeredTask(id); };
}

void CLRManagedObjectContext::record(const CLRStoreChange &change)
{
    // Kept pending and given to undo before the write, so a refused write can still be replayed by
    // a later save.
    m_pendingChanges.push_back(change);
    if (m_undoManager)
        m_undoManager->registerChange(change);
    if (prepareToWrite() && m_rows.write(change)) {
        root()->m_counts.written(change, registeredTask(change.id));
        return;
    }
    CLRManagedObjectContext *top = root();
    // On a refused write, the root's write-through receives every pending change of the root,
    // along with the root's loaded objects.
    top->m_writeThrough.refused(top->m_pendingChanges, top->loadedTasks());
    top->m_writeThrough.show(change.id, registeredTask(change.id));
}

void CLRManagedObjectContext::enqueue(std::function<void()> step)
{
    root()->m_actions.enqueue(std::move(step));
}

void CLRManagedObjectContext::drain()
{
    root()->m_actions.drain();
}

void CLRManagedObjectContext::endAction()
{
    // Order matters: the undo group closes, then save commits, and only then is the write-through
    // told the action ended.
    if (m_undoManager)
        m_undoManager->endAction();
    save();
    m_writeThrough.actionEnded();
}

void CLRManagedObjectContext::noteChange(CLRTask *task, CLRTaskKey key, ChangeBatch::Change change)
{
    // Only the change that opens a batch emits objectsWillChange. A child has no action queue, so
    // it posts its own batch close for the next event loop turn.
    if (m_batch.open()) {
        emit objectsWillChange();
        if (m_parentContext)
            QTimer::singleShot(0, this, &CLRManagedObjectContext::processPendingChanges);
    }
    // The main context's action ends in save(), which closes the batch.
    if (!m_parentContext)
        m_actions.open();
    m_batch.add(task, key, change);
}

void CLRManagedObjectContext::processPendingChanges()
{
    if (std::optional<CLRChangeSet> batch = m_batch.close())
        emit objectsDidChange(*batch);
}

CLRTask *CLRManagedObjectContext::insertTask(qint64 id, const CLRTask::Values &values)
{
    // Registered before recording, so observers of the insert find the object.
    CLRTask *task = registerTask(id, values);
    // The store change carries a shared copy of all values for writing the row; the key is set to
    // Title, as for deletions.
    record({CLRStoreChange::Kind::InsertTask,
            id,
            CLRTaskKey::Title,
            {},
            {},
            std::make_shared<const CLRTask::Values>(values)});
    noteChange(task, CLRTaskKey::Title, ChangeBatch::Change::Inserted);
    return task;
}

CLRTask *CLRManagedObjectContext::insertNewTask()
{
    return insertNewTask(CLRTask::Values());
}

CLRTask *CLRManagedObjectContext::insertNewTask(CLRTask::Values values)
{
    return insertTask(newObjectID(), withNewTaskDefaults(std::move(values)));
}

CLRTask::Values CLRManagedObjectContext::withNewTaskDefaults(CLRTask::Values values)
{
    // Only null slots are filled: a values set that already has a UniqueIdentifier keeps it, while
    // a null VisibleOrder becomes 0.
    auto fill = [&values](CLRTaskKey key, const QVariant &value) {
        QVariant &slot = values[static_cast<std::size_t>(key)];
        if (slot.isNull())
            slot = value;
    };
    fill(CLRTaskKey::UniqueIdentifier, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    fill(CLRTaskKey::CreatedDate, Clock::now());
    // Stored, not absent: list queries compare positions, and a missing one would hide the task.
    fill(CLRTaskKey::VisibleOrder, 0);
    fill(CLRTaskKey::SubtasksCount, 0);
    return values;
}

bool CLRManagedObjectContext::writeInBulk(const std::function<void(const BulkPut &put)> &write,
                                          QString *error)
{
    const auto refused = [error](const QString &message) {
        nivraLog(QStringLiteral("Error: %1").arg(message));
        if (error)
            *error = message;
        return false;
    };
    if (m_parentContext)
        return refused(QStringLiteral("A bulk write needs the main context."));
    // Pending changes are committed first so the bulk write and the merge that follows start from
    // a store with nothing pending.
    if (hasChanges() && !save(error))
        return false;
    if (!m_persistent)
        return refused(QStringLiteral("The store could not be opened; nothing can be saved."));
    QString failure;
    const bool written = BulkTaskWrites(m_db).run(
        [&](const BulkPut &put) {
            write(put);
            // Counts are dropped after each write call, since the rows under them have changed.
            forgetCounts();
        },
        failure);
    if (!written)
        return refused(failure);
    // Works here because the save above left nothing pending; loaded objects catch up with the new
    // rows.
    mergeChangesFromStore();
    return true;
}

qint64 CLRManagedObjectContext::newObjectID()
{
    // Identities are random, not allocated by SQLite, so a change can be
    // recorded (and replayed later) even while the database refuses writes.
    return static_cast<qint64>(QRandomGenerator::global()->generate64() >> 1) + 1;
}

std::vector<std::size_t> CLRManagedObjectContext::inIdOrder(const std::vector<qint64> &ids)
{
    std::vector<std::size_t> order(ids.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // With ids {30, 10, 20}, order is {1, 2, 0}; the sort is not stable, so the order of equal ids
    // is unspecified.
    std::sort(order.begin(), order.end(), [&ids](std::size_t a, std::size_t b) { return ids[a] < ids[b]; });
    return order;
}

void CLRManagedObjectContext::notifyWillChange(CLRTask *task, CLRTaskKey key)
{
    emit taskWillChangeValue(task, key);
}

void CLRManagedObjectContext::notifyDidChange(CLRTask *task, CLRTaskKey key)
{
    noteChange(task, key, ChangeBatch::Change::Updated);
    emit taskDidChangeValue(task, key);
}

void CLRManagedObjectContext::setTaskValue(CLRTask *task, CLRTaskKey key, const QVariant &value)
{
    const QVariant old = task->value(key);
    // A null value and a non-null value that compare equal still count as a change.
    if (old == value && old.isNull() == value.isNull())
        return;
    const std::optional<CLRTaskKey> dependent = dependentKey(key);
    notifyWillChange(task, key);
    if (dependent)
        notifyWillChange(task, *dependent);
    task->setPrimitiveValue(key, value);
    // The old value is stored so applyInverse can put it back.
    record({CLRStoreChange::Kind::UpdateTask, task->objectID(), key, old, value, {}});
    notifyDidChange(task, key);
    if (dependent)
        notifyDidChange(task, *dependent);
}

void CLRManagedObjectContext::deleteSingle(CLRTask *task)
{
    // Every value is kept so that undoing the delete inserts the row again exactly as it was.
    record({CLRStoreChange::Kind::DeleteTask,
            task->objectID(),
            CLRTaskKey::Title,
            {},
            {},
            std::make_shared<const CLRTask::Values>(task->values())});
    retire(task);
}

void CLRManagedObjectContext::retire(CLRTask *task)
{
    // Kept alive until the deletion has been announced and saved.
    task->m_deleted = true;
    // The task must be in m_tasks; the lookup result is used without a check. Moving it into
    // m_deletedTasks keeps pointers held by observers valid until save clears that list.
    noteChange(task, CLRTaskKey::Title, ChangeBatch::Change::Deleted);
    auto owned = m_tasks.find(task->objectID());
    m_deletedTasks.push_back(std::move(owned->second));
    m_tasks.erase(owned);
}

void CLRManagedObjectContext::deleteObject(CLRTask *task)
{
    if (!task || task->isDeleted())
        return;
    // Subtasks go with their parent, each before its parent, so every step is a
    // valid store. The subtree is gathered parents first and deleted from the
    // end, without recursion: a chain of subtasks may be as long as the store.
    std::vector<CLRTask *> subtree{task};
    QSet<CLRTask *> gathered{task}; // damaged data may hold a loop
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        // For A with subtask B, which has subtask C, subtree becomes [A, B, C], and the loop below
        // deletes C, then B, then A.
        for (CLRTask *child : subtree[i]->subtasks()) {
            if (!child->isDeleted() && !gathered.contains(child)) {
                gathered.insert(child);
                subtree.push_back(child);
            }
        }
    }
    for (auto doomed = subtree.rbegin(); doomed != subtree.rend(); ++doomed) {
        for (CLRTask *copy : (*doomed)->recurringChildren())
            copy->setRecurringParent(nullptr);
        deleteSingle(*doomed);
    }
}

// Each inverse goes through the usual recording paths, so it is itself written through and
// registered with the undo manager.
void CLRManagedObjectContext::applyInverse(const CLRStoreChange &change)
{
    switch (change.kind) {
    case CLRStoreChange::Kind::InsertTask:
        if (CLRTask *task = existingTask(change.id))
            deleteSingle(task);
        break;
    case CLRStoreChange::Kind::DeleteTask:
        // Reinserted under its old id with the values kept at deletion.
        insertTask(change.id, *change.values);
        break;
    case CLRStoreChange::Kind::UpdateTask:
        if (CLRTask *task = existingTask(change.id))
            setTaskValue(task, change.key, change.oldValue);
        break;
    }
}

void CLRManagedObjectContext::mergeFromChild(const std::vector<CLRStoreChange> &changes)
{
    // The rows are already written (the child's savepoint is now part of our
    // transaction, or the overlay holds them); bring loaded objects up to date and tell observers.
    for (const CLRStoreChange &change : changes) {
        m_pendingChanges.push_back(change);
        if (m_undoManager)
            m_undoManager->registerChange(change);
        // Only loaded objects are updated; others will be read from the rows when they are needed.
        CLRTask *task = registeredTask(change.id);
        switch (change.kind) {
        case CLRStoreChange::Kind::InsertTask:
            // The task may already be loaded when the child's insert reached it first, so only a
            // missing one is registered.
            if (!task)
                task = registerTask(change.id, *change.values);
            noteChange(task, CLRTaskKey::Title, ChangeBatch::Change::Inserted);
            break;
        case CLRStoreChange::Kind::UpdateTask:
            if (task) {
                notifyWillChange(task, change.key);
                task->setPrimitiveValue(change.key, change.newValue);
                notifyDidChange(task, change.key);
            }
            break;
        case CLRStoreChange::Kind::DeleteTask:
            if (task)
                retire(task);
            break;
        }
    }
}

void CLRManagedObjectContext::setStoredValue(CLRTask *task, CLRTaskKey key, const QVariant &value)
{
    // Same notifications as setTaskValue, but nothing is recorded or written: the value is already
    // in the store.
    const std::optional<CLRTaskKey> dependent = dependentKey(key);
    notifyWillChange(task, key);
    if (dependent)
        notifyWillChange(task, *dependent);
    task->setPrimitiveValue(key, value);
    notifyDidChange(task, key);
    if (dependent)
        notifyDidChange(task, *dependent);
}

void CLRManagedObjectContext::mergeChangesFromStore()
{
    if (hasChanges())
        return;
    // Another connection may have changed the rows these counts were taken from.
    forgetCounts();
    if (m_batch.open())
        emit objectsWillChange();
    ExternalChangeMerge(*this, m_rows).run();
    // Always closes the batch opened above, so one batch is delivered even when nothing changed.
    processPendingChanges();
}

void CLRManagedObjectContext::reportSaveError(const QString &message, QString *error)
{
    // SaveRetry is told of each failure, so it can mark the changes unsaved and try again later.
    m_saveRetry.failed(message);
    if (error)
        *error = message;
}

bool CLRManagedObjectContext::commit(QString *error)
{
    if (!m_persistent) {
        reportSaveError(QStringLiteral("The store could not be opened; nothing can be saved."), error);
        return false;
    }
    QString message;
    // Given every pending change and the loaded objects, so that on a failure the changes stay
    // pending for the next save.
    if (!m_writeThrough.commit(m_pendingChanges, loadedTasks(), message)) {
        reportSaveError(message, error);
        return false;
    }
    m_saveRetry.succeeded();
    return true;
}

bool CLRManagedObjectContext::save(QString *error)
{
    // Notifications are delivered before the changes are handed on or committed.
    processPendingChanges();
    if (m_pendingChanges.empty())
        return true;
    if (m_parentContext) {
        CLRManagedObjectContext *top = root();
        // Releasing the savepoint folds the child's writes into the parent's still-open
        // transaction.
        if (top->m_writeThrough.isInSync()) {
            if (m_savepointOpen && !m_db->exec(QStringLiteral("RELEASE ") + m_savepoint)) {
                nivraLog(QStringLiteral("Unresolved error %1, %2")
                             .arg(m_db->errorMessage(), QStringLiteral("{}")));
                if (error)
                    *error = m_db->errorMessage();
                return false;
            }
        } else {
            // The savepoint went with the parent's rollback: the overlay takes the rows.
            for (const CLRStoreChange &change : m_pendingChanges)
                top->m_writeThrough.show(change.id, registeredTask(change.id));
        }
        m_savepointOpen = false;
        // The parent takes over the changes, so its own save or commit covers them.
        m_parentContext->mergeFromChild(m_pendingChanges);
        m_pendingChanges.clear();
        // Deleted objects are freed only after the parent has announced their deletion.
        m_deletedTasks.clear();
        return true;
    }
    // On failure, m_pendingChanges is kept, so the next save tries the same changes again.
    if (!commit(error))
        return false;
    m_pendingChanges.clear();
    m_deletedTasks.clear();
    emit didSave();
    return true;
}
