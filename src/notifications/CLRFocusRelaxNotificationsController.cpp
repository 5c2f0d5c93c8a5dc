/*
 * Schedules the end-of-focus and end-of-relax notifications for the task the timer runs.
 * scheduleFocus() derives the phase ends from the task's start date and durations and hands each
 * future one to scheduleFocusTimer(), which builds the notification. rescheduleFocus() first
 * removes the pending notifications carrying either identifier, so each phase end stays a single
 * notification after the timer changes.
 */
#include "notifications/CLRFocusRelaxNotificationsController.h"

#include "base/Clock.h"
#include "model/CLRFocusSeconds.h"
#include "model/CLRTask.h"
#include "notifications/CLRNotificationActions.h"
#include "notifications/CLRNotificationSounds.h"
#include "notifications/CLRUserNotificationCenter.h"
#include "settings/CLROptionsController.h"

#include <QCoreApplication>

const QString CLRFocusRelaxNotificationsController::focusDoneIdentifier = QStringLiteral("focus-done");
const QString CLRFocusRelaxNotificationsController::relaxDoneIdentifier = QStringLiteral("relax-done");

CLRFocusRelaxNotificationsController::CLRFocusRelaxNotificationsController(
    CLRUserNotificationCenter &center, CLRNotificationSounds &sounds, CLROptionsController &options,
    std::function<const CLRTask *()> timedTask)
    : m_center(center), m_sounds(sounds), m_options(options), m_timedTask(std::move(timedTask))
{
}

void CLRFocusRelaxNotificationsController::scheduleFocus()
{
    if (!m_options.focusRelaxNotifs())
        return;
    // A missing provider and a provider returning null both mean no timed task.
    const CLRTask *task = m_timedTask ? m_timedTask() : nullptr;
    if (!task || !task->focusStartingDate().isValid())
        return;
    // The start date marks the start of the running phase: the focus phase's,
    // or during the break the break's own, and the timer ends each where these do.
    const QDateTime start = task->focusStartingDate();
    const int focusTime = focusSeconds(task->focusTime());
    const int relaxTime = focusSeconds(task->relaxTime());
    // With no relax time there is no break, so the start date is taken as the focus phase's start.
    const bool focusPhase = task->focusIsActive() || relaxTime == 0;
    // An end already past was announced when it came (the service delivers what
    // is due even when a rebuild removes it): announcing it again would repeat it.
    const QDateTime now = Clock::now();
    const auto schedule = [this, &now](const QDateTime &end, bool isFocus) {
        if (end > now)
            scheduleFocusTimer(end, isFocus);
    };
    // Example: with focus 1500 s and relax 300 s, started at 10:00 in focus, focus ends at 10:25
    // and relax at 10:30. During the break, started at 10:25, only the relax end at 10:30 is
    // scheduled.
    if (focusPhase)
        schedule(start.addSecs(focusTime), true);
    if (relaxTime > 0)
        schedule(start.addSecs((focusPhase ? focusTime : 0) + relaxTime), false);
}

void CLRFocusRelaxNotificationsController::rescheduleFocus()
{
    // Matched by identifier, so notifications of other kinds stay scheduled.
    for (const CLRUserNotification &notification : m_center.scheduledNotifications()) {
        if (notification.identifier == focusDoneIdentifier || notification.identifier == relaxDoneIdentifier)
            m_center.removeScheduledNotification(notification.handle);
    }
    scheduleFocus();
}

void CLRFocusRelaxNotificationsController::scheduleFocusTimer(const QDateTime &date, bool isFocus)
{
    CLRUserNotification notification;
    notification.identifier = isFocus ? focusDoneIdentifier : relaxDoneIdentifier;
    notification.title = QStringLiteral("Nivra");
    notification.informativeText =
        isFocus ? QCoreApplication::translate("CLRFocusRelaxNotificationsController", "FOCUS DONE!")
                : QCoreApplication::translate("CLRFocusRelaxNotificationsController", "RELAX DONE!");
    // Each phase takes its own sound from the sound settings.
    notification.soundName = isFocus ? m_sounds.focusSoundName() : m_sounds.relaxSoundName();
    notification.deliveryDate = date;
    notification.hasActionButton = true;
    notification.additionalActions = CLRNotificationActions::snoozeActions();
    m_center.scheduleNotification(notification);
}
