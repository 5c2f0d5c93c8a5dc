// The list queries of the task entity.
#include "model/CLRTask.h"

#include "base/Clock.h"
#include "model/CLRManagedObjectContext.h"
#include "settings/CLROptionsController.h"
#include "time/CLRLocalTime.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTimeController.h"

#include <QPointer>
#include <QTimer>

namespace {
using Op = CLRPredicate::Operator;

// Positions at or above cutMarker mark a cut task, which recoverLostReordered gathers back; every
// list query here hides them.
CLRPredicate visible()
{
    return CLRPredicate::compare(CLRTaskKey::VisibleOrder, Op::Less, CLRTask::cutMarker);
}

// Do: has a later date and is neither completed nor deleted.
CLRPredicate doPredicate()
{
    return CLRPredicate::isNotNull(CLRTaskKey::LaterDate) && CLRPredicate::isNull(CLRTaskKey::CompletedDate)
           && CLRPredicate::isNull(CLRTaskKey::DeletedDate);
}

// Done: completed, without a later date, not deleted. A task with both dates is in neither list.
CLRPredicate donePredicate()
{
    return CLRPredicate::isNotNull(CLRTaskKey::CompletedDate) && CLRPredicate::isNull(CLRTaskKey::LaterDate)
           && CLRPredicate::isNull(CLRTaskKey::DeletedDate);
}

// Which children a list shows under their parent; under the invisible root
// both conditions always apply.
CLRPredicate listedChild(bool atRoot, CLROptionsController *options)
{
    // Scheduled and completed children are hidden under a parent only when their option is on. At
    // the root both are always hidden.
    CLRPredicate predicate = visible();
    if (atRoot || options->removeTasksWhenAddingReminder())
        predicate = predicate && CLRPredicate::isNull(CLRTaskKey::LaterDate);
    if (atRoot || options->removeTasksWhenCompleting())
        predicate = predicate && CLRPredicate::isNull(CLRTaskKey::CompletedDate);
    return predicate;
}

// uniqueIdentifier breaks ties in position, so equal positions still list in a fixed order.
const std::vector<CLRSortDescriptor> siblingOrder = {{CLRTaskKey::VisibleOrder, true},
                                                     {CLRTaskKey::UniqueIdentifier, true}};
// Newest completion first, with ties broken by identifier.
const std::vector<CLRSortDescriptor> doneOrder = {{CLRTaskKey::CompletedDate, false},
                                                  {CLRTaskKey::UniqueIdentifier, true}};

// The Tomorrow snooze date from now, which these queries take as the end of today.
QDateTime nextDayStart(const CLRTimeController &time)
{
    return time.dateWithSnooze(CLRSnoozeTomorrow, Clock::now());
}

CLRTask *firstOf(CLRFetchRequest request, CLRManagedObjectContext *context)
{
    // Only one row is read. The request is taken by value, so the caller's copy is unchanged.
    request.fetchLimit = 1;
    request.fetchBatchSize = 1;
    return context->executeFetchRequest(request).first();
}

int countOf(const CLRPredicate &predicate, CLRManagedObjectContext *context)
{
    CLRFetchRequest request;
    request.predicate = predicate;
    return context->countForFetchRequest(request);
}

// The refresh timer lives as long as the process.
QTimer *refreshTimer = nullptr;
} // namespace

CLRFetchRequest CLRTask::allRootTasksFetchRequest(const CLRTaskCollaborators &with)
{
    CLRFetchRequest request;
    // Uncompleted, uncut roots, also unscheduled when that option is on; read ten at a time.
    request.predicate = CLRPredicate::isNull(CLRTaskKey::Parent) && CLRPredicate::isNull(CLRTaskKey::CompletedDate);
    if (with.options->removeTasksWhenAddingReminder())
        request.predicate = request.predicate && CLRPredicate::isNull(CLRTaskKey::LaterDate);
    request.predicate = request.predicate && visible();
    request.sortDescriptors = siblingOrder;
    request.fetchBatchSize = 10;
    return request;
}

CLRFetchRequest CLRTask::doFetchRequest(const CLRTaskCollaborators &with)
{
    CLRFetchRequest request;
    request.predicate = doPredicate();
    // With dimNonTodayTasks at 2, only tasks scheduled before nextDayStart are listed.
    if (with.options->dimNonTodayTasks() == 2)
        request.predicate =
            request.predicate && CLRPredicate::compare(CLRTaskKey::LaterDate, Op::Less, nextDayStart(*with.time));
    // Earliest date first; among equal dates the least recently modified comes first, then ties go
    // by identifier.
    request.sortDescriptors = {{CLRTaskKey::LaterDate, true},
                               {CLRTaskKey::ModifiedDate, true},
                               {CLRTaskKey::UniqueIdentifier, true}};
    request.fetchBatchSize = 10;
    return request;
}

