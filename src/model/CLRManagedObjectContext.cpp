#include "model/CLRManagedObjectContext.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "model/CLRUndoManager.h"
#include "model/sqlite/SqliteDatabase.h"
#include "model/sqlite/SqliteDeferredIndexes.h"
#include "model/sqlite/SqliteTransaction.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// The page cache of a bulk write: room for the rows and indexes of a large store.
constexpr int bulkCacheKiB = 96 * 1024;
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

// Every stored attribute of one row, for bulk writes.
QString fullUpdateSql()
{
    QStringList assignments;
    for (const CLRTaskColumn &c : CLRTaskColumns)
        assignments << QLatin1String(c.name) + QLatin1String(" = ?");
    return QStringLiteral("UPDATE tasks SET %1 WHERE id = ?").arg(assignments.join(QLatin1String(", ")));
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

QVariant readValue(const SqliteStatement &stmt, int col, CLRValueKind kind)
{
    if (stmt.isNull(col))
        return {};
    switch (kind) {
    case CLRValueKind::Text:
        return stmt.text(col);
    case CLRValueKind::Date:
        return QDateTime::fromMSecsSinceEpoch(stmt.int64(col), Qt::UTC);
    case CLRValueKind::Integer:
        return static_cast<int>(stmt.int64(col));
    case CLRValueKind::Real:
        return stmt.real(col);
    case CLRValueKind::Boolean:
        return stmt.int64(col) != 0;
    case CLRValueKind::TaskReference:
        return stmt.int64(col);
    }
    return {};
}

// The row's stored attributes, read after its id from column 1 on in column order.
void readValues(const SqliteStatement &stmt, CLRTask::Values &values)
{
    for (int i = 0; i < CLRTaskStoredKeyCount; ++i)
        values[static_cast<std::size_t>(i)] =
            readValue(stmt, i + 1, CLRTaskColumns[static_cast<std::size_t>(i)].kind);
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
    : QObject(parent), m_db(db), m_persistent(persistent), m_overlay(db)
{
    m_saveRetry.setSingleShot(true);
    connect(&m_saveRetry, &QTimer::timeout, this, [this] { save(); });
}

CLRManagedObjectContext::CLRManagedObjectContext(CLRManagedObjectContext *parentContext)
    : m_db(parentContext->m_db), m_persistent(parentContext->m_persistent), m_parentContext(parentContext),
      m_savepoint(QStringLiteral("child_%1").arg(++childSavepointCounter)), m_overlay(parentContext->m_db)
{
}

CLRManagedObjectContext::~CLRManagedObjectContext()
{
    // A child dropped without saving takes its changes with it.
    if (m_savepointOpen && m_db->inTransaction()) {
        forgetCounts();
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
    m_tasks[id] = std::move(task);
    return raw;
}

template <typename Found> void CLRManagedObjectContext::readRows(const QVector<qint64> &ids, Found found)
{
    static const QString sql =
        selectSql(QStringLiteral("id IN (?%1)").arg(QStringLiteral(", ?").repeated(materializeChunk - 1)));
    for (qsizetype start = 0; start < ids.size(); start += materializeChunk) {
        SqliteStatementLease stmt = m_db->statement(sql);
        if (!stmt)
            return;
        for (int i = 0; i < materializeChunk; ++i) {
            const qsizetype at = start + i;
            stmt->bind(i + 1, at < ids.size() ? QVariant(ids.at(at)) : QVariant());
        }
        while (stmt->step() == SQLITE_ROW)
            found(stmt->int64(0), *stmt);
    }
}

void CLRManagedObjectContext::materialize(const QVector<qint64> &ids)
{
    QVector<qint64> missing;
    for (qint64 id : ids) {
        if (!registeredTask(id))
            missing << id;
    }
    readRows(missing, [this](qint64 id, const SqliteStatement &row) {
        if (!registeredTask(id))
            readValues(row, registerTask(id)->m_values);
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
    QString sql = QStringLiteral("SELECT %1 FROM tasks").arg(what);
    if (request.scansTable)
        sql += QLatin1String(" NOT INDEXED");
    request.predicate.appendWhereClause(sql, values);
    const char *joiner = " ORDER BY ";
    for (const CLRSortDescriptor &sort : request.sortDescriptors) {
        sql += QLatin1String(joiner) + QLatin1String(column(sort.key).name) +
               QLatin1String(sort.ascending ? " ASC" : " DESC");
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
    if (SqliteStatementLease stmt = m_db->statement(sql)) {
        stmt->bindAll(values);
        while (stmt->step() == SQLITE_ROW)
            ids << stmt->int64(0);
    } else {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
    }
    return CLRFetchResult(this, std::move(ids), request.fetchBatchSize);
}

CLRFetchResult CLRManagedObjectContext::executeFetchRequest(const CLRFetchRequest &request, CLRTaskKey key,
                                                            QVariantList &keyValues)
{
    QVariantList values;
    const QString sql = fetchSql(request, QStringLiteral("id, ") + QLatin1String(column(key).name), values);
    QVector<qint64> ids;
    keyValues.clear();
    if (SqliteStatementLease stmt = m_db->statement(sql)) {
        stmt->bindAll(values);
        while (stmt->step() == SQLITE_ROW) {
            ids << stmt->int64(0);
            keyValues << stmt->value(1);
        }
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
    if (SqliteStatementLease stmt = m_db->statement(sql)) {
        stmt->bindAll(values);
        while (stmt->step() == SQLITE_ROW)
            result << stmt->value(0);
    } else {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
    }
    return result;
}

void CLRManagedObjectContext::forEachRecord(const CLRFetchRequest &request,
                                            const std::vector<CLRTaskKey> &keys,
                                            const std::function<void(const CLRTaskRecord &record)> &found)
{
    QStringList names{QStringLiteral("id")};
    for (CLRTaskKey key : keys)
        names << QLatin1String(column(key).name);
    QVariantList values;
    const QString sql = fetchSql(request, names.join(QLatin1String(", ")), values);
    SqliteStatementLease stmt = m_db->statement(sql);
    if (!stmt) {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
        return;
    }
    stmt->bindAll(values);
    CLRTaskRecord record(0);
    while (stmt->step() == SQLITE_ROW) {
        record.m_id = stmt->int64(0);
        for (std::size_t i = 0; i < keys.size(); ++i)
            record.m_values[static_cast<std::size_t>(keys[i])] =
                readValue(*stmt, static_cast<int>(i) + 1, column(keys[i]).kind);
        found(record);
    }
}

void CLRManagedObjectContext::readConsistently(const std::function<void()> &reads)
{
    std::optional<SqliteTransaction> snapshot;
    if (!m_db->inTransaction())
        snapshot.emplace(*m_db, SqliteTransaction::Kind::Read);
    reads();
}

int CLRManagedObjectContext::countForFetchRequest(const CLRFetchRequest &request)
{
    QString sql = QStringLiteral("SELECT count(*) FROM tasks");
    QVariantList values;
    request.predicate.appendWhereClause(sql, values);
    // Another connection's commit moves the data version; our own writes clear the cache.
    const qint64 dataVersion = m_db->scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
    CLRCountCache &counts = root()->m_counts;
    int count = 0;
    if (const std::optional<int> known = counts.find(sql, values, dataVersion)) {
        count = *known;
    } else {
        count = m_db->scalar(sql, values).toInt();
        counts.insert(sql, values, request.predicate, dataVersion, count);
    }
    if (request.fetchLimit > 0)
        count = qMin(count, request.fetchLimit);
    return count;
}

bool CLRManagedObjectContext::fetchRequestMatches(const CLRFetchRequest &request, qint64 id)
{
    QString sql = QStringLiteral("SELECT 1 FROM tasks");
    QVariantList values;
    const qsizetype unconditional = sql.size();
    request.predicate.appendWhereClause(sql, values);
    sql += sql.size() == unconditional ? QStringLiteral(" WHERE id = ?") : QStringLiteral(" AND id = ?");
    values << id;
    return m_db->scalar(sql, values).isValid();
}

bool CLRManagedObjectContext::prepareToWrite()
{
    if (!root()->m_sqlInSync)
        return false;
    if (!m_db->inTransaction() && !m_db->exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
        return false;
    }
    if (m_parentContext && !m_savepointOpen)
        m_savepointOpen = m_db->exec(QStringLiteral("SAVEPOINT ") + m_savepoint);
    return !m_parentContext || m_savepointOpen;
}

void CLRManagedObjectContext::fallBehind()
{
    // The store refused a write (another process holds it, the disk is full): what
    // was written through goes with the rollback, and the overlay shows every
    // pending change to our own fetches until a save replays them.
    if (!m_sqlInSync)
        return;
    m_sqlInSync = false;
    if (m_db->inTransaction())
        m_db->exec(QStringLiteral("ROLLBACK"));
    forgetCounts();
    m_overlay.activate();
    for (const CLRStoreChange &change : m_pendingChanges)
        overlay(change);
}

void CLRManagedObjectContext::overlay(const CLRStoreChange &change)
{
    forgetCounts();
    const CLRTask *task = registeredTask(change.id);
    root()->m_overlay.put(change.id, task && !task->isDeleted() ? &task->values() : nullptr);
}

bool CLRManagedObjectContext::writeChange(const CLRStoreChange &change)
{
    SqliteStatementLease stmt;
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
    if (!ok)
        nivraLog(QStringLiteral("Error: %1").arg(m_db->errorMessage()));
    return ok;
}

void CLRManagedObjectContext::record(const CLRStoreChange &change)
{
    m_pendingChanges.push_back(change);
    if (m_undoManager)
        m_undoManager->registerChange(change);
    if (prepareToWrite() && writeChange(change)) {
        countWritten(change);
        return;
    }
    CLRManagedObjectContext *top = root();
    if (top->m_sqlInSync) {
        // Refused just now (not merely behind already): the commit need not wait for the store again.
        top->m_lastSaveError = m_db->errorMessage();
        top->m_writeRefusedInAction = true;
    }
    top->fallBehind();
    overlay(change);
}

void CLRManagedObjectContext::countWritten(const CLRStoreChange &change)
{
    CLRCountCache &counts = root()->m_counts;
    if (counts.isEmpty())
        return;
    switch (change.kind) {
    case CLRStoreChange::Kind::InsertTask:
        counts.applyWrite(nullptr, change.values.get());
        return;
    case CLRStoreChange::Kind::DeleteTask:
        counts.applyWrite(change.values.get(), nullptr);
        return;
    case CLRStoreChange::Kind::UpdateTask:
        break;
    }
    const CLRTask *task = registeredTask(change.id);
    if (!task) {
        forgetCounts();
        return;
    }
    // The task holds the new value already.
    CLRTask::Values before = task->values();
    before[static_cast<std::size_t>(change.key)] = change.oldValue;
    counts.applyWrite(&before, &task->values());
}

bool CLRManagedObjectContext::resynchronize()
{
    // The unsaved changes once more, in order, in one transaction that also drops
    // the overlay: a failure rolls both back and leaves things as they were.
    forgetCounts();
    if (m_db->inTransaction())
        m_db->exec(QStringLiteral("ROLLBACK"));
    if (!m_db->exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    bool written = m_overlay.dropInTransaction();
    for (auto change = m_pendingChanges.begin(); written && change != m_pendingChanges.end(); ++change)
        written = writeChange(*change);
    if (!written) {
        m_db->exec(QStringLiteral("ROLLBACK"));
        m_db->clearStatementCache(); // the overlay's view is back
        return false;
    }
    m_overlay.markDropped();
    m_sqlInSync = true;
    return true;
}

void CLRManagedObjectContext::openAction()
{
    if (m_actionOpen)
        return;
    m_actionOpen = true;
    if (m_drainPosted)
        return;
    m_drainPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_drainPosted = false;
            drain();
        },
        Qt::QueuedConnection);
}

void CLRManagedObjectContext::enqueue(std::function<void()> step)
{
    CLRManagedObjectContext *top = root();
    top->m_queue.push_back(std::move(step));
    top->openAction();
}

void CLRManagedObjectContext::drain()
{
    CLRManagedObjectContext *top = root();
    if (top != this) {
        top->drain();
        return;
    }
    // A step that drains runs inside this loop already.
    if (m_draining)
        return;
    m_draining = true;
    while (!m_queue.empty()) {
        std::function<void()> step = std::move(m_queue.front());
        m_queue.pop_front();
        step();
    }
    m_draining = false;
    endAction();
}

void CLRManagedObjectContext::endAction()
{
    if (!m_actionOpen)
        return;
    m_actionOpen = false;
    if (m_undoManager)
        m_undoManager->endAction();
    save();
    m_writeRefusedInAction = false;
}

void CLRManagedObjectContext::noteChange(CLRTask *task, CLRTaskKey key, bool inserted, bool deleted)
{
    if (!m_batchOpen) {
        m_batchOpen = true;
        emit objectsWillChange();
        if (m_parentContext)
            QTimer::singleShot(0, this, &CLRManagedObjectContext::processPendingChanges);
    }
    if (!m_parentContext)
        openAction();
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
    record({CLRStoreChange::Kind::InsertTask,
            id,
            CLRTaskKey::Title,
            {},
            {},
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
    return insertTask(newObjectID(), withNewTaskDefaults(std::move(values)));
}

CLRTask::Values CLRManagedObjectContext::withNewTaskDefaults(CLRTask::Values values)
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
    return values;
}

bool CLRManagedObjectContext::writeInBulk(const std::function<void(const BulkPut &put)> &write,
                                          QString *error)
{
    const auto refused = [this, error](const QString &message) {
        nivraLog(QStringLiteral("Error: %1").arg(message));
        if (error)
            *error = message;
        return false;
    };
    if (m_parentContext)
        return refused(QStringLiteral("A bulk write needs the main context."));
    if (hasChanges() && !save(error))
        return false;
    if (!m_persistent)
        return refused(QStringLiteral("The store could not be opened; nothing can be saved."));
    // References are checked once the rows are in, so rows may go in by id and a
    // child before its parent: into an empty table by one pass over it before the
    // commit (its indexes are rebuilt then, and SQLite's own checks would have
    // none to use), into a filled one by SQLite's deferred checks, which cost a
    // few index probes per row rather than a pass over the whole table. The
    // switch only takes effect outside a transaction.
    const bool intoEmpty = m_db->scalar(QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM tasks)")).toBool();
    if (intoEmpty)
        m_db->exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    if (!m_db->exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_db->exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        return refused(m_db->errorMessage());
    }
    if (!intoEmpty)
        m_db->exec(QStringLiteral("PRAGMA defer_foreign_keys = ON"));
    // Whatever stops the write before its commit (a throw included) leaves the
    // store as it was. Meanwhile the page cache holds the whole write: a small
    // one spills index pages to the log and reads them back mid-transaction.
    struct Scope
    {
        SqliteDatabase *db;
        QVariant cacheSize;
        ~Scope()
        {
            if (db->inTransaction())
                db->exec(QStringLiteral("ROLLBACK"));
            db->exec(QStringLiteral("PRAGMA cache_size = %1").arg(cacheSize.toLongLong()));
            db->exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        }
    } scope{m_db, m_db->scalar(QStringLiteral("PRAGMA cache_size"))};
    m_db->exec(QStringLiteral("PRAGMA cache_size = -%1").arg(bulkCacheKiB));
    std::optional<SqliteDeferredIndexes> indexes;
    if (intoEmpty && !indexes.emplace(*m_db, QStringLiteral("tasks")).isReady())
        return refused(m_db->errorMessage());
    static const QString insert = insertSql();
    static const QString update = fullUpdateSql();
    QString failure;
    const BulkPut put = [&](qint64 id, bool isStored, const CLRTask::Values &values) {
        if (!failure.isEmpty())
            return;
        SqliteStatementLease stmt = m_db->statement(isStored ? update : insert);
        if (stmt) {
            // An insert names the row first, an update last.
            const int first = isStored ? 1 : 2;
            for (int i = 0; i < CLRTaskStoredKeyCount; ++i)
                stmt->bind(first + i, values[static_cast<std::size_t>(i)]);
            stmt->bind(isStored ? CLRTaskStoredKeyCount + 1 : 1, id);
        }
        if (!stmt || stmt->step() != SQLITE_DONE)
            failure = m_db->errorMessage();
    };
    write(put);
    forgetCounts();
    if (failure.isEmpty() && indexes && !indexes->rebuild())
        failure = m_db->errorMessage();
    if (failure.isEmpty() && intoEmpty &&
        m_db->scalar(QStringLiteral("SELECT 1 FROM pragma_foreign_key_check('tasks')")).isValid())
        failure = QStringLiteral("A task names a parent or habit that is not in the store.");
    if (!failure.isEmpty() || !m_db->commit())
        return refused(failure.isEmpty() ? m_db->errorMessage() : failure);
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
    std::sort(order.begin(), order.end(), [&ids](std::size_t a, std::size_t b) { return ids[a] < ids[b]; });
    return order;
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
    noteChange(task, CLRTaskKey::Title, false, true);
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
    // transaction, or the overlay holds them); bring loaded objects up to date and tell observers.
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
    forgetCounts();
    if (!m_batchOpen) {
        m_batchOpen = true;
        emit objectsWillChange();
    }
    QVector<qint64> loaded;
    loaded.reserve(static_cast<qsizetype>(m_tasks.size()));
    for (const auto &entry : m_tasks)
        loaded << entry.first;
    // Every row is read before anything is announced: an observer that loads a
    // task while the rows are being read would disturb the read.
    QHash<qint64, CLRTask::Values> rows;
    readRows(loaded, [&rows](qint64 id, const SqliteStatement &row) { readValues(row, rows[id]); });
    for (qint64 id : loaded) {
        CLRTask *task = registeredTask(id);
        if (!task)
            continue;
        const auto row = rows.constFind(id);
        if (row == rows.constEnd()) {
            retire(task);
            continue;
        }
        for (const CLRTaskColumn &c : CLRTaskColumns) {
            const QVariant &now = (*row)[static_cast<std::size_t>(c.key)];
            const QVariant old = task->value(c.key);
            if (old != now || old.isNull() != now.isNull())
                setStoredValue(task, c.key, now);
        }
    }
    processPendingChanges();
}

void CLRManagedObjectContext::reportSaveError(const QString &message, QString *error)
{
    // Once per failure, not at every retry; the window says so as long as it lasts.
    if (!m_unsaved)
        nivraLog(QStringLiteral("Unresolved error %1, %2").arg(message, QStringLiteral("{}")));
    setUnsaved(true, message);
    if (m_saveRetry.interval() > 0)
        m_saveRetry.start();
    if (error)
        *error = message;
}

void CLRManagedObjectContext::setUnsaved(bool unsaved, const QString &message)
{
    if (unsaved == m_unsaved)
        return;
    m_unsaved = unsaved;
    emit unsavedChangesChanged(unsaved, message);
}

bool CLRManagedObjectContext::commit(QString *error)
{
    if (!m_persistent) {
        reportSaveError(QStringLiteral("The store could not be opened; nothing can be saved."), error);
        return false;
    }
    if (!m_sqlInSync && (m_writeRefusedInAction || !resynchronize())) {
        if (!m_writeRefusedInAction) {
            m_lastSaveError = m_db->errorMessage();
        }
        reportSaveError(m_lastSaveError, error);
        return false;
    }
    if (!m_db->commit()) {
        m_lastSaveError = m_db->errorMessage();
        const QString message = m_lastSaveError;
        // Never left open: the changes wait in the overlay for the next try.
        fallBehind();
        reportSaveError(message, error);
        return false;
    }
    m_saveRetry.stop();
    setUnsaved(false, {});
    return true;
}

bool CLRManagedObjectContext::save(QString *error)
{
    processPendingChanges();
    if (m_pendingChanges.empty())
        return true;
    if (m_parentContext) {
        if (root()->m_sqlInSync) {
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
                overlay(change);
        }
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
