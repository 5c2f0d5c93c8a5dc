#include "notifications/CLRTaskNotificationsController.h"

#include "base/Clock.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "notifications/CLRNotificationActions.h"
#include "notifications/CLRNotificationSounds.h"
#include "notifications/CLRUserNotificationCenter.h"
#include "settings/CLROptionsController.h"
#include "time/CLRLocalTime.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTaskTitleValueTransformer.h"
#include "time/CLRTimeController.h"

#include <QCoreApplication>

namespace {
constexpr qint64 secondsPerHour = 60 * 60;
} // namespace

// What a notification tells of a task.
struct CLRTaskNotificationsController::Due
{
    QString title;
    QString uniqueIdentifier;
    QDateTime laterDate;
};

// What every notification of one run shares.
struct CLRTaskNotificationsController::Run
{
    const Due &top;
    QString soundName;
    QList<CLRUserNotificationAction> snoozeActions;
};

CLRTaskNotificationsController::CLRTaskNotificationsController(CLRUserNotificationCenter *center,
                                                               CLRNotificationSounds &sounds,
                                                               CLROptionsController &options,
                                                               const CLRTimeController &time)
    : m_center(center), m_sounds(sounds), m_options(options), m_time(time)
{
}

QDateTime CLRTaskNotificationsController::horizon(const QDateTime &now) const
{
    // Strictly after the instant each time: at a day start itself, the next one is a day away.
    const QDateTime next = m_time.dateWithSnooze(CLRSnoozeTomorrow, now.addSecs(1));
    return m_time.dateWithSnooze(CLRSnoozeTomorrow, next.addSecs(1));
}

void CLRTaskNotificationsController::scheduleAllTasks(CLRManagedObjectContext *context, const QDateTime &horizon)
{
    // The head of Do up to the horizon, read as values: a copy, so that changes
    // to the store while scheduling do not disturb the walk.
    CLRFetchRequest request = CLRTask::doFetchRequest(context->collaborators());
    request.predicate =
        request.predicate && CLRPredicate::compare(CLRTaskKey::LaterDate, CLRPredicate::Operator::Less, horizon);
    std::vector<Due> tasks;
    context->forEachRecord(request, {CLRTaskKey::Title, CLRTaskKey::UniqueIdentifier, CLRTaskKey::LaterDate},
                           [&tasks](const CLRTaskRecord &task) {
                               tasks.push_back({task.title(), task.uniqueIdentifier(), task.laterDate()});
                           });
    if (tasks.empty())
        return;
    const bool reminders = m_options.notificationsEnabled();
    const bool hourly = m_options.hourNotifications();
    const Run run{tasks.front(), soundName(), CLRNotificationActions::snoozeActions()};
    const QDateTime now = Clock::now();

    QDateTime last = run.top.laterDate;
    int left = hourBudget;
    qsizetype titled = 0;
    for (const Due &task : tasks) {
        const QDateTime &date = task.laterDate;
        if (reminders && date > now) {
            scheduleTaskNotification(run, task, date, titled, false);
            // Tasks due at one moment share one gap; a spent budget schedules no more.
            if (hourly && left > 0 && last != date) {
                left = scheduleHourNotifications(run, last, titled, date, left);
                last = date;
            }
        }
        if (!task.title.isEmpty())
            ++titled;
    }
    if (hourly && left != 0)
        scheduleHourNotifications(run, last, titled, horizon, left);
}

QDateTime CLRTaskNotificationsController::nextHourDate(const QDateTime &date)
{
    const QDateTime local = date.toTimeZone(CLRLocalTime::zone());
    return CLRLocalTime::compose(local.date(), local.time().hour() + 1, 0);
}

QDateTime CLRTaskNotificationsController::nextPossibleFullHour(const QDateTime &date) const
{
    QDateTime from = date;
    const QDateTime now = Clock::now();
    if (from <= now)
        from = nextHourDate(now).addSecs(-secondsPerHour);
    return m_time.dateByConstrainingDayHours(from.addSecs(secondsPerHour));
}

void CLRTaskNotificationsController::scheduleTaskNotification(const Run &run, const Due &task,
                                                              const QDateTime &date, qsizetype otherTasks,
                                                              bool isHour)
{
    QString text = CLRTaskTitleValueTransformer::displayTitle(task.title);
    if (otherTasks >= 2)
        text = QCoreApplication::translate("CLRTaskNotificationsController", "%1 and %2 items more")
                   .arg(text, QString::number(otherTasks));
    CLRUserNotification notification;
    // A reminder announces its task's date, an hourly notification its hour.
    notification.identifier = isHour ? QStringLiteral("hour:%1").arg(date.toMSecsSinceEpoch())
                                     : QStringLiteral("task:%1").arg(task.uniqueIdentifier);
    notification.title = task.title;
    notification.informativeText = text;
    notification.soundName = run.soundName;
    notification.deliveryDate = date;
    notification.hasActionButton = true;
    notification.additionalActions = run.snoozeActions;
    if (!isHour)
        notification.taskIdentifier = task.uniqueIdentifier;
    m_center->scheduleNotification(notification);
}

int CLRTaskNotificationsController::scheduleHourNotifications(const Run &run, const QDateTime &from,
                                                              qsizetype otherTasks, const QDateTime &next,
                                                              int left)
{
    QDateTime hour = nextPossibleFullHour(nextHourDate(from).addSecs(-secondsPerHour));
    // A reminder about several waiting tasks has just said the same, so the
    // first hourly nudge waits one hour longer.
    if (otherTasks >= 2)
        hour = nextPossibleFullHour(hour);
    for (int scheduled = 0; scheduled < left; ++scheduled) {
        // Reaching the next reminder costs the gap one unit of the budget.
        if (hour >= next)
            return left - scheduled - 1;
        scheduleTaskNotification(run, run.top, hour, otherTasks, true);
        hour = nextPossibleFullHour(hour);
    }
    return 0;
}

QString CLRTaskNotificationsController::soundName()
{
    switch (m_options.notificationSounds()) {
    case 1:
        return m_sounds.notifSoundName();
    case 2:
        return m_center->defaultNotifSoundName();
    default:
        // 0, or a value edited into the settings file by hand: silent.
        return QString();
    }
}
