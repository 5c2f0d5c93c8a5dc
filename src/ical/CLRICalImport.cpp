/*
 * Applies a batch of VTODO items to the task store after checking them all first. check() rejects
 * unusable, duplicate or case-clashing UIDs and parent cycles, using both the items' own parents
 * and the store's, before apply() changes anything. apply() then works in passes: it creates or
 * updates each task and copies its carried fields, links parents and habits by UID (recording a
 * pendingParent when the parent is absent), attaches stored tasks that were waiting for one of the
 * imported UIDs, assigns positions, and finally refreshes the subtask counts of every parent that
 * gained or lost a child.
 */
#include "ical/CLRICalImport.h"

#include "ical/CLRICalError.h"
#include "ical/CLRICalIdentity.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRSiblingPosition.h"
#include "model/CLRTask.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

namespace CLRICalImport {
namespace {

// The texts of this file, for the translators under the name CLRICalImport.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CLRICalImport)
};

// Fetches at most one task whose key equals the value; callers test the result for null to tell a
// stored task from none.
CLRTask *storedTask(CLRTaskKey key, const QString &value, CLRManagedObjectContext *context)
{
    CLRFetchRequest request;
    request.predicate = CLRPredicate::compare(key, CLRPredicate::Operator::Equal, value);
    request.fetchLimit = 1;
    return context->executeFetchRequest(request).first();
}

// The fields an item sets on its task: all but the links (set from UIDs), the
// position (placed), the count of children (counted) and the reminder it came from.
bool isCarried(CLRTaskKey key)
{
    switch (key) {
    case CLRTaskKey::Parent:
    case CLRTaskKey::RecurringParent:
    case CLRTaskKey::PendingParent:
    case CLRTaskKey::SubtasksCount:
    case CLRTaskKey::VisibleOrder:
    case CLRTaskKey::CreatedDate:
        return false;
    default:
        return true;
    }
}

// The parent a UID has once the items are in: the item's, else the store's.
QString parentAfterImport(const QString &uid, const QHash<QString, const CLRVTodo *> &byUid,
                          CLRManagedObjectContext *context)
{
    // An item in the batch wins over the store, because apply() will give the task that item's
    // parent. Only UIDs outside the batch fall back to the stored task's current parent, and an
    // unknown UID has none.
    if (const CLRVTodo *item = byUid.value(uid, nullptr))
        return item->parentIdentifier;
    const CLRTask *task = storedTask(CLRTaskKey::UniqueIdentifier, uid, context);
    const CLRTask *parent = task ? task->parent() : nullptr;
    return parent ? parent->uniqueIdentifier() : QString();
}

// Walks up from task through its parents, so a task counts as its own ancestor; a null task gives
// false.
bool isAncestorOrSelf(const CLRTask *ancestor, const CLRTask *task)
{
    for (; task; task = task->parent()) {
        if (task == ancestor)
            return true;
    }
    return false;
}

// The order other clients keep: their sort order, where it is missing the
// creation time in seconds since 2001-01-01 (what those clients assume then).
double sortOrder(const CLRVTodo &item)
{
    // Example: an item created 2001-01-02 00:00 UTC with no sort order gives 86400. An item with
    // neither value gets the largest double, so it sorts last and then by UID.
    static const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    if (item.sortOrder)
        return *item.sortOrder;
    const QVariant created = item.value(CLRTaskKey::CreatedDate);
    return created.isNull() ? std::numeric_limits<double>::max()
                            : static_cast<double>(epoch.secsTo(created.toDateTime()));
}

// Positions for the items that come without one: after their siblings, in
// the order other clients keep, then by UID.
void place(std::vector<std::pair<const CLRVTodo *, CLRTask *>> &unplaced, CLRManagedObjectContext *context)
{
    // The stable sort by sort order, with ties broken by UID, gives one fixed sequence whatever
    // order the items came in.
    std::stable_sort(unplaced.begin(), unplaced.end(), [](const auto &a, const auto &b) {
        const double left = sortOrder(*a.first);
        const double right = sortOrder(*b.first);
        return left != right ? left < right : a.first->uniqueIdentifier() < b.first->uniqueIdentifier();
    });
    // Positions are given one at a time in the sorted order, so that order decides the sequence in
    // which the tasks are appended.
    for (const auto &[item, task] : unplaced)
        task->setVisibleOrder(CLRSiblingPosition::afterLast(task->parent(), context));
}

} // namespace

