#include "model/CLRManagedObjectContext.h"

#include "model/CLRUndoManager.h"
#include "model/sqlite/SqliteDatabase.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QUuid>

#include <sqlite3.h>

#include <array>

namespace {

// Rows are loaded this many at a time; one cached statement serves every batch.
constexpr int materializeChunk = 64;

QString columnList()
{
    QStringList names;
    for (const CLRTaskColumn &c : CLRTaskColumns)
        names << QLatin1String(c.name);
    return names.join(QLatin1String(", "));
}

QString insertSql()
{
    return QStringLiteral("INSERT INTO tasks (id, %1) VALUES (?%2)")
        .arg(columnList(), QStringLiteral(", ?").repeated(CLRTaskStoredKeyCount));
}

const QString &updateSql(CLRTaskKey key)
{
    static const auto statements = [] {
        std::array<QString, CLRTaskStoredKeyCount> sql;
        for (const CLRTaskColumn &c : CLRTaskColumns)
            sql[static_cast<std::size_t>(c.key)] =
                QStringLiteral("UPDATE tasks SET %1 = ? WHERE id = ?").arg(QLatin1String(c.name));
        return sql;
    }();
    return statements[static_cast<std::size_t>(key)];
}

QString selectSql(const QString &where)
{
    return QStringLiteral("SELECT id, %1 FROM tasks WHERE %2").arg(columnList(), where);
}

CLRTask::Values readValues(const SqliteStatement &stmt)
{
    CLRTask::Values values;
    for (int i = 0; i < CLRTaskStoredKeyCount; ++i) {
        const int col = i + 1;
        if (stmt.isNull(col))
            continue;
        switch (CLRTaskColumns[static_cast<std::size_t>(i)].kind) {
        case CLRValueKind::Text:
            values[static_cast<std::size_t>(i)] = stmt.text(col);
            break;
        case CLRValueKind::Date:
            values[static_cast<std::size_t>(i)] = QDateTime::fromMSecsSinceEpoch(stmt.int64(col), Qt::UTC);
            break;
        case CLRValueKind::Integer:
            values[static_cast<std::size_t>(i)] = static_cast<int>(stmt.int64(col));
            break;
        case CLRValueKind::Real:
            values[static_cast<std::size_t>(i)] = stmt.real(col);
            break;
        case CLRValueKind::Boolean:
            values[static_cast<std::size_t>(i)] = stmt.int64(col) != 0;
            break;
        case CLRValueKind::TaskReference:
            values[static_cast<std::size_t>(i)] = stmt.int64(col);
            break;
        }
    }
    return values;
}

qint64 newObjectID()
{
    // Identities are random, not allocated by SQLite, so a change can be
    // recorded (and replayed later) even while the database refuses writes.
    return static_cast<qint64>(QRandomGenerator::global()->generate64() >> 1) + 1;
}

int childSavepointCounter = 0;

// Section names follow their dates.
std::optional<CLRTaskKey> dependentKey(CLRTaskKey key)
{
    return key == CLRTaskKey::LaterDate       ? std::optional(CLRTaskKey::DoFriendlyDate)
           : key == CLRTaskKey::CompletedDate ? std::optional(CLRTaskKey::DoneFriendlyDate)
                                              : std::nullopt;
}

} // namespace

CLRManagedObjectContext::CLRManagedObjectContext(SqliteDatabase *db, bool persistent, QObject *parent)
    : QObject(parent), m_db(db), m_persistent(persistent)
{
}

CLRManagedObjectContext::CLRManagedObjectContext(CLRManagedObjectContext *parentContext)
    : m_db(parentContext->m_db), m_persistent(parentContext->m_persistent), m_parentContext(parentContext),
      m_savepoint(QStringLiteral("child_%1").arg(++childSavepointCounter))
{
}

CLRManagedObjectContext::~CLRManagedObjectContext()
{
    // A child dropped without saving takes its changes with it.
    if (m_savepointOpen && m_db->inTransaction()) {
        m_db->exec(QStringLiteral("ROLLBACK TO ") + m_savepoint);
        m_db->exec(QStringLiteral("RELEASE ") + m_savepoint);
    }
}

std::unique_ptr<CLRManagedObjectContext> CLRManagedObjectContext::newChildContext()
{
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
    return found == m_tasks.end() ? nullptr : found->second.get();
}

