#pragma once

#include "model/CLRTaskKey.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

// The stored attributes of one task row, as values. A task object is one of
// these that a context keeps current; listings and other bulk reads get plain
// records straight from a query, without the cost of objects. Dates are
// instants in UTC.
class CLRTaskRecord
{
public:
    using Values = std::array<QVariant, CLRTaskStoredKeyCount>;

    CLRTaskRecord(qint64 id, Values values) : m_id(id), m_values(std::move(values)) {}
    // Every value null, to be filled in place.
    explicit CLRTaskRecord(qint64 id) : m_id(id) {}

    // Stable identity of the row within this store.
    qint64 objectID() const { return m_id; }

    QString title() const { return m_values[idx(CLRTaskKey::Title)].toString(); }
    QString uniqueIdentifier() const { return m_values[idx(CLRTaskKey::UniqueIdentifier)].toString(); }
    QDateTime createdDate() const { return date(CLRTaskKey::CreatedDate); }
    QDateTime modifiedDate() const { return date(CLRTaskKey::ModifiedDate); }
    QDateTime laterDate() const { return date(CLRTaskKey::LaterDate); }
    QDateTime completedDate() const { return date(CLRTaskKey::CompletedDate); }
    QDateTime deletedDate() const { return date(CLRTaskKey::DeletedDate); }
    QDateTime focusStartingDate() const { return date(CLRTaskKey::FocusStartingDate); }
    // The parent's row; empty for a root task.
    std::optional<qint64> parentID() const;

    int visibleOrder() const { return m_values[idx(CLRTaskKey::VisibleOrder)].toInt(); }
    int subtasksCount() const { return m_values[idx(CLRTaskKey::SubtasksCount)].toInt(); }
    std::optional<double> cellHeight() const { return real(CLRTaskKey::CellHeight); }
    bool isDueDate() const { return m_values[idx(CLRTaskKey::IsDueDate)].toBool(); }

    // The habit rule; a null or 0 type means the task is not a habit.
    std::optional<int> recurringType() const { return integer(CLRTaskKey::RecurringType); }
    std::optional<int> recurringTimes() const { return integer(CLRTaskKey::RecurringTimes); }
    std::optional<int> recurringEvery() const { return integer(CLRTaskKey::RecurringEvery); }
    std::optional<int> recurringDays() const { return integer(CLRTaskKey::RecurringDays); }
    // The weekdays a habit is kept to, Monday first (bit 0 of recurringDays is Monday).
    std::array<bool, 7> recurringWeekdays() const;

    std::optional<double> focusTime() const { return real(CLRTaskKey::FocusTime); }
    std::optional<double> focusElapsed() const { return real(CLRTaskKey::FocusElapsed); }
    std::optional<double> relaxTime() const { return real(CLRTaskKey::RelaxTime); }
    std::optional<double> relaxElapsed() const { return real(CLRTaskKey::RelaxElapsed); }

    // Generic access by key, for the store, undo and sync.
    QVariant value(CLRTaskKey key) const { return m_values[idx(key)]; }
    const Values &values() const { return m_values; }

protected:
    // A bulk read refills one record row after row instead of making one per row.
    friend class CLRManagedObjectContext;

    static std::size_t idx(CLRTaskKey key) { return static_cast<std::size_t>(key); }
    QDateTime date(CLRTaskKey key) const { return m_values[idx(key)].toDateTime(); }
    std::optional<int> integer(CLRTaskKey key) const;
    std::optional<double> real(CLRTaskKey key) const;

    qint64 m_id;
    Values m_values;
};
