#pragma once

#include "model/CLRTask.h"

#include <QString>

#include <optional>

// One task as an iCalendar VTODO item carries it, in plain values: read and
// written off the main thread, matched to the store's tasks by UID on it.
struct CLRVTodo
{
    // The task's stored fields. Parent, RecurringParent, PendingParent and
    // SubtasksCount stay null (the links are identifiers below); VisibleOrder is
    // null when the item holds no position of Nivra's own.
    CLRTask::Values values;
    QString parentIdentifier; // RELATED-TO, the parent's UID
    QString habitIdentifier;  // on a completed copy of a habit: the habit's UID
    // The order other clients keep among siblings (X-APPLE-SORT-ORDER); placing
    // an item without a position uses it, or CREATED where it is missing.
    std::optional<double> sortOrder;

    QString uniqueIdentifier() const { return value(CLRTaskKey::UniqueIdentifier).toString(); }
    QString title() const { return value(CLRTaskKey::Title).toString(); }
    QDateTime laterDate() const { return value(CLRTaskKey::LaterDate).toDateTime(); }
    bool isCompleted() const { return !value(CLRTaskKey::CompletedDate).isNull(); }
    const QVariant &value(CLRTaskKey key) const { return values[static_cast<std::size_t>(key)]; }
    QVariant &value(CLRTaskKey key) { return values[static_cast<std::size_t>(key)]; }
};