void check(const std::vector<CLRVTodo> &items, CLRManagedObjectContext *context)
{
    // Maps each case-folded UID to its spelling, seeded with every stored UID. A null context
    // skips the store, so the items are only compared with each other.
    QHash<QString, QString> byFoldedCase;
    const QVariantList stored =
        context ? context->valuesForFetchRequest({}, CLRTaskKey::UniqueIdentifier) : QVariantList();
    for (const QVariant &uid : stored)
        byFoldedCase.insert(uid.toString().toCaseFolded(), uid.toString());
    QHash<QString, const CLRVTodo *> byUid;
    for (const CLRVTodo &item : items) {
        const QString uid = item.uniqueIdentifier();
        if (!CLRICalIdentity::isUsable(uid))
            throw CLRICalError(
                Texts::tr(
                    "The UID \"%1\" cannot be kept (1 to 255 characters, no spaces or control characters).")
                    .arg(uid));
        // Exact duplicates are tested before the case test, so two identical UIDs are reported as
        // appearing twice.
        if (byUid.contains(uid))
            throw CLRICalError(Texts::tr("The UID \"%1\" appears twice.").arg(uid));
        const QString known = byFoldedCase.value(uid.toCaseFolded());
        if (!known.isEmpty() && known != uid)
            throw CLRICalError(Texts::tr("The UID \"%1\" differs only in case from \"%2\".").arg(uid, known));
        // Each item's UID joins the map as well, so two items that differ only in case clash with
        // each other, not just with the store.
        byFoldedCase.insert(uid.toCaseFolded(), uid);
        byUid.insert(uid, &item);
    }
    // Each task is walked up from once at most: a walk ends at a task known to reach the root.
    QSet<QString> reachesRoot;
    for (const CLRVTodo &item : items) {
        QSet<QString> path;
        // The walk follows each UID to its parent-after-import until it reaches a root (an empty
        // UID) or a UID already known to reach one. Without a context only UIDs among the items
        // can be followed, and any other UID ends the walk. Example: items A with parent B and B
        // with parent A give the path A, B, then A again, which is reported as a cycle.
        for (QString up = item.uniqueIdentifier(); !up.isEmpty() && !reachesRoot.contains(up);
             up = context || byUid.contains(up) ? parentAfterImport(up, byUid, context) : QString()) {
            if (path.contains(up))
                throw CLRICalError(Texts::tr("The task \"%1\" would be among its own parents.").arg(up));
            path.insert(up);
        }
        // Only a walk that ended without a cycle gets here, so every UID on its path is known to
        // reach the root.
        reachesRoot.unite(path);
    }
}