QList<CLRTask *> CLRManagedObjectContext::registeredTasks() const
{
    QList<CLRTask *> tasks;
    tasks.reserve(static_cast<qsizetype>(m_tasks.size()));
    for (const auto &entry : m_tasks)
        tasks << entry.second.get();
    return tasks;
}

CLRTask *CLRManagedObjectContext::registerTask(qint64 id, const CLRTask::Values &values)
{
    auto task = std::unique_ptr<CLRTask>(new CLRTask(this, id, values));
    CLRTask *raw = task.get();
    m_tasks[id] = std::move(task);
    return raw;
}

template <typename Found>
void CLRManagedObjectContext::readRows(const QVector<qint64> &ids, Found found)
{
    static const QString sql =
        selectSql(QStringLiteral("id IN (?%1)").arg(QStringLiteral(", ?").repeated(materializeChunk - 1)));
    for (qsizetype start = 0; start < ids.size(); start += materializeChunk) {
        SqliteStatement *stmt = m_db->statement(sql);
        if (!stmt)
            return;
        for (int i = 0; i < materializeChunk; ++i) {
            const qsizetype at = start + i;
            stmt->bind(i + 1, at < ids.size() ? QVariant(ids.at(at)) : QVariant());
        }
        while (stmt->step() == SQLITE_ROW)
            found(stmt->int64(0), readValues(*stmt));
        stmt->reset();
    }
}

