/*
 * Runs one sync step as up to three rounds, each listing the collection from the stored token,
 * fetching items whose etag differs from the bookkeeping and planning every touched UID against
 * its base copy. A plan holds the task both sides should end with (none meaning deleted) and
 * whether it must be written here, there or both. keepParentsSound repairs parents that point at
 * deleted tasks or form cycles, applyHere deletes and imports in one save and records agreed
 * bases, then writeThere puts or removes items, each conditional on its etag. The token, attached
 * flag and cleared changes are stored only after a round with no lost race.
 */
#include "sync/CLRSyncEngine.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "ical/CLRICalError.h"
#include "ical/CLRICalIdentity.h"
#include "ical/CLRICalImport.h"
#include "ical/CLRVTodoMapping.h"
#include "ical/CLRVTodoReader.h"
#include "ical/CLRVTodoWriter.h"
#include "ical/CLRVdirFolder.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRSiblingPosition.h"
#include "model/CLRTask.h"
#include "sync/CLRCloudError.h"
#include "sync/CLRSyncBookkeeping.h"
#include "sync/CLRSyncMerge.h"

#include <algorithm>

namespace {

const QString tokenKey = QStringLiteral("token");
// Set once a step went through: from then on a missing collection is an error.
const QString attachedKey = QStringLiteral("attached");
// The collection the bookkeeping belongs to; another one starts afresh.
const QString collectionKey = QStringLiteral("collection");
// Written as an ISO date with milliseconds at the end of each step that went through, and read
// back by lastSync.
const QString lastSyncKey = QStringLiteral("lastSync");
// Rounds of one step: a lost race costs one more round; a server that keeps
// changing under us is left to the next step.
constexpr int maximumRounds = 3;

// Looks the task up by its UID column; callers treat a null result as the task not being in the
// store.
CLRTask *taskFor(const QString &uid, CLRManagedObjectContext *context)
{
    return CLRTask::taskWithValue(CLRTaskKey::UniqueIdentifier, uid, context);
}

// Exactly one to-do is required: zero or several give nullopt, while parse errors propagate as
// CLRICalError, which callers catch.
std::optional<CLRVTodo> readOne(const QByteArray &data, QStringList *warnings = nullptr)
{
    std::vector<CLRVTodo> items = CLRVTodoReader::read(data, warnings);
    if (items.size() != 1)
        return std::nullopt;
    return std::move(items.front());
}

// Children follow the positions the items say, a foreign position by its
// sort order among the others' own; renumbered only when the order changed.
void reorderChildren(CLRTask *parent, const QHash<CLRTask *, double> &foreign,
                     CLRManagedObjectContext *context)
{
    const QList<CLRTask *> children = CLRTask::subtasks(parent, context);
    QList<CLRTask *> ordered = children;
    // Tasks with a foreign position sort by the other client's sort order and the rest by their
    // current visible order. E.g. children A(0), B(1) and C with foreign order 0.5 sort A, C, B
    // and are renumbered 0, 1, 2.
    const auto key = [&](CLRTask *task) { return foreign.value(task, task->visibleOrder()); };
    std::stable_sort(ordered.begin(), ordered.end(), [&](CLRTask *a, CLRTask *b) { return key(a) < key(b); });
    // An unchanged order returns before any setVisibleOrder call, so the children are not
    // modified.
    if (ordered == children)
        return;
    for (int i = 0; i < ordered.size(); ++i)
        ordered[i]->setVisibleOrder(i);
}

} // namespace

// Dereferences the store's database, so the store must have one; the static helpers below check
// for it instead.
CLRSyncEngine::CLRSyncEngine(CLRCoreDataController &store, CLRCloudFileSystem &cloud)
    : m_store(store), m_cloud(cloud), m_books(std::make_unique<CLRSyncBookkeeping>(*store.database()))
{
}

CLRSyncEngine::~CLRSyncEngine() = default;

// Works without building an engine and fails instead of dereferencing when the store has no
// database.
bool CLRSyncEngine::forget(CLRCoreDataController &store)
{
    return store.database() && CLRSyncBookkeeping(*store.database()).forget();
}

QDateTime CLRSyncEngine::lastSync(CLRCoreDataController &store)
{
    if (!store.database())
        return {};
    // An absent or unparsable value gives an invalid QDateTime, which callers read as no step yet.
    return QDateTime::fromString(CLRSyncBookkeeping(*store.database()).value(lastSyncKey), Qt::ISODateWithMs);
}

