#pragma once

#include <QHashFunctions>
#include <QMetaType>

#include <array>

// The keys of a task that observers can watch. The stored attributes come first,
// in column order; the derived keys after them have no column.
enum class CLRTaskKey {
    Title,
    UniqueIdentifier,
    CreatedDate,
    ModifiedDate,
    LaterDate,
    CompletedDate,
    DeletedDate,
    Parent,
    VisibleOrder,
    SubtasksCount,
    CellHeight,
    IsDueDate,
    RecurringType,
    RecurringTimes,
    RecurringEvery,
    RecurringDays,
    RecurringParent,
    FocusTime,
    FocusElapsed,
    RelaxTime,
    RelaxElapsed,
    FocusStartingDate,
    // Kept for the iCalendar items a task came from or goes to.
    SourceIdentifier,
    ICalendarProperties,
    PendingParent,
    // Derived: no column.
    ArrangedChildren,
    DoFriendlyDate,
    DoneFriendlyDate,
};

// How a stored attribute is held: decides binding and reading.
enum class CLRValueKind { Text, Date, Integer, Real, Boolean, TaskReference };

struct CLRTaskColumn
{
    CLRTaskKey key;
    const char *name; // column name and the entity's field name
    CLRValueKind kind;
};

inline constexpr int CLRTaskStoredKeyCount = static_cast<int>(CLRTaskKey::PendingParent) + 1;

// The stored attributes in column order; the one place that names them.
inline constexpr std::array<CLRTaskColumn, CLRTaskStoredKeyCount> CLRTaskColumns = {{
    {CLRTaskKey::Title, "title", CLRValueKind::Text},
    {CLRTaskKey::UniqueIdentifier, "uniqueIdentifier", CLRValueKind::Text},
    {CLRTaskKey::CreatedDate, "createdDate", CLRValueKind::Date},
    {CLRTaskKey::ModifiedDate, "modifiedDate", CLRValueKind::Date},
    {CLRTaskKey::LaterDate, "laterDate", CLRValueKind::Date},
    {CLRTaskKey::CompletedDate, "completedDate", CLRValueKind::Date},
    {CLRTaskKey::DeletedDate, "deletedDate", CLRValueKind::Date},
    {CLRTaskKey::Parent, "parent", CLRValueKind::TaskReference},
    {CLRTaskKey::VisibleOrder, "visibleOrder", CLRValueKind::Integer},
    {CLRTaskKey::SubtasksCount, "subtasksCount", CLRValueKind::Integer},
    {CLRTaskKey::CellHeight, "cellHeight", CLRValueKind::Real},
    {CLRTaskKey::IsDueDate, "isDueDate", CLRValueKind::Boolean},
    {CLRTaskKey::RecurringType, "recurringType", CLRValueKind::Integer},
    {CLRTaskKey::RecurringTimes, "recurringTimes", CLRValueKind::Integer},
    {CLRTaskKey::RecurringEvery, "recurringEvery", CLRValueKind::Integer},
    {CLRTaskKey::RecurringDays, "recurringDays", CLRValueKind::Integer},
    {CLRTaskKey::RecurringParent, "recurringParent", CLRValueKind::TaskReference},
    {CLRTaskKey::FocusTime, "focusTime", CLRValueKind::Real},
    {CLRTaskKey::FocusElapsed, "focusElapsed", CLRValueKind::Real},
    {CLRTaskKey::RelaxTime, "relaxTime", CLRValueKind::Real},
    {CLRTaskKey::RelaxElapsed, "relaxElapsed", CLRValueKind::Real},
    {CLRTaskKey::FocusStartingDate, "focusStartingDate", CLRValueKind::Date},
    // The UID of the reminder a task was imported from: the same reminder is never taken twice.
    {CLRTaskKey::SourceIdentifier, "sourceIdentifier", CLRValueKind::Text},
    // The properties and components of the task's VTODO that Nivra does not map,
    // as iCalendar text, written back unchanged.
    {CLRTaskKey::ICalendarProperties, "iCalendarProperties", CLRValueKind::Text},
    // The UID of a parent that is not in the store yet; the task waits at the root.
    {CLRTaskKey::PendingParent, "pendingParent", CLRValueKind::Text},
}};

inline constexpr const CLRTaskColumn &column(CLRTaskKey key)
{
    return CLRTaskColumns[static_cast<std::size_t>(key)];
}

Q_DECLARE_METATYPE(CLRTaskKey)

inline size_t qHash(CLRTaskKey key, size_t seed = 0)
{
    return ::qHash(static_cast<int>(key), seed);
}