void CLRManagedObjectContext::materialize(const QVector<qint64> &ids)
{
    QVector<qint64> missing;
    for (qint64 id : ids) {
        if (!registeredTask(id))
            missing << id;
    }
    readRows(missing, [this](qint64 id, const CLRTask::Values &values) {
        if (!registeredTask(id))
            registerTask(id, values);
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
    request.predicate = CLRPredicate::compare(reference, CLRPredicate::Operator::Equal, task->objectID());
    return executeFetchRequest(request).toList();
}

QString CLRManagedObjectContext::fetchSql(const CLRFetchRequest &request, const QString &what,
                                          QVariantList &values)
{
    if (!root()->m_sqlInSync)
        root()->resynchronize();
    QString sql = QStringLiteral("SELECT %1 FROM tasks").arg(what);
    request.predicate.appendWhereClause(sql, values);
    const char *joiner = " ORDER BY ";
    for (const CLRSortDescriptor &sort : request.sortDescriptors) {
        sql += QLatin1String(joiner) + QLatin1String(column(sort.key).name)
               + QLatin1String(sort.ascending ? " ASC" : " DESC");
        joiner = ", ";
    }
    if (request.fetchLimit > 0) {
        sql += QStringLiteral(" LIMIT ?");
        values << request.fetchLimit;
    }
    return sql;
}

CLRFetchResult CLRManagedObjectContext::executeFetchRequest(const CLRFetchRequest &request)
{
    QVariantList values;
    const QString sql = fetchSql(request, QStringLiteral("id"), values);
    QVector<qint64> ids;
    if (SqliteStatement *stmt = m_db->statement(sql)) {
        stmt->bindAll(values);
        while (stmt->step() == SQLITE_ROW)
            ids << stmt->int64(0);
        stmt->reset();
    } else {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
    }
    return CLRFetchResult(this, std::move(ids), request.fetchBatchSize);
}

QVariantList CLRManagedObjectContext::valuesForFetchRequest(const CLRFetchRequest &request, CLRTaskKey key)
{
    QVariantList values;
    const QString sql = fetchSql(request, QLatin1String(column(key).name), values);
    QVariantList result;
    if (SqliteStatement *stmt = m_db->statement(sql)) {
        stmt->bindAll(values);
        while (stmt->step() == SQLITE_ROW)
            result << stmt->value(0);
        stmt->reset();
    } else {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
    }
    return result;
}

int CLRManagedObjectContext::countForFetchRequest(const CLRFetchRequest &request)
{
    if (!root()->m_sqlInSync)
        root()->resynchronize();
    QString sql = QStringLiteral("SELECT count(*) FROM tasks");
    QVariantList values;
    request.predicate.appendWhereClause(sql, values);
    int count = m_db->scalar(sql, values).toInt();
    if (request.fetchLimit > 0)
        count = qMin(count, request.fetchLimit);
    return count;
}

bool CLRManagedObjectContext::prepareToWrite()
{
    CLRManagedObjectContext *top = root();
    if (!top->m_sqlInSync)
        return false;
    if (!m_db->inTransaction() && !m_db->exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
        top->m_sqlInSync = false;
        return false;
    }
    if (m_parentContext && !m_savepointOpen) {
        m_savepointOpen = m_db->exec(QStringLiteral("SAVEPOINT ") + m_savepoint);
        if (!m_savepointOpen) {
            top->m_sqlInSync = false;
            return false;
        }
    }
    return true;
}

bool CLRManagedObjectContext::writeChange(const CLRStoreChange &change)
{
    SqliteStatement *stmt = nullptr;
    switch (change.kind) {
    case CLRStoreChange::Kind::InsertTask: {
        static const QString sql = insertSql();
        stmt = m_db->statement(sql);
        if (!stmt)
            break;
        stmt->bind(1, change.id);
        for (int i = 0; i < CLRTaskStoredKeyCount; ++i)
            stmt->bind(i + 2, (*change.values)[static_cast<std::size_t>(i)]);
        break;
    }
    case CLRStoreChange::Kind::UpdateTask:
        stmt = m_db->statement(updateSql(change.key));
        if (stmt) {
            stmt->bind(1, change.newValue);
            stmt->bind(2, change.id);
        }
        break;
    case CLRStoreChange::Kind::DeleteTask:
        stmt = m_db->statement(QStringLiteral("DELETE FROM tasks WHERE id = ?"));
        if (stmt)
            stmt->bind(1, change.id);
        break;
    }
    const bool ok = stmt && stmt->step() == SQLITE_DONE;
    if (stmt)
        stmt->reset();
    if (!ok)
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
    return ok;
}

void CLRManagedObjectContext::record(const CLRStoreChange &change)
{
    m_pendingChanges.push_back(change);
    if (m_undoManager)
        m_undoManager->registerChange(change);
    if (prepareToWrite() && !writeChange(change))
        root()->m_sqlInSync = false;
}

bool CLRManagedObjectContext::resynchronize()
{
    // Back to the last commit, then the unsaved changes once more, in order.
    if (m_db->inTransaction())
        m_db->exec(QStringLiteral("ROLLBACK"));
    if (!m_db->exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    for (const CLRStoreChange &change : m_pendingChanges) {
        if (!writeChange(change)) {
            m_db->exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    m_sqlInSync = true;
    return true;
}

void CLRManagedObjectContext::noteChange(CLRTask *task, CLRTaskKey key, bool inserted, bool deleted)
{
    if (!m_batchOpen) {
        m_batchOpen = true;
        emit objectsWillChange();
        QTimer::singleShot(0, this, &CLRManagedObjectContext::processPendingChanges);
    }
    if (inserted)
        m_batch.inserted.insert(task);
    else if (deleted)
        m_batch.deleted.insert(task);
    else
        m_batch.updated[task].insert(key);
}

void CLRManagedObjectContext::processPendingChanges()
{
    if (!m_batchOpen)
        return;
    m_batchOpen = false;
    const CLRChangeSet batch = std::exchange(m_batch, CLRChangeSet());
    emit objectsDidChange(batch);
}

CLRTask *CLRManagedObjectContext::insertTask(qint64 id, const CLRTask::Values &values)
{
    CLRTask *task = registerTask(id, values);
    record({CLRStoreChange::Kind::InsertTask, id, CLRTaskKey::Title, {}, {},
            std::make_shared<const CLRTask::Values>(values)});
    noteChange(task, CLRTaskKey::Title, true, false);
    return task;
}

CLRTask *CLRManagedObjectContext::insertNewTask()
{
    return insertNewTask(CLRTask::Values());
}

CLRTask *CLRManagedObjectContext::insertNewTask(CLRTask::Values values)
{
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
    return insertTask(newObjectID(), values);
}

void CLRManagedObjectContext::notifyWillChange(CLRTask *task, CLRTaskKey key)
{
    emit taskWillChangeValue(task, key);
}

void CLRManagedObjectContext::notifyDidChange(CLRTask *task, CLRTaskKey key)
{
    noteChange(task, key, false, false);
    emit taskDidChangeValue(task, key);
}

void CLRManagedObjectContext::setTaskValue(CLRTask *task, CLRTaskKey key, const QVariant &value)
{
    const QVariant old = task->value(key);
    if (old == value && old.isNull() == value.isNull())
        return;
    const std::optional<CLRTaskKey> dependent = dependentKey(key);
    notifyWillChange(task, key);
    if (dependent)
        notifyWillChange(task, *dependent);
    task->setPrimitiveValue(key, value);
    record({CLRStoreChange::Kind::UpdateTask, task->objectID(), key, old, value, {}});
    notifyDidChange(task, key);
    if (dependent)
        notifyDidChange(task, *dependent);
}

void CLRManagedObjectContext::deleteSingle(CLRTask *task)
{
    record({CLRStoreChange::Kind::DeleteTask, task->objectID(), CLRTaskKey::Title, {}, {},
            std::make_shared<const CLRTask::Values>(task->values())});
    retire(task);
}

void CLRManagedObjectContext::retire(CLRTask *task)
{
    // Kept alive until the deletion has been announced and saved.
    task->m_deleted = true;
    noteChange(task, CLRTaskKey::Title, false, true);
    auto owned = m_tasks.find(task->objectID());
    m_deletedTasks.push_back(std::move(owned->second));
    m_tasks.erase(owned);
}

void CLRManagedObjectContext::deleteObject(CLRTask *task)
{
    if (!task || task->isDeleted())
        return;
    // Subtasks go with their parent, deepest first, so every step is a valid store.
    for (CLRTask *child : task->subtasks())
        deleteObject(child);
    for (CLRTask *copy : task->recurringChildren())
        copy->setRecurringParent(nullptr);
    deleteSingle(task);
}

void CLRManagedObjectContext::applyInverse(const CLRStoreChange &change)
{
    switch (change.kind) {
    case CLRStoreChange::Kind::InsertTask:
        if (CLRTask *task = existingTask(change.id))
            deleteSingle(task);
        break;
    case CLRStoreChange::Kind::DeleteTask:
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
    // transaction); bring loaded objects up to date and tell observers.
    for (const CLRStoreChange &change : changes) {
        m_pendingChanges.push_back(change);
        if (m_undoManager)
            m_undoManager->registerChange(change);
        CLRTask *task = registeredTask(change.id);
        switch (change.kind) {
        case CLRStoreChange::Kind::InsertTask:
            if (!task)
                task = registerTask(change.id, *change.values);
            noteChange(task, CLRTaskKey::Title, true, false);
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
    if (!m_batchOpen) {
        m_batchOpen = true;
        emit objectsWillChange();
    }
    QVector<qint64> loaded;
    loaded.reserve(static_cast<qsizetype>(m_tasks.size()));
    for (const auto &entry : m_tasks)
        loaded << entry.first;
    QSet<qint64> present;
    readRows(loaded, [this, &present](qint64 id, const CLRTask::Values &values) {
        present.insert(id);
        CLRTask *task = registeredTask(id);
        for (const CLRTaskColumn &c : CLRTaskColumns) {
            const QVariant &now = values[static_cast<std::size_t>(c.key)];
            const QVariant old = task->value(c.key);
            if (old != now || old.isNull() != now.isNull())
                setStoredValue(task, c.key, now);
        }
    });
    for (qint64 id : loaded) {
        if (!present.contains(id))
            retire(registeredTask(id));
    }
    processPendingChanges();
}

void CLRManagedObjectContext::reportSaveError(const QString &message, QString *error)
{
    nivraLog(QStringLiteral("Unresolved error %1, %2").arg(message, QStringLiteral("{}")));
    if (error)
        *error = message;
}

bool CLRManagedObjectContext::commit(QString *error)
{
    if (!m_persistent) {
        reportSaveError(QStringLiteral("The store could not be opened; nothing can be saved."), error);
        return false;
    }
    if (!m_sqlInSync && !resynchronize()) {
        reportSaveError(m_db->errorMessage(), error);
        return false;
    }
    if (!m_db->exec(QStringLiteral("COMMIT"))) {
        reportSaveError(m_db->errorMessage(), error);
        // SQLite may have rolled the transaction back; the next save replays it.
        if (!m_db->inTransaction())
            m_sqlInSync = false;
        return false;
    }
    return true;
}

bool CLRManagedObjectContext::save(QString *error)
{
    processPendingChanges();
    if (m_pendingChanges.empty())
        return true;
    if (m_parentContext) {
        if (m_savepointOpen && m_db->inTransaction())
            m_db->exec(QStringLiteral("RELEASE ") + m_savepoint);
        m_savepointOpen = false;
        m_parentContext->mergeFromChild(m_pendingChanges);
        m_pendingChanges.clear();
        m_deletedTasks.clear();
        return true;
    }
    if (!commit(error))
        return false;
    m_pendingChanges.clear();
    m_deletedTasks.clear();
    emit didSave();
    return true;
}