CLRSyncEngine::Summary CLRSyncEngine::step(const Progress &progress)
{
    const QString collection = m_cloud.description();
    // A different collection description wipes all bookkeeping before the new one is recorded, so
    // no base, token or item name from another collection is merged against; if either fails, the
    // step stops before touching anything.
    if (m_books->value(collectionKey) != collection &&
        !(m_books->forget() && m_books->setValue(collectionKey, collection)))
        throw CLRCloudError(CLRCloudError::Kind::Transient,
                            tr("Could not prepare the store %1 for sync.").arg(m_store.storeURL()));
    // Tracking is started on each step, which also turns it back on after a forget above, since
    // forget stops noting changes.
    if (!m_books->startTracking())
        throw CLRCloudError(CLRCloudError::Kind::Transient,
                            tr("Could not prepare the store %1 for sync.").arg(m_store.storeURL()));
    Summary summary;
    try {
        // The flag tells the back end whether this is a first attach: no step has gone through
        // since the bookkeeping was last forgotten.
        m_cloud.prepare(m_books->value(attachedKey).isEmpty());
        // round returns true on a lost race; at most maximumRounds run, and a race lost on the
        // last one still ends the step normally, leaving the token and noted changes as they were
        // for the next step.
        for (int round = 1; this->round(summary, progress) && round < maximumRounds; ++round)
            nivraLog(QStringLiteral("Sync: another device wrote meanwhile; merging again"));
    } catch (const CLRCloudError &error) {
        // What the lost collection held is no base to merge against: the next
        // step attaches afresh and unites both sides, deleting nothing.
        if (error.kind() == CLRCloudError::Kind::CollectionGone)
            m_books->forget();
        throw;
    }
    // Reached only when nothing was thrown, so lastSync reports the last step that completed.
    m_books->setValue(lastSyncKey, Clock::now().toString(Qt::ISODateWithMs));
    if (progress)
        progress(1.0);
    return summary;
}

bool CLRSyncEngine::round(Summary &summary, const Progress &progress)
{
    const QString token = m_books->value(tokenKey);
    CLRCloudListing listing;
    try {
        listing = m_cloud.list(token);
    } catch (const CLRCloudError &error) {
        // A rejected token falls back once to a full listing; an empty token already asked for
        // everything, so its rejection is passed on.
        if (error.kind() != CLRCloudError::Kind::TokenRejected || token.isEmpty())
            throw;
        nivraLog(QStringLiteral("Sync: the collection no longer knows our sync token; listing everything"));
        listing = m_cloud.list(QString());
    }
    const QHash<QString, CLRSyncBookkeeping::Item> known = m_books->items();
    // Reverse map from collection name to UID, so the names in the listing can be matched to known
    // tasks.
    QHash<QString, QString> uidByName;
    for (auto it = known.begin(); it != known.end(); ++it)
        uidByName.insert(it->name, it.key());
    if (progress)
        progress(0.1);

    const QHash<QString, Remote> remote = fetchChanged(listing, uidByName, summary);
    QSet<QString> goneNames(listing.removed.begin(), listing.removed.end());
    // A complete listing names every item, so a known name missing from it is treated as removed
    // even without a removal notice.
    if (listing.complete) {
        for (const CLRSyncBookkeeping::Item &item : known) {
            if (!listing.changed.contains(item.name))
                goneNames.insert(item.name);
        }
    }
    QSet<QString> remoteGone;
    for (const QString &name : goneNames) {
        const QString uid = uidByName.value(name);
        // A name counts as gone only when it maps to a known UID that did not arrive in this
        // listing under another name, so an item that moved is not deleted.
        if (!uid.isEmpty() && !remote.contains(uid))
            remoteGone.insert(uid);
    }
    if (progress)
        progress(0.4);

    // The mark is taken before planning: clearChanges(mark) later clears only changes noted up to
    // here, so an edit made while the round runs stays for the next step.
    qint64 mark = 0;
    QSet<QString> uids;
    for (const QString &uid : m_books->changedSince(&mark))
        uids.insert(uid);
    // Never-synced tasks join even without a noted change, such as tasks that existed before
    // tracking started or after a forget.
    for (const QString &uid : m_books->unsyncedTasks())
        uids.insert(uid);
    for (auto it = remote.begin(); it != remote.end(); ++it)
        uids.insert(it.key());
    uids.unite(remoteGone);

    // Plans are repaired and applied here before anything is sent, so writeThere serializes the
    // store's saved state, including parents and positions set by the import.
    std::vector<Plan> plans = plan(uids, remote, remoteGone);
    keepParentsSound(plans);
    applyHere(plans, summary);
    if (progress)
        progress(0.5);
    // A lost race returns before the token is saved or changes are cleared, so the next round
    // lists from the old token and plans those tasks again.
    if (writeThere(plans, summary, progress))
        return true;
    if (!m_books->setValue(tokenKey, listing.token) || !m_books->setValue(attachedKey, QStringLiteral("1")) ||
        !m_books->clearChanges(mark))
        throw CLRCloudError(CLRCloudError::Kind::Transient,
                            tr("Could not note the sync in the store %1.").arg(m_store.storeURL()));
    return false;
}