Result apply(const std::vector<CLRVTodo> &items, CLRManagedObjectContext *context)
{
    // Every check runs before the first change, so a rejected batch leaves the store untouched.
    check(items, context);
    Result result;
    QHash<QString, CLRTask *> tasks;
    QSet<CLRTask *> created;
    std::vector<CLRTask *> formerParents;
    for (const CLRVTodo &item : items) {
        CLRTask *task = storedTask(CLRTaskKey::UniqueIdentifier, item.uniqueIdentifier(), context);
        if (task) {
            ++result.updated;
            // This is the parent before the import; it may lose the task, so its count is
            // refreshed at the end.
            formerParents.push_back(task->parent());
        } else {
            CLRTask::Values values;
            values[static_cast<std::size_t>(CLRTaskKey::UniqueIdentifier)] = item.uniqueIdentifier();
            values[static_cast<std::size_t>(CLRTaskKey::CreatedDate)] = item.value(CLRTaskKey::CreatedDate);
            task = context->insertNewTask(values);
            created.insert(task);
            ++result.created;
        }
        for (const CLRTaskColumn &c : CLRTaskColumns) {
            if (isCarried(c.key))
                task->setValue(c.key, item.value(c.key));
        }
        // CreatedDate is left out of the carried columns. An existing task keeps its creation date
        // when the item has none.
        if (!item.value(CLRTaskKey::CreatedDate).isNull())
            task->setCreatedDate(item.value(CLRTaskKey::CreatedDate).toDateTime());
        tasks.insert(item.uniqueIdentifier(), task);
    }
    // Resolves a UID to a task in this batch first, then in the store; an empty UID means no link.
    const auto find = [&](const QString &uid) -> CLRTask * {
        if (uid.isEmpty())
            return nullptr;
        CLRTask *task = tasks.value(uid, nullptr);
        return task ? task : storedTask(CLRTaskKey::UniqueIdentifier, uid, context);
    };
    std::vector<std::pair<const CLRVTodo *, CLRTask *>> unplaced;
    for (const CLRVTodo &item : items) {
        CLRTask *task = tasks.value(item.uniqueIdentifier());
        CLRTask *parent = find(item.parentIdentifier);
        // Compared before setParent, so a task that keeps its parent can also keep its position.
        const bool sameParent = task->parent() == parent;
        task->setParent(parent);
        // pendingParent holds the parent's UID only when the item names a parent that neither the
        // batch nor the store has; the task then gets a null parent. Otherwise pendingParent is
        // cleared.
        task->setValue(CLRTaskKey::PendingParent, parent || item.parentIdentifier.isEmpty()
                                                      ? QVariant()
                                                      : QVariant(item.parentIdentifier));
        task->setRecurringParent(find(item.habitIdentifier));
        // An item's own position is kept as it is. Without one, only new tasks, tasks whose parent
        // changed, and tasks at or beyond cutMarker get a new position, so an updated task under
        // the same parent keeps its slot.
        if (!item.value(CLRTaskKey::VisibleOrder).isNull())
            task->setVisibleOrder(item.value(CLRTaskKey::VisibleOrder).toInt());
        else if (created.contains(task) || !sameParent || task->visibleOrder() >= CLRTask::cutMarker)
            unplaced.emplace_back(&item, task);
    }
    // Tasks that waited for one of these parents join it now.
    std::vector<CLRTask *> waiting;
    for (const CLRVTodo &item : items) {
        CLRTask *parent = tasks.value(item.uniqueIdentifier());
        // pendingParent is cleared first, so the next fetch finds another child, and the loop ends
        // once no task waits for this UID.
        while (CLRTask *child = storedTask(CLRTaskKey::PendingParent, item.uniqueIdentifier(), context)) {
            child->setValue(CLRTaskKey::PendingParent, QVariant());
            // A waiting task that is this parent or one of its ancestors is not moved, because
            // moving it would close a cycle. Its wait is still dropped.
            if (isAncestorOrSelf(child, parent))
                continue;
            child->setParent(parent);
            waiting.push_back(child);
        }
    }
    // The unplaced items are positioned before the waiting tasks are appended.
    place(unplaced, context);
    for (CLRTask *child : waiting)
        child->setVisibleOrder(CLRSiblingPosition::afterLast(child->parent(), context));
    // Counts last, once every child is in place.
    QSet<CLRTask *> counted;
    // Former parents are refreshed first, then each imported task and its new parent. The counted
    // set makes sure each task is refreshed at most once.
    for (CLRTask *task : formerParents) {
        if (task && !counted.contains(task)) {
            counted.insert(task);
            task->refreshSubtasksCount();
        }
    }
    for (CLRTask *task : tasks) {
        for (CLRTask *touched : {task, task->parent()}) {
            if (touched && !counted.contains(touched)) {
                counted.insert(touched);
                touched->refreshSubtasksCount();
            }
        }
    }
    return result;
}

} // namespace CLRICalImport
