#pragma once

#include "model/CLRFetchRequest.h"
#include "model/CLRTaskKey.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

class CLRManagedObjectContext;

// The one entity of user data: a task, nested to any depth. Objects belong to the
// context that fetched them; every change goes through that context, which
// records it for saving, undo and observers.
class CLRTask
{
public:
    using Values = std::array<QVariant, CLRTaskStoredKeyCount>;

    static QString entityName() { return QStringLiteral("CLRTask"); }

    // The three tab lists. Organize: root tasks, Do: scheduled tasks of any
    // depth, Done: completed tasks of any depth (settings decide the details).
    static CLRFetchRequest allRootTasksFetchRequest();
    static CLRFetchRequest doFetchRequest();
    static CLRFetchRequest doneFetchRequest();

    CLRManagedObjectContext *managedObjectContext() const { return m_context; }
    // Stable identity of the row within this store.
    qint64 objectID() const { return m_id; }
    bool isDeleted() const { return m_deleted; }

    QString title() const { return m_values[idx(CLRTaskKey::Title)].toString(); }
    void setTitle(const QString &title);
    QString uniqueIdentifier() const { return m_values[idx(CLRTaskKey::UniqueIdentifier)].toString(); }
    void setUniqueIdentifier(const QString &identifier);
    QDateTime createdDate() const { return date(CLRTaskKey::CreatedDate); }
    void setCreatedDate(const QDateTime &date);
    QDateTime modifiedDate() const { return date(CLRTaskKey::ModifiedDate); }
    void setModifiedDate(const QDateTime &date);
    QDateTime laterDate() const { return date(CLRTaskKey::LaterDate); }
    void setLaterDate(const QDateTime &date);
    QDateTime completedDate() const { return date(CLRTaskKey::CompletedDate); }
    void setCompletedDate(const QDateTime &date);
    QDateTime deletedDate() const { return date(CLRTaskKey::DeletedDate); }
    void setDeletedDate(const QDateTime &date);
    QDateTime focusStartingDate() const { return date(CLRTaskKey::FocusStartingDate); }
    void setFocusStartingDate(const QDateTime &date);

    int visibleOrder() const { return m_values[idx(CLRTaskKey::VisibleOrder)].toInt(); }
    void setVisibleOrder(int order);
    int subtasksCount() const { return m_values[idx(CLRTaskKey::SubtasksCount)].toInt(); }
    void setSubtasksCount(int count);
    std::optional<double> cellHeight() const { return real(CLRTaskKey::CellHeight); }
    void setCellHeight(std::optional<double> height);
    bool isDueDate() const { return m_values[idx(CLRTaskKey::IsDueDate)].toBool(); }
    void setIsDueDate(std::optional<bool> isDueDate);

    // The habit rule; a null or 0 type means the task is not a habit.
    std::optional<int> recurringType() const { return integer(CLRTaskKey::RecurringType); }
    void setRecurringType(std::optional<int> type);
    std::optional<int> recurringTimes() const { return integer(CLRTaskKey::RecurringTimes); }
    void setRecurringTimes(std::optional<int> times);
    std::optional<int> recurringEvery() const { return integer(CLRTaskKey::RecurringEvery); }
    void setRecurringEvery(std::optional<int> every);
    std::optional<int> recurringDays() const { return integer(CLRTaskKey::RecurringDays); }
    void setRecurringDays(std::optional<int> days);

    std::optional<double> focusTime() const { return real(CLRTaskKey::FocusTime); }
    void setFocusTime(std::optional<double> seconds);
    std::optional<double> focusElapsed() const { return real(CLRTaskKey::FocusElapsed); }
    void setFocusElapsed(std::optional<double> seconds);
    std::optional<double> relaxTime() const { return real(CLRTaskKey::RelaxTime); }
    void setRelaxTime(std::optional<double> seconds);
    std::optional<double> relaxElapsed() const { return real(CLRTaskKey::RelaxElapsed); }
    void setRelaxElapsed(std::optional<double> seconds);

    // Relationships; inverses are kept by the store.
    CLRTask *parent() const;
    void setParent(CLRTask *parent);
    QList<CLRTask *> subtasks() const; // every child, in no particular order
    CLRTask *recurringParent() const;
    void setRecurringParent(CLRTask *habit);
    QList<CLRTask *> recurringChildren() const;

    // List membership, decided by the three dates alone.
    bool isOrganize() const;
    bool isDo() const;
    bool isDone() const;
    bool isImportant() const;
    bool isNew() const { return modifiedDate().isNull(); }
    bool isTodoToday() const;

    // Section names of Do and Done, cached in memory until the date changes.
    QString doFriendlyDate() const;
    QString doneFriendlyDate() const;
    // Empties the Do section cache and tells observers (the next read recomputes it).
    void clearDoFriendlyDate();

    // Generic access by key, for the store, undo and sync.
    QVariant value(CLRTaskKey key) const { return m_values[idx(key)]; }
    void setValue(CLRTaskKey key, const QVariant &value);
    const Values &values() const { return m_values; }

private:
    friend class CLRManagedObjectContext;
    CLRTask(CLRManagedObjectContext *context, qint64 id, const Values &values);

    static std::size_t idx(CLRTaskKey key) { return static_cast<std::size_t>(key); }
    QDateTime date(CLRTaskKey key) const { return m_values[idx(key)].toDateTime(); }
    std::optional<int> integer(CLRTaskKey key) const;
    std::optional<double> real(CLRTaskKey key) const;
    // Stores a value as the context applies a change (no recording, no notifications).
    void setPrimitiveValue(CLRTaskKey key, const QVariant &value);

    CLRManagedObjectContext *m_context;
    qint64 m_id;
    Values m_values;
    bool m_deleted = false;
    mutable std::optional<QString> m_doFriendlyDate;
    mutable std::optional<QString> m_doneFriendlyDate;
};