QHash<QString, CLRSyncEngine::Remote> CLRSyncEngine::fetchChanged(const CLRCloudListing &listing,
                                                                  const QHash<QString, QString> &uidByName,
                                                                  Summary &summary)
{
    const QHash<QString, CLRSyncBookkeeping::Item> known = m_books->items();
    QStringList names;
    for (auto it = listing.changed.begin(); it != listing.changed.end(); ++it) {
        const auto item = known.constFind(uidByName.value(it.key()));
        // Fetched when the name is unknown, its etag changed, or the listing gives no etag, since
        // an empty etag cannot prove the item unchanged.
        if (item == known.end() || it.value().isEmpty() || item->etag != it.value())
            names << it.key();
    }
    QHash<QString, Remote> remote;
    if (names.isEmpty())
        return remote;
    for (CLRCloudItem &fetched : m_cloud.fetch(names)) {
        std::optional<CLRVTodo> item;
        QString fault = QStringLiteral("it holds no single task"); // for the log only
        QStringList warnings;
        try {
            item = readOne(fetched.data, &warnings);
        } catch (const CLRICalError &error) {
            fault = error.message();
        }
        // Said once, when the item arrives; its base copy reads the same later.
        for (const QString &warning : std::as_const(warnings))
            nivraLog(QStringLiteral("Sync: the item %1: %2").arg(fetched.name, warning));
        // An unusable UID or one already fetched in this batch skips the item and counts it; the
        // first item with a given UID wins.
        if (item && !CLRICalIdentity::isUsable(item->uniqueIdentifier())) {
            fault = QStringLiteral("its UID cannot be kept");
            item.reset();
        }
        if (item && remote.contains(item->uniqueIdentifier())) {
            fault = QStringLiteral("another item has its UID");
            item.reset();
        }
        if (!item) {
            nivraLog(QStringLiteral("Sync: skipped the item %1: %2").arg(fetched.name, fault));
            ++summary.skipped;
            continue;
        }
        // Another client's position stands for itself: Nivra's own left behind is stale.
        if (CLRSyncMerge::hasForeignPosition(*item))
            item->value(CLRTaskKey::VisibleOrder) = QVariant();
        const QString uid = item->uniqueIdentifier();
        // The raw bytes are kept to become the base text once both sides agree on them.
        remote.insert(uid, {fetched.name, fetched.etag, fetched.data, std::move(*item)});
    }
    return remote;
}

