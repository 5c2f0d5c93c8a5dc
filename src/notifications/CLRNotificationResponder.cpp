#include "notifications/CLRNotificationResponder.h"

#include "base/Clock.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRNotificationScheduling.h"
#include "model/CLRTask.h"
#include "notifications/CLRNotificationActions.h"

CLRNotificationResponder::CLRNotificationResponder(CLRManagedObjectContext *context,
                                                   CLRNotificationScheduling &scheduling,
                                                   std::function<bool()> isFrontmost,
                                                   std::function<void()> bringForward)
    : m_context(context), m_scheduling(scheduling), m_isFrontmost(std::move(isFrontmost)),
      m_bringForward(std::move(bringForward))
{
}

bool CLRNotificationResponder::shouldPresentNotification(const CLRUserNotification &)
{
    return m_isFrontmost && !m_isFrontmost();
}

void CLRNotificationResponder::didDeliverNotification(const CLRUserNotification &)
{
    refresh();
}

void CLRNotificationResponder::didActivateNotification(const CLRUserNotification &notification,
                                                       const QString &actionIdentifier)
{
    // Rescheduling refreshes the Do list and rebuilds the schedule itself once
    // the new date is saved; rebuilding here first would schedule the old date.
    if (snoozeTask(notification, actionIdentifier))
        return;
    refresh();
    // The notification itself or its "Open" button: the user wants to see Nivra.
    // A snooze button leaves the window as it is.
    if (!CLRNotificationActions::snoozeSeconds(actionIdentifier) && m_bringForward)
        m_bringForward();
}

bool CLRNotificationResponder::snoozeTask(const CLRUserNotification &notification,
                                          const QString &actionIdentifier)
{
    const std::optional<qint64> seconds = CLRNotificationActions::snoozeSeconds(actionIdentifier);
    if (!seconds || notification.taskIdentifier.isEmpty())
        return false;
    CLRFetchRequest request;
    request.predicate = CLRPredicate::compare(CLRTaskKey::UniqueIdentifier, CLRPredicate::Operator::Equal,
                                              notification.taskIdentifier);
    request.fetchLimit = 1;
    CLRTask *task = m_context->executeFetchRequest(request).first();
    // A task completed, removed or moved to Organize since the reminder stays
    // where the user put it.
    if (!task || !task->isDo())
        return false;
    task->reschedule(Clock::now().addSecs(*seconds));
    return true;
}

void CLRNotificationResponder::refresh()
{
    CLRTask::refreshDoTasks(m_context);
    m_scheduling.rescheduleAll();
}