CLRFetchRequest CLRTask::doneFetchRequest(const CLRTaskCollaborators &)
{
    CLRFetchRequest request;
    request.predicate = donePredicate();
    request.sortDescriptors = doneOrder;
    request.fetchBatchSize = 10;
    return request;
}

// The head of the Do order, which doTopTask returns and stopIfTop compares against.
CLRFetchRequest CLRTask::doTopFetchRequest(const CLRTaskCollaborators &with)
{
    CLRFetchRequest request = doFetchRequest(with);
    request.fetchLimit = 1;
    request.fetchBatchSize = 1;
    return request;
}

CLRFetchRequest CLRTask::subtasksForTask(const CLRTask *task, const CLRTaskCollaborators &with)
{
    CLRFetchRequest request;
    // A null task takes the root branch of listedChild, so scheduled and completed tasks are
    // always hidden there.
    request.predicate = CLRPredicate::parentIs(task) && listedChild(!task, with.options);
    request.sortDescriptors = siblingOrder;
    request.fetchBatchSize = 10;
    return request;
}

CLRFetchRequest CLRTask::listedSubtasksFetchRequest(const CLRTaskCollaborators &with)
{
    CLRFetchRequest request;
    // Every listed subtask across all parents, grouped by parent and then in sibling order.
    request.predicate = CLRPredicate::isNotNull(CLRTaskKey::Parent) && listedChild(false, with.options);
    request.sortDescriptors = {{CLRTaskKey::Parent, true}};
    request.sortDescriptors.insert(request.sortDescriptors.end(), siblingOrder.begin(), siblingOrder.end());
    return request;
}

QList<CLRTask *> CLRTask::allRootTasks(CLRManagedObjectContext *context)
{
    return context->executeFetchRequest(allRootTasksFetchRequest(context->collaborators())).toList();
}

CLRTask *CLRTask::taskWithValue(CLRTaskKey key, const QVariant &value, CLRManagedObjectContext *context)
{
    CLRFetchRequest request;
    request.predicate = CLRPredicate::compare(key, Op::Equal, value);
    // The first task whose key equals value, in no set order.
    return firstOf(request, context);
}

// Every task, including cut, done and deleted ones, least recently modified first.
QList<CLRTask *> CLRTask::allTasks(CLRManagedObjectContext *context)
{
    CLRFetchRequest request;
    request.sortDescriptors = {{CLRTaskKey::ModifiedDate, true}};
    return context->executeFetchRequest(request).toList();
}

CLRFetchResult CLRTask::doTasks(CLRManagedObjectContext *context)
{
    return context->executeFetchRequest(doFetchRequest(context->collaborators()));
}

QList<CLRTask *> CLRTask::subtasks(const CLRTask *task, CLRManagedObjectContext *context)
{
    return context->executeFetchRequest(subtasksForTask(task, context->collaborators())).toList();
}

CLRTask *CLRTask::doTopTask(CLRManagedObjectContext *context)
{
    return firstOf(doFetchRequest(context->collaborators()), context);
}

CLRTask *CLRTask::anyTask(CLRManagedObjectContext *context)
{
    CLRFetchRequest request;
    request.sortDescriptors = {{CLRTaskKey::ModifiedDate, true}};
    return firstOf(request, context);
}

// The Done query reversed, which yields the earliest completion.
CLRTask *CLRTask::oldestTask(CLRManagedObjectContext *context)
{
    CLRFetchRequest request = doneFetchRequest(context->collaborators());
    request.sortDescriptors = {{CLRTaskKey::CompletedDate, true}, {CLRTaskKey::UniqueIdentifier, true}};
    return firstOf(request, context);
}

CLRTask *CLRTask::taskBeforeDate(const QDateTime &date, CLRManagedObjectContext *context)
{
    CLRFetchRequest request = doneFetchRequest(context->collaborators());
    // doneOrder puts the latest completion first, so this is the newest done task completed at or
    // before date.
    request.predicate = donePredicate() && CLRPredicate::compare(CLRTaskKey::CompletedDate, Op::LessOrEqual, date);
    return firstOf(request, context);
}

int CLRTask::allTasksCount(CLRManagedObjectContext *context)
{
    // An empty predicate counts every task, including cut and deleted ones.
    return countOf({}, context);
}

int CLRTask::numberOfRootTasks(CLRManagedObjectContext *context)
{
    return context->countForFetchRequest(allRootTasksFetchRequest(context->collaborators()));
}

