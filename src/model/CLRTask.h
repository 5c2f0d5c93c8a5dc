#pragma once

#include "model/CLRFetchRequest.h"
#include "model/CLRFetchResult.h"
#include "model/CLRIndentedText.h"
#include "model/CLRTaskKey.h"
#include "model/CLRTaskRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

class CLRManagedObjectContext;
struct CLRTaskCollaborators;

// The one entity of user data: a task, nested to any depth. Objects belong to the
// context that fetched them; every change goes through that context, which
// records it for saving, undo and observers. Dates read from the store are
// instants in UTC: take wall-clock parts through CLRLocalTime.
class CLRTask : public CLRTaskRecord
{
public:

    static QString entityName() { return QStringLiteral("CLRTask"); }

    // A cut task is marked with this position, far above any real one, and is
    // left out of Organize and of its parent's children until it is pasted.
    static constexpr int cutMarker = 1 << 30;

    // The three tab lists. Organize: root tasks, Do: scheduled tasks of any
    // depth, Done: completed tasks of any depth. The store's settings and day
    // (`with`) decide the details of Organize and Do; Done takes them too, so that
    // the three are made the same way.
    static CLRFetchRequest allRootTasksFetchRequest(const CLRTaskCollaborators &with);
    static CLRFetchRequest doFetchRequest(const CLRTaskCollaborators &with);
    static CLRFetchRequest doneFetchRequest(const CLRTaskCollaborators &with);
    static CLRFetchRequest doTopFetchRequest(const CLRTaskCollaborators &with);
    // The children listed under a task (null: the root tasks), in display order.
    static CLRFetchRequest subtasksForTask(const CLRTask *task, const CLRTaskCollaborators &with);
    // Every child listed under its parent, grouped by parent (by row), each
    // group in display order: the whole tree below the roots in one query.
    static CLRFetchRequest listedSubtasksFetchRequest(const CLRTaskCollaborators &with);

    static QList<CLRTask *> allRootTasks(CLRManagedObjectContext *context);
    static QList<CLRTask *> allTasks(CLRManagedObjectContext *context);
    static CLRFetchResult doTasks(CLRManagedObjectContext *context);
    static QList<CLRTask *> subtasks(const CLRTask *task, CLRManagedObjectContext *context);
    static CLRTask *doTopTask(CLRManagedObjectContext *context);
    static CLRTask *anyTask(CLRManagedObjectContext *context);
    static CLRTask *oldestTask(CLRManagedObjectContext *context);
    // A task whose stored attribute equals the value (an identity: at most one is expected).
    static CLRTask *taskWithValue(CLRTaskKey key, const QVariant &value, CLRManagedObjectContext *context);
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
    // Text import in bulk (one transaction; no objects, undo or change records):
    // every line becomes a task, each root with a fresh identity, after the root
    // tasks already there. Returns the number of tasks; -1 when the store
    // refused them (nothing was written; `error` says why).
    static qsizetype importIndentedText(const QString &text, CLRManagedObjectContext *context,
                                        CLRIndentedText::BlankLines blankLines, QString *error);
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
    bool isDeleted() const { return m_deleted; }

    void setTitle(const QString &title);
    void setUniqueIdentifier(const QString &identifier);
    void setCreatedDate(const QDateTime &date);
    void setModifiedDate(const QDateTime &date);
    void setLaterDate(const QDateTime &date);
    void setCompletedDate(const QDateTime &date);
    void setDeletedDate(const QDateTime &date);
    void setFocusStartingDate(const QDateTime &date);

    void setVisibleOrder(int order);
    void setSubtasksCount(int count);
    void setCellHeight(std::optional<double> height);
    void setIsDueDate(std::optional<bool> isDueDate);

    // The habit rule (see CLRTaskRecord).
    void setRecurringType(std::optional<int> type);
    void setRecurringTimes(std::optional<int> times);
    void setRecurringEvery(std::optional<int> every);
    void setRecurringDays(std::optional<int> days);

    void setFocusTime(std::optional<double> seconds);
    void setFocusElapsed(std::optional<double> seconds);
    void setRelaxTime(std::optional<double> seconds);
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

    // Generic change by key, for the store, undo and sync.
    void setValue(CLRTaskKey key, const QVariant &value);

private:
    friend class CLRManagedObjectContext;
    // The context fills the values in place.
    CLRTask(CLRManagedObjectContext *context, qint64 id);

    // Stores a value as the context applies a change (no recording, no notifications).
    void setPrimitiveValue(CLRTaskKey key, const QVariant &value);

    CLRManagedObjectContext *m_context;
    bool m_deleted = false;
    mutable std::optional<QString> m_doFriendlyDate;
    mutable std::optional<QString> m_doneFriendlyDate;
};
