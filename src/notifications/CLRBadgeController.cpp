/*
 * Turns the badge-type setting into a number and shows it. badgeNumber() picks a task count or a
 * 0/1 flag, and setCorrectBadge() sets the label and hides the badge when that number is 0.
 */
#include "notifications/CLRBadgeController.h"

#include "model/CLRTask.h"
#include "notifications/CLRDockBadge.h"
#include "settings/CLROptionsController.h"

#include <QString>

namespace {
enum BadgeType {
    DoNowCount = 1,
    AnyDoNow = 2,
    TodayCount = 3,
    AnyToday = 4,
};
} // namespace

CLRBadgeController::CLRBadgeController(CLRDockBadge &badge, CLRManagedObjectContext *context,
                                       CLROptionsController &options)
    : m_badge(badge), m_context(context), m_options(options)
{
}

void CLRBadgeController::setCorrectBadge()
{
    const int number = badgeNumber();
    m_badge.setBadgeLabel(number > 0 ? QString::number(number) : QString());
    m_badge.setBadgeVisible(number > 0);
}

int CLRBadgeController::badgeNumber() const
{
    switch (m_options.badgeType()) {
    case DoNowCount:
        return CLRTask::todayTasksDoNowCount(m_context);
    case AnyDoNow:
        // The Any types show 1 rather than the count, so the badge reads 1 whenever any task
        // qualifies.
        return CLRTask::todayTasksDoNowCount(m_context) > 0 ? 1 : 0;
    case TodayCount:
        // TodayCount adds both counts of today's tasks.
        return CLRTask::todayTasksDoCount(m_context) + CLRTask::todayTasksDoNowCount(m_context);
    case AnyToday:
        return CLRTask::todayTasksDoCount(m_context) + CLRTask::todayTasksDoNowCount(m_context) > 0 ? 1 : 0;
    default:
        // 0 (off), or a value edited into the settings file by hand.
        return 0;
    }
}
