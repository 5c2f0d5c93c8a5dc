#pragma once

#include "model/CLRFetchRequest.h"
#include "model/CLRFetchResult.h"
#include "model/CLRIndentedText.h"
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
// records it for saving, undo and observers. Dates read from the store are
// instants in UTC: take wall-clock parts through CLRLocalTime.
class CLRTask
{
public:
    using Values = std::array<QVariant, CLRTaskStoredKeyCount>;

    static QString entityName() { return QStringLiteral("CLRTask"); }

    // A cut task is marked with this position, far above any real one, and is
    // left out of Organize and of its parent's children until it is pasted.
    static constexpr int cutMarker = 1 << 30;

    // The three tab lists. Organize: root tasks, Do: scheduled tasks of any
    // depth, Done: completed tasks of any depth (settings decide the details).
    static CLRFetchRequest allRootTasksFetchRequest();
    static CLRFetchRequest doFetchRequest();
    static CLRFetchRequest doneFetchRequest();
    static CLRFetchRequest doTopFetchRequest();
    // The children listed under a task (null: the root tasks), in display order.
    static CLRFetchRequest subtasksForTask(const CLRTask *task);

    static QList<CLRTask *> allRootTasks(CLRManagedObjectContext *context);
    static QList<CLRTask *> allTasks(CLRManagedObjectContext *context);
    static CLRFetchResult doTasks(CLRManagedObjectContext *context);
    static QList<CLRTask *> subtasks(const CLRTask *task, CLRManagedObjectContext *context);
    static CLRTask *doTopTask(CLRManagedObjectContext *context);
    static CLRTask *anyTask(CLRManagedObjectContext *context);
    static CLRTask *oldestTask(CLRManagedObjectContext *context);
    // The latest task completed at or before the date.
    static CLRTask *taskBeforeDate(const QDateTime &date, CLRManagedObjectContext *context);

    static int allTasksCount(CLRManagedObjectContext *context);
    static int numberOfRootTasks(CLRManagedObjectContext *context);
    static int doTasksCount(CLRManagedObjectContext *context);
    static int subtaskCount(const CLRTask *task, CLRManagedObjectContext *context);
    // Scheduled tasks already due.
    static int todayTasksDoNowCount(CLRManagedObjectContext *context);
    // Scheduled tasks due from now until the next day start.
    static int todayTasksDoCount(CLRManagedObjectContext *context);
    // Tasks completed in the user day `daysBack` days ago (0: today).
    static int numberOfDoneTasks(int daysBack, CLRManagedObjectContext *context);

    // The date that puts a task first in Do, already due.
    static QDateTime doNowDate(CLRManagedObjectContext *context);
    static QDateTime doNowDateFromDate(const QDateTime &date, CLRManagedObjectContext *context);

    // Section names move as time passes: every 15 minutes the cached names of
    // Do and Done rows are compared with the current ones and cleared if stale.
    static void initializeRefreshTimer(CLRManagedObjectContext *mainContext);
    static void refreshDoTasks(CLRManagedObjectContext *mainContext);

    // Creating and placing tasks in the tree. A task made outside a parent in
    // the Do or Done tab also gets the date that puts it into that list.
    CLRTask *insertSubTask(const QString &title, int tab, bool isInside, int insertType = 0, int index = 0);
    static CLRTask *insertSubTaskAtRoot(const QString &title, int tab, bool isInside, int insertType, int index,
                                        CLRManagedObjectContext *context);
    // Places an existing task among this task's children; runs after the caller's current work.
    void insertSubtask(CLRTask *task, int index);
    // After the children listed under this task; runs after the caller's current work.
    void addSubtask(CLRTask *task);
    static void insertSubtaskAtRoot(CLRTask *task, int index, CLRManagedObjectContext *context);
    // Places the task under a parent (null: the root) at once, renumbering the siblings.
    static void placeTask(CLRTask *task, CLRTask *parent, int index, CLRManagedObjectContext *context);
    // The count label shows the children listed under the task; every operation
    // that changes them calls this.
    void refreshSubtasksCount();

    // Moving between lists; each runs after the caller's current work, saves,
    // and has the notification schedule rebuilt.
    void complete();
    void copyTaskToDone();
    void reschedule(const QDateTime &date);
    void moveToOrganize();
    void remove();

    // The focus timer keeps its lengths and progress on the task. Exactly one of
    // the elapsed fields of a timed task holds this marker: the phase that is not current.
    static constexpr int focusPhaseMarker = -1;
    // Makes the phase current with that many seconds spent, and saves.
    void setElapsedFocus(double seconds);
    void setElapsedRelax(double seconds);
    // The focus phase is current; a task never timed starts there.
    bool focusIsActive() const;
    // Stops this task's timer without recording the time spent.
    void stopFocus();
    // stopFocus() when the task is the Do top task of its context.
    void stopIfTop();

    // Text import: every line of the indented text becomes a task; returns the
    // root tasks in text order, with identifiers "initial-1", "initial-2", ...
    // counted across the whole run. No dates are set.
    static QList<CLRTask *> tasksFromString(
        const QString &text, CLRManagedObjectContext *context,
        CLRIndentedText::BlankLines blankLines = CLRIndentedText::BlankLines::AreTasks);
    // The same for a bundled resource "name.txt"; empty when it is missing.
    static QList<CLRTask *> tasksFromFile(const QString &resourceName, CLRManagedObjectContext *context);
    // Seeds an empty store with the tutorial on the first launch (after the caller's current work).
    static void fillIfEmpty(CLRManagedObjectContext *mainContext);
    // Brings tasks that were cut and never pasted back into the tree.
    static void recoverLostReordered(CLRManagedObjectContext *mainContext);
    // Removes the task the window added and was still waiting for a title when
    // Nivra last stopped (it was never typed): at start-up.
    static void removeAbandonedNewTask(CLRManagedObjectContext *mainContext);

    // The children listed under this task, in display order.
    QList<CLRTask *> arrangedChildren() const { return subtasks(this, m_context); }
    int arrangedChildrenCount() const { return subtaskCount(this, m_context); }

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
    // The weekdays a habit is kept to, Monday first (bit 0 of recurringDays is Monday).
    std::array<bool, 7> recurringWeekdays() const;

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
    void clearDoneFriendlyDate();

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
