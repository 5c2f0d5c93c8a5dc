// The list queries of the task entity.
#include "model/CLRTask.h"

#include "platform/Clock.h"
#include "time/CLROptionsController.h"
#include "time/CLRTimeController.h"

namespace {
using Op = CLRPredicate::Operator;

// Positions from here on mark a task taken out of the tree by a cut.
constexpr int hiddenTaskBound = 1024;
// "Tomorrow": the next start of the user's day.
constexpr unsigned snoozeTomorrow = 7;
} // namespace

CLRFetchRequest CLRTask::allRootTasksFetchRequest()
{
    CLRFetchRequest request;
    request.predicate = CLRPredicate::isNull(CLRTaskKey::Parent) && CLRPredicate::isNull(CLRTaskKey::CompletedDate);
    if (CLROptionsController::sharedController()->removeTasksWhenAddingReminder())
        request.predicate = request.predicate && CLRPredicate::isNull(CLRTaskKey::LaterDate);
    request.predicate =
        request.predicate && CLRPredicate::compare(CLRTaskKey::VisibleOrder, Op::Less, hiddenTaskBound);
    request.sortDescriptors = {{CLRTaskKey::VisibleOrder, true}, {CLRTaskKey::UniqueIdentifier, true}};
    return request;
}

CLRFetchRequest CLRTask::doFetchRequest()
{
    CLRFetchRequest request;
    request.predicate = CLRPredicate::isNotNull(CLRTaskKey::LaterDate)
                        && CLRPredicate::isNull(CLRTaskKey::CompletedDate)
                        && CLRPredicate::isNull(CLRTaskKey::DeletedDate);
    if (CLROptionsController::sharedController()->dimNonTodayTasks() == 2) {
        const QDateTime nextDayStart = CLRTimeController::sharedController()->dateWithSnooze(snoozeTomorrow, Clock::now());
        request.predicate = request.predicate && CLRPredicate::compare(CLRTaskKey::LaterDate, Op::Less, nextDayStart);
    }
    request.sortDescriptors = {{CLRTaskKey::LaterDate, true},
                               {CLRTaskKey::ModifiedDate, true},
                               {CLRTaskKey::UniqueIdentifier, true}};
    request.fetchBatchSize = 10;
    return request;
}

CLRFetchRequest CLRTask::doneFetchRequest()
{
    CLRFetchRequest request;
    request.predicate = CLRPredicate::isNotNull(CLRTaskKey::CompletedDate)
                        && CLRPredicate::isNull(CLRTaskKey::LaterDate)
                        && CLRPredicate::isNull(CLRTaskKey::DeletedDate);
    request.sortDescriptors = {{CLRTaskKey::CompletedDate, false}, {CLRTaskKey::UniqueIdentifier, true}};
    request.fetchBatchSize = 10;
    return request;
}