std::vector<CLRSyncEngine::Plan> CLRSyncEngine::plan(const QSet<QString> &uids,
                                                     const QHash<QString, Remote> &remote,
                                                     const QSet<QString> &remoteGone)
{
    CLRManagedObjectContext *context = m_store.managedObjectContext();
    const QHash<QString, CLRSyncBookkeeping::Item> known = m_books->items();
    std::vector<Plan> plans;
    for (const QString &uid : uids) {
        const auto item = known.constFind(uid);
        std::optional<CLRVTodo> base;
        if (item != known.end()) {
            try {
                base = readOne(item->base);
            } catch (const CLRICalError &) {
                // A base that no longer reads merges as the first attach does.
            }
        }
        const CLRTask *task = taskFor(uid, context);
        const std::optional<CLRVTodo> local =
            task ? std::optional<CLRVTodo>(CLRVTodoMapping::fromTask(task)) : std::nullopt;
        // A task whose base is missing or unreadable counts as changed, so on first attach every
        // local task is merged or sent; a task deleted here never counts as changed.
        const bool localChanged = local && (!base || !CLRSyncMerge::sameContent(*local, *base));
        const auto there = remote.constFind(uid);

        Plan plan;
        plan.uid = uid;
        // Known items keep their name and etag; new ones get a name from the UID and an empty
        // ifMatch, which creates the item there.
        plan.name = item != known.end() ? item->name : CLRVdirFolder::fileNameFor(uid);
        plan.ifMatch = item != known.end() ? item->etag : QByteArray();
        if (there != remote.end()) {
            plan.remote = &*there;
            plan.name = there->name;
            plan.ifMatch = there->etag;
            if (!local || !localChanged) {
                // Unchanged here, or deleted here while changed there: the edit wins.
                plan.result = there->item;
                plan.writeHere = true;
            } else {
                plan.result = CLRSyncMerge::merge(base ? &*base : nullptr, *local, there->item);
                // Each side is written only when the merged result differs from what it already
                // holds.
                plan.writeHere = !CLRSyncMerge::sameContent(*plan.result, *local);
                plan.writeThere = !CLRSyncMerge::sameContent(*plan.result, there->item);
            }
        } else if (remoteGone.contains(uid)) {
            if (localChanged) {
                // Changed here, deleted there: the edit comes back as a new item.
                plan.result = local;
                plan.writeThere = true;
                // Without an etag the put creates the item anew instead of updating the removed
                // one.
                plan.ifMatch.clear();
            }
            // Unchanged here, the deletion is taken here when a local task exists; if neither side
            // has the task, the plan only drops its bookkeeping in applyHere.
            plan.writeHere = local && !localChanged;
        } else if (!local && item != known.end()) {
            // The plan has no result, so writeThere removes the item by its known etag.
            plan.writeThere = true; // deleted here
        } else if (localChanged) {
            plan.result = local;
            plan.writeThere = true;
        } else {
            // Nothing changed on either side: no plan, and the bookkeeping stays as it is.
            continue;
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

void CLRSyncEngine::keepParentsSound(std::vector<Plan> &plans)
{
    CLRManagedObjectContext *context = m_store.managedObjectContext();
    QHash<QString, Plan *> byUid;
    QSet<QString> deleted;
    for (Plan &plan : plans) {
        byUid.insert(plan.uid, &plan);
        if (!plan.result)
            deleted.insert(plan.uid);
    }
    const auto parentOf = [&](const QString &uid) -> QString {
        // Prefers the planned parent and falls back to the store's current one, so chains are
        // checked as they will be after the step.
        if (const Plan *plan = byUid.value(uid, nullptr); plan && plan->result)
            return plan->result->parentIdentifier;
        const CLRTask *task = taskFor(uid, context);
        const CLRTask *parent = task ? task->parent() : nullptr;
        return parent ? parent->uniqueIdentifier() : QString();
    };
    // Tasks whose parents are known to lead to the root: a walk up ends at the
    // first of them, so a long chain costs its length, not its length squared.
    QSet<QString> reachesRoot;
    for (Plan &plan : plans) {
        if (!plan.result)
            continue;
        QString &parent = plan.result->parentIdentifier;
        // A task kept while its parent goes is not taken along: it moves to the root.
        if (deleted.contains(parent)) {
            parent.clear();
            plan.writeHere = plan.writeThere = true;
            continue;
        }
        QSet<QString> path{plan.uid};
        bool cycle = false;
        // E.g. plans A under B and B under A: A's walk reaches B, whose planned parent A is
        // already in the path, so A keeps its stored parent; B's walk then follows A's repaired
        // parent.
        for (QString up = parent; !up.isEmpty() && !reachesRoot.contains(up); up = parentOf(up)) {
            if (path.contains(up)) {
                // A parent that would make a cycle is refused; this store's stays.
                const CLRTask *task = taskFor(plan.uid, context);
                const CLRTask *own = task ? task->parent() : nullptr;
                nivraLog(QStringLiteral("Sync: kept the parent of %1 (the merged one made a cycle)")
                             .arg(plan.uid));
                // Falls back to the root when the store has no parent, or names the task itself as
                // its parent.
                parent = own && own->uniqueIdentifier() != plan.uid ? own->uniqueIdentifier() : QString();
                plan.writeHere = plan.writeThere = true;
                cycle = true;
                break;
            }
            path.insert(up);
        }
        if (!cycle)
            reachesRoot.unite(path);
    }
}

void CLRSyncEngine::applyHere(std::vector<Plan> &plans, Summary &summary)
{
    CLRManagedObjectContext *context = m_store.managedObjectContext();
    QSet<QString> doomed;
    std::vector<CLRVTodo> items;
    for (const Plan &plan : plans) {
        if (!plan.writeHere)
            continue;
        if (plan.result)
            items.push_back(*plan.result);
        else
            doomed.insert(plan.uid);
    }
    for (const QString &uid : doomed) {
        CLRTask *task = taskFor(uid, context);
        if (!task)
            continue;
        for (CLRTask *child : task->subtasks()) {
            // Children not deleted themselves move to the end of the root list, the same rule
            // keepParentsSound applies to merged parents.
            if (!doomed.contains(child->uniqueIdentifier())) {
                child->setParent(nullptr);
                child->setVisibleOrder(CLRSiblingPosition::afterLast(nullptr, context));
            }
        }
        CLRTask *parent = task->parent();
        context->deleteObject(task);
        // The surviving parent's subtask count is refreshed; a parent also being deleted is
        // skipped.
        if (parent && !doomed.contains(parent->uniqueIdentifier()))
            parent->refreshSubtasksCount();
        ++summary.removedHere;
    }
    try {
        const CLRICalImport::Result result = CLRICalImport::apply(items, context);
        summary.received += static_cast<int>(result.created + result.updated);
    } catch (const CLRICalError &error) {
        // Import failures end the step as Refused, before the store is saved.
        throw CLRCloudError(CLRCloudError::Kind::Refused, error.message());
    }
    QHash<CLRTask *, QHash<CLRTask *, double>> foreignByParent;
    for (const CLRVTodo &item : items) {
        // A null visible order with a sort order marks a foreign position, since fetchChanged and
        // merge clear the own order then; such tasks are grouped by parent to reorder their
        // siblings.
        if (item.value(CLRTaskKey::VisibleOrder).isNull() && item.sortOrder) {
            CLRTask *task = taskFor(item.uniqueIdentifier(), context);
            foreignByParent[task->parent()].insert(task, *item.sortOrder);
        }
    }
    for (auto it = foreignByParent.begin(); it != foreignByParent.end(); ++it)
        reorderChildren(it.key(), it.value(), context);
    context->drain();
    // Changes still pending after drain are taken as a failed save, and the step throws before any
    // bookkeeping or upload.
    if (context->hasChanges())
        throw CLRCloudError(
            CLRCloudError::Kind::Transient,
            tr("Could not save to %1: %2").arg(m_store.storeURL(), m_store.lastWriteFailure().cause()));
    // What both sides now agree on, where nothing goes back to the collection.
    for (Plan &plan : plans) {
        if (plan.writeThere)
            continue;
        // A plan with a result and a fetched copy records that copy as the agreed base; every
        // other plan here has no result and drops its item.
        const bool noted = plan.result && plan.remote
                               ? m_books->putItem(plan.uid, {plan.name, plan.remote->etag, plan.remote->data})
                               : m_books->removeItem(plan.uid);
        if (!noted)
            throw CLRCloudError(CLRCloudError::Kind::Transient,
                                tr("Could not note the sync in the store %1.").arg(m_store.storeURL()));
    }
}

bool CLRSyncEngine::writeThere(std::vector<Plan> &plans, Summary &summary, const Progress &progress)
{
    CLRManagedObjectContext *context = m_store.managedObjectContext();
    // Counts the writes up front so progress can spread them over the second half.
    const auto total =
        std::count_if(plans.begin(), plans.end(), [](const Plan &plan) { return plan.writeThere; });
    qsizetype done = 0;
    bool lostRace = false;
    for (const Plan &plan : plans) {
        if (!plan.writeThere)
            continue;
        try {
            bool noted = true;
            // What the store holds now, placed and counted, is what goes.
            const CLRTask *task = plan.result ? taskFor(plan.uid, context) : nullptr;
            // A plan whose task is not in the store falls to the removal branches below.
            if (task) {
                const QByteArray data = CLRVTodoWriter::write(CLRVTodoMapping::fromTask(task));
                // The put is conditional on ifMatch; an empty one creates the item.
                const QByteArray etag = m_cloud.put(plan.name, data, plan.ifMatch);
                noted = m_books->putItem(plan.uid, {plan.name, etag, data});
                ++summary.sent;
            } else if (!plan.ifMatch.isEmpty()) {
                m_cloud.remove(plan.name, plan.ifMatch);
                noted = m_books->removeItem(plan.uid);
                ++summary.removedThere;
            } else {
                noted = m_books->removeItem(plan.uid);
            }
            if (!noted)
                throw CLRCloudError(CLRCloudError::Kind::Transient,
                                    tr("Could not note the sync in the store %1.").arg(m_store.storeURL()));
        } catch (const CLRCloudError &error) {
            // Only a failed precondition is tolerated: the loop goes on with the other items and
            // reports the lost race, while any other error aborts the step.
            if (error.kind() != CLRCloudError::Kind::PreconditionFailed)
                throw;
            lostRace = true;
        }
        if (progress && total > 0)
            progress(0.5 + 0.5 * static_cast<double>(++done) / static_cast<double>(total));
    }
    return lostRace;
}
