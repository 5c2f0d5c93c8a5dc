/*
 * Merges one task three ways over the shared column list, taking each column from the side that
 * wins its whole group, so fields in a group always come from the same side. pick prefers the side
 * that changed since the base, and otherwise the later-modified one. Modified date, parent, habit
 * and position are decided separately after the columns, the position being read as the foreign
 * sort order when the item carries one.
 */
#include "sync/CLRSyncMerge.h"

namespace CLRSyncMerge {
namespace {

// The position as the item means it: Nivra's own, or the other client's.
QVariant position(const CLRVTodo &item)
{
    if (hasForeignPosition(item))
        return QVariant(*item.sortOrder);
    return item.value(CLRTaskKey::VisibleOrder);
}

template <typename Value>
Value pick(const Value *base, const Value &local, const Value &remote, bool localIsLater)
{
    // E.g. base 1, local 1, remote 2 gives 2; base 1, local 3, remote 2 gives the later-modified
    // side; with no base, only equality or the date decides.
    if (local == remote)
        return local;
    if (base && *base == local)
        return remote;
    if (base && *base == remote)
        return local;
    return localIsLater ? local : remote;
}

// Fields that only make sense together merge as one: a task snoozed on one
// device and completed on another is either, never scheduled and done at once.
int groupOf(CLRTaskKey key)
{
    switch (key) {
    case CLRTaskKey::LaterDate:
    case CLRTaskKey::CompletedDate:
    case CLRTaskKey::DeletedDate:
    case CLRTaskKey::IsDueDate:
        return 1;
    case CLRTaskKey::RecurringType:
    case CLRTaskKey::RecurringTimes:
    case CLRTaskKey::RecurringEvery:
    case CLRTaskKey::RecurringDays:
        return 2;
    case CLRTaskKey::FocusTime:
    case CLRTaskKey::FocusElapsed:
    case CLRTaskKey::RelaxTime:
    case CLRTaskKey::RelaxElapsed:
    case CLRTaskKey::FocusStartingDate:
        return 3;
    default:
        // Every other key gets a group of its own, offset by 100 so it never meets groups 1 to 3.
        return 100 + static_cast<int>(key);
    }
}

QVariantList groupValues(const CLRVTodo &item, int group)
{
    QVariantList values;
    for (const CLRTaskColumn &column : CLRTaskColumns) {
        if (groupOf(column.key) == group)
            values << item.value(column.key);
    }
    return values;
}

bool sameValues(const CLRVTodo &a, const CLRVTodo &b, CLRTaskKey skipped)
{
    for (const CLRTaskColumn &column : CLRTaskColumns) {
        if (column.key != skipped && a.value(column.key) != b.value(column.key))
            return false;
    }
    return true;
}

} // namespace

bool hasForeignPosition(const CLRVTodo &item)
{
    if (!item.sortOrder)
        return false;
    const QVariant own = item.value(CLRTaskKey::VisibleOrder);
    // A missing own order, or one that differs from the sort order, counts as foreign; e.g.
    // visible order 2 with sort order 5 is foreign.
    return own.isNull() || own.toDouble() != *item.sortOrder;
}

bool sameContent(const CLRVTodo &a, const CLRVTodo &b)
{
    // Positions are compared as position() reads them, so a foreign sort order equal to an own
    // order compares as the same position.
    return sameValues(a, b, CLRTaskKey::VisibleOrder) && position(a) == position(b) &&
           a.parentIdentifier == b.parentIdentifier && a.habitIdentifier == b.habitIdentifier;
}

CLRVTodo merge(const CLRVTodo *base, const CLRVTodo &local, const CLRVTodo &remote)
{
    const QDateTime localModified = local.value(CLRTaskKey::ModifiedDate).toDateTime();
    const QDateTime remoteModified = remote.value(CLRTaskKey::ModifiedDate).toDateTime();
    // A missing local date or a tie goes to the collection's side.
    const bool localIsLater = localModified.isValid() && (!remoteModified.isValid() || localModified > remoteModified);

    CLRVTodo merged = local;
    for (const CLRTaskColumn &column : CLRTaskColumns) {
        // The visible order is decided together with the sort order below.
        if (column.key == CLRTaskKey::VisibleOrder)
            continue;
        const int group = groupOf(column.key);
        const QVariantList baseValues = base ? groupValues(*base, group) : QVariantList();
        const QVariantList localValues = groupValues(local, group);
        // Whole groups are compared, so when the local group wins, every column of that group
        // comes from local.
        const bool fromLocal = pick(base ? &baseValues : nullptr, localValues, groupValues(remote, group),
                                    localIsLater) == localValues;
        merged.value(column.key) = fromLocal ? local.value(column.key) : remote.value(column.key);
    }
    // As stored: a task never modified keeps no date rather than an invalid one.
    merged.value(CLRTaskKey::ModifiedDate) =
        localIsLater ? local.value(CLRTaskKey::ModifiedDate) : remote.value(CLRTaskKey::ModifiedDate);
    merged.parentIdentifier = pick(base ? &base->parentIdentifier : nullptr, local.parentIdentifier,
                                   remote.parentIdentifier, localIsLater);
    merged.habitIdentifier = pick(base ? &base->habitIdentifier : nullptr, local.habitIdentifier,
                                  remote.habitIdentifier, localIsLater);

    const QVariant basePosition = base ? position(*base) : QVariant();
    const QVariant chosen =
        pick(base ? &basePosition : nullptr, position(local), position(remote), localIsLater);
    // A winning foreign position clears the own order and keeps the remote sort order, so the
    // engine reorders siblings by it.
    if (chosen == position(remote) && hasForeignPosition(remote)) {
        merged.value(CLRTaskKey::VisibleOrder) = QVariant();
        merged.sortOrder = remote.sortOrder;
    } else {
        merged.value(CLRTaskKey::VisibleOrder) = chosen == position(local) ? local.value(CLRTaskKey::VisibleOrder)
                                                                           : remote.value(CLRTaskKey::VisibleOrder);
        // Otherwise the sort order is dropped, leaving only the own visible order.
        merged.sortOrder.reset();
    }
    return merged;
}

} // namespace CLRSyncMerge
