#include "notifications/CLRFocusRelaxNotificationsController.h"

#include "focus/CLRFocusSeconds.h"
#include "model/CLRTask.h"
#include "notifications/CLRNotificationActions.h"
#include "notifications/CLRNotificationSounds.h"
#include "notifications/CLRUserNotificationCenter.h"
#include "time/CLROptionsController.h"

#include <QCoreApplication>

CLRFocusRelaxNotificationsController::CLRFocusRelaxNotificationsController(CLRUserNotificationCenter &center,
                                                                           CLRNotificationSounds &sounds)
    : m_center(center), m_sounds(sounds)
{
}

void CLRFocusRelaxNotificationsController::scheduleFocus(CLRManagedObjectContext *context)
{
    if (!CLROptionsController::sharedController()->focusRelaxNotifs())
        return;
    const CLRTask *top = CLRTask::doTopTask(context);
    if (!top || !top->focusStartingDate().isValid())
        return;
    const QDateTime start = top->focusStartingDate();
    const int focusTime = focusSeconds(top->focusTime());
    const int relaxTime = focusSeconds(top->relaxTime());
    if (focusSeconds(top->relaxElapsed()) == CLRTask::focusPhaseMarker)
        scheduleFocusTimer(start.addSecs(focusTime), true);
    if (relaxTime > 0) {
        // During the break the start date marks the break's own start, and the
        // notification ends it where the timer does.
        const int before = top->focusIsActive() ? focusTime : 0;
        scheduleFocusTimer(start.addSecs(before + relaxTime), false);
    }
}

void CLRFocusRelaxNotificationsController::scheduleFocusTimer(const QDateTime &date, bool isFocus)
{
    CLRUserNotification notification;
    notification.title = QStringLiteral("Nivra");
    notification.informativeText =
        isFocus ? QCoreApplication::translate("CLRFocusRelaxNotificationsController", "FOCUS DONE!")
                : QCoreApplication::translate("CLRFocusRelaxNotificationsController", "RELAX DONE!");
    notification.soundName = isFocus ? m_sounds.focusSoundName() : m_sounds.relaxSoundName();
    notification.deliveryDate = date;
    notification.hasActionButton = true;
    notification.additionalActions = CLRNotificationActions::snoozeActions();
    m_center.scheduleNotification(notification);
}