int CLRTask::doTasksCount(CLRManagedObjectContext *context)
{
    return context->countForFetchRequest(doFetchRequest(context->collaborators()));
}

// Counts with the same rules as subtasks, so the two agree.
int CLRTask::subtaskCount(const CLRTask *task, CLRManagedObjectContext *context)
{
    return context->countForFetchRequest(subtasksForTask(task, context->collaborators()));
}

int CLRTask::todayTasksDoNowCount(CLRManagedObjectContext *context)
{
    // Do tasks due at or before now, overdue ones included.
    return countOf(doPredicate() && CLRPredicate::compare(CLRTaskKey::LaterDate, Op::LessOrEqual, Clock::now()), context);
}

int CLRTask::todayTasksDoCount(CLRManagedObjectContext *context)
{
    // Strictly after now: a task due this very moment is already counted as due now.
    return countOf(doPredicate() && CLRPredicate::compare(CLRTaskKey::LaterDate, Op::Greater, Clock::now())
                       && CLRPredicate::compare(CLRTaskKey::LaterDate, Op::LessOrEqual,
                                                  nextDayStart(*context->collaborators().time)),
                   context);
}

int CLRTask::numberOfDoneTasks(int daysBack, CLRManagedObjectContext *context)
{
    // A one-day window ending at tomorrow's start shifted back daysBack days: 0 counts today, 1
    // counts yesterday. Both ends are inclusive, so a completion exactly at a day boundary counts
    // for both days.
    const QDateTime end = CLRLocalTime::addDays(nextDayStart(*context->collaborators().time), -daysBack);
    const QDateTime start = CLRLocalTime::addDays(end, -1);
    return countOf(donePredicate() && CLRPredicate::compare(CLRTaskKey::CompletedDate, Op::GreaterOrEqual, start)
                       && CLRPredicate::compare(CLRTaskKey::CompletedDate, Op::LessOrEqual, end),
                   context);
}

QDateTime CLRTask::doNowDate(CLRManagedObjectContext *context)
{
    return doNowDateFromDate(Clock::now(), context);
}

QDateTime CLRTask::doNowDateFromDate(const QDateTime &date, CLRManagedObjectContext *context)
{
    // The base is the earlier of date and the top Do task's date. For example, date today 14:30
    // with the top task due yesterday 09:00 gives the day before yesterday at 14:30. With no top
    // task, or one due later, the result is yesterday at 14:30.
    QDateTime base = date;
    if (CLRTask *top = doTopTask(context); top && date > top->laterDate())
        base = top->laterDate();
    // The day of the base at the time of day of the given date, one day earlier:
    // before every Do task and already due.
    const QTime time = date.toLocalTime().time();
    const QDateTime composed = CLRLocalTime::compose(CLRLocalTime::date(base), time.hour(), time.minute());
    return CLRLocalTime::addDays(composed, -1);
}

void CLRTask::initializeRefreshTimer(CLRManagedObjectContext *mainContext)
{
    if (refreshTimer)
        return;
    // One timer serves the whole process. Every fifteen minutes it refreshes the Do names on
    // mainContext, which owns it. When the timer is destroyed the pointer is reset, so a later
    // call can start a new one.
    refreshTimer = new QTimer(mainContext);
    refreshTimer->setInterval(900 * 1000);
    QObject::connect(refreshTimer, &QTimer::timeout, mainContext, [mainContext] { refreshDoTasks(mainContext); });
    QObject::connect(refreshTimer, &QObject::destroyed, [] { refreshTimer = nullptr; });
    refreshTimer->start();
}

void CLRTask::refreshDoTasks(CLRManagedObjectContext *mainContext)
{
    QPointer<CLRManagedObjectContext> context(mainContext);
    // The work is queued and skipped if the context is gone by then.
    mainContext->enqueue([context] {
        if (!context)
            return;
        // Only loaded tasks carry a cached name; the rest compute a fresh one when read.
        const CLRTimeController *time = context->collaborators().time;
        for (CLRTask *task : context->registeredTasks()) {
            // A cached name is cleared only when the time controller now gives a different one for
            // the same date, so unchanged names keep their cache.
            if (task->isDo() && task->m_doFriendlyDate
                && time->doDate(task->laterDate()) != *task->m_doFriendlyDate)
                task->clearDoFriendlyDate();
            // Done sections age too: "Done Today" becomes "Yesterday".
            if (task->isDone() && task->m_doneFriendlyDate
                && time->doneDate(task->completedDate()) != *task->m_doneFriendlyDate)
                task->clearDoneFriendlyDate();
        }
    });
}
