/*
 * Wraps a task's stored values and routes each change through the owning context. Typed setters
 * turn absent values (an empty optional, an invalid date, a null string) into a null QVariant and
 * call setValue, which hands the change to the context; the context stores it back through
 * setPrimitiveValue. Relationships are kept as object ids and resolved through the context. The Do
 * and Done section names are computed lazily and cached. Writing a date through setPrimitiveValue
 * drops its cache, and the clear methods also notify observers.
 */
#include "model/CLRTask.h"

#include "model/CLRManagedObjectContext.h"
#include "time/CLRTimeController.h"

namespace {
// An empty optional becomes a null QVariant, the same value an unset field holds.
QVariant optionalValue(std::optional<int> value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant optionalValue(std::optional<double> value)
{
    return value ? QVariant(*value) : QVariant();
}

// Passing QDateTime() clears the date, since an invalid date maps to a null QVariant.
QVariant dateValue(const QDateTime &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}
} // namespace

CLRTask::CLRTask(CLRManagedObjectContext *context, qint64 id) : CLRTaskRecord(id), m_context(context)
{
}

// Every typed setter ends here, and nothing is written on the task directly.
void CLRTask::setValue(CLRTaskKey key, const QVariant &value)
{
    m_context->setTaskValue(this, key, value);
}

void CLRTask::setPrimitiveValue(CLRTaskKey key, const QVariant &value)
{
    // A new LaterDate makes the cached Do name stale and a new CompletedDate the Done one;
    // dropping the cache quietly lets the next read recompute it.
    m_values[idx(key)] = value;
    if (key == CLRTaskKey::LaterDate)
        m_doFriendlyDate.reset();
    else if (key == CLRTaskKey::CompletedDate)
        m_doneFriendlyDate.reset();
}

void CLRTask::setTitle(const QString &title)
{
    // Only a null string clears the title; an empty but non-null "" is kept as a string.
    setValue(CLRTaskKey::Title, title.isNull() ? QVariant() : QVariant(title));
}

void CLRTask::setUniqueIdentifier(const QString &identifier)
{
    setValue(CLRTaskKey::UniqueIdentifier, identifier.isNull() ? QVariant() : QVariant(identifier));
}

void CLRTask::setCreatedDate(const QDateTime &date)
{
    setValue(CLRTaskKey::CreatedDate, dateValue(date));
}

void CLRTask::setModifiedDate(const QDateTime &date)
{
    setValue(CLRTaskKey::ModifiedDate, dateValue(date));
}

void CLRTask::setLaterDate(const QDateTime &date)
{
    setValue(CLRTaskKey::LaterDate, dateValue(date));
}

void CLRTask::setCompletedDate(const QDateTime &date)
{
    setValue(CLRTaskKey::CompletedDate, dateValue(date));
}

void CLRTask::setDeletedDate(const QDateTime &date)
{
    setValue(CLRTaskKey::DeletedDate, dateValue(date));
}

void CLRTask::setFocusStartingDate(const QDateTime &date)
{
    setValue(CLRTaskKey::FocusStartingDate, dateValue(date));
}

// Also takes cutMarker (1 << 30 = 1073741824) to mark a cut task.
void CLRTask::setVisibleOrder(int order)
{
    setValue(CLRTaskKey::VisibleOrder, order);
}

void CLRTask::setSubtasksCount(int count)
{
    setValue(CLRTaskKey::SubtasksCount, count);
}

void CLRTask::setCellHeight(std::optional<double> height)
{
    setValue(CLRTaskKey::CellHeight, optionalValue(height));
}

void CLRTask::setIsDueDate(std::optional<bool> isDueDate)
{
    setValue(CLRTaskKey::IsDueDate, isDueDate ? QVariant(*isDueDate) : QVariant());
}

void CLRTask::setRecurringType(std::optional<int> type)
{
    setValue(CLRTaskKey::RecurringType, optionalValue(type));
}

void CLRTask::setRecurringTimes(std::optional<int> times)
{
    setValue(CLRTaskKey::RecurringTimes, optionalValue(times));
}

void CLRTask::setRecurringEvery(std::optional<int> every)
{
    setValue(CLRTaskKey::RecurringEvery, optionalValue(every));
}

void CLRTask::setRecurringDays(std::optional<int> days)
{
    setValue(CLRTaskKey::RecurringDays, optionalValue(days));
}

void CLRTask::setFocusTime(std::optional<double> seconds)
{
    setValue(CLRTaskKey::FocusTime, optionalValue(seconds));
}

void CLRTask::setFocusElapsed(std::optional<double> seconds)
{
    setValue(CLRTaskKey::FocusElapsed, optionalValue(seconds));
}

void CLRTask::setRelaxTime(std::optional<double> seconds)
{
    setValue(CLRTaskKey::RelaxTime, optionalValue(seconds));
}

void CLRTask::setRelaxElapsed(std::optional<double> seconds)
{
    setValue(CLRTaskKey::RelaxElapsed, optionalValue(seconds));
}

CLRTask *CLRTask::parent() const
{
    const QVariant &id = m_values[idx(CLRTaskKey::Parent)];
    // A null id means a root task; otherwise the context turns the stored id into its object.
    return id.isNull() ? nullptr : m_context->existingTask(id.toLongLong());
}

void CLRTask::setParent(CLRTask *parent)
{
    // Only the parent's object id is stored; nullptr makes the task a root.
    setValue(CLRTaskKey::Parent, parent ? QVariant(parent->objectID()) : QVariant());
}

QList<CLRTask *> CLRTask::subtasks() const
{
    // The reverse lookup: every task whose Parent refers to this one, found by the context.
    return m_context->tasksReferencing(CLRTaskKey::Parent, this);
}

CLRTask *CLRTask::recurringParent() const
{
    const QVariant &id = m_values[idx(CLRTaskKey::RecurringParent)];
    return id.isNull() ? nullptr : m_context->existingTask(id.toLongLong());
}

void CLRTask::setRecurringParent(CLRTask *habit)
{
    setValue(CLRTaskKey::RecurringParent, habit ? QVariant(habit->objectID()) : QVariant());
}

QList<CLRTask *> CLRTask::recurringChildren() const
{
    return m_context->tasksReferencing(CLRTaskKey::RecurringParent, this);
}

// The three dates decide membership, so a task with both laterDate and completedDate set, or any
// deleted task, is in none of the three lists.
bool CLRTask::isOrganize() const
{
    return laterDate().isNull() && completedDate().isNull() && deletedDate().isNull();
}

bool CLRTask::isDo() const
{
    return !laterDate().isNull() && completedDate().isNull() && deletedDate().isNull();
}

bool CLRTask::isDone() const
{
    return laterDate().isNull() && !completedDate().isNull() && deletedDate().isNull();
}

bool CLRTask::isImportant() const
{
    // For example, "!call" counts as important.
    return title().startsWith(QLatin1Char('!'));
}

bool CLRTask::isTodoToday() const
{
    return m_context->collaborators().time->isTodoToday(laterDate());
}

QString CLRTask::doFriendlyDate() const
{
    // An empty optional means not yet computed. With no date, an empty name is returned without
    // caching, so setting a date later still computes it.
    if (!m_doFriendlyDate) {
        if (laterDate().isNull())
            return {};
        m_doFriendlyDate = m_context->collaborators().time->doDate(laterDate());
    }
    return *m_doFriendlyDate;
}

QString CLRTask::doneFriendlyDate() const
{
    if (!m_doneFriendlyDate) {
        if (completedDate().isNull())
            return {};
        m_doneFriendlyDate = m_context->collaborators().time->doneDate(completedDate());
    }
    return *m_doneFriendlyDate;
}

void CLRTask::clearDoFriendlyDate()
{
    // Unlike the reset in setPrimitiveValue, this one is framed by change notifications so
    // observers re-read the section name.
    m_context->notifyWillChange(this, CLRTaskKey::DoFriendlyDate);
    m_doFriendlyDate.reset();
    m_context->notifyDidChange(this, CLRTaskKey::DoFriendlyDate);
}

void CLRTask::clearDoneFriendlyDate()
{
    m_context->notifyWillChange(this, CLRTaskKey::DoneFriendlyDate);
    m_doneFriendlyDate.reset();
    m_context->notifyDidChange(this, CLRTaskKey::DoneFriendlyDate);
}
