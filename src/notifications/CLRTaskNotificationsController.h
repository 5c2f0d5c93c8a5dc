#pragma once

#include <QDateTime>
#include <QString>

class CLRManagedObjectContext;
class CLRNotificationSounds;
class CLROptionsController;
class CLRTimeController;
class CLRUserNotificationCenter;

// Task reminders (one at each future later date in Do) and hourly notifications
// about the Do top task, which fill the gaps between reminders on the full
// hours of the waking day, at most hourBudget per run.
class CLRTaskNotificationsController
{
public:
    static constexpr int hourBudget = 40;

    CLRTaskNotificationsController(CLRUserNotificationCenter *center, CLRNotificationSounds &sounds,
                                   CLROptionsController &options, const CLRTimeController &time);

    // Schedules the reminders and hourly notifications of the current Do list
    // due before the horizon; the caller has removed the earlier ones and
    // rebuilds the schedule when the horizon is reached.
    void scheduleAllTasks(CLRManagedObjectContext *context, const QDateTime &horizon);
    // How far ahead the schedule reaches from now: the day start after next
    // (one to two days), so a rebuild reads the head of Do, never all of it.
    QDateTime horizon(const QDateTime &now) const;

    // The full hour after the hour of the date (14:00 and 14:37 give 15:00).
    static QDateTime nextHourDate(const QDateTime &date);
    // The hour after the date (after the current hour when the date has
    // passed), moved to the day start when it falls in the night.
    QDateTime nextPossibleFullHour(const QDateTime &date) const;

private:
    struct Due;
    struct Run;

    // A notification about the task at the date; otherTasks counts the titled
    // tasks listed before it. Only a reminder names its task, so that its
    // snooze buttons act on it.
    void scheduleTaskNotification(const Run &run, const Due &task, const QDateTime &date,
                                  qsizetype otherTasks, bool isHour);
    // The hourly notifications between two reminders; returns the budget left.
    int scheduleHourNotifications(const Run &run, const QDateTime &from, qsizetype otherTasks,
                                  const QDateTime &next, int left);
    QString soundName();

    CLRUserNotificationCenter *m_center;
    CLRNotificationSounds &m_sounds;
    CLROptionsController &m_options;
    const CLRTimeController &m_time;
};
