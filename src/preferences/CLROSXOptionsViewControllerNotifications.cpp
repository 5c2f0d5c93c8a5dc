/*
 * Builds the Notifications pane as form rows, each bound to getters and setters of
 * CLROptionsController. There are switches for reminders, the hourly reminder, focus and relax
 * notifications and the two reports, choices for sound and badge, and time rows for when each
 * report comes.
 */
#include "preferences/CLROSXOptionsViewControllerNotifications.h"

#include "settings/CLROptionsController.h"
#include "time/CLRBadgeTypeValueTransformer.h"
#include "time/CLRNotificationSoundValueTransformer.h"

CLROSXOptionsViewControllerNotifications::CLROSXOptionsViewControllerNotifications(
    CLROptionsController &options, QWidget *parent)
    : CLRPreferencePane(options, tr("Notifications"), QStringLiteral("notifs"), parent)
{
    addSwitch("notifsEnabled", tr("Remind me of tasks"), &CLROptionsController::notificationsEnabled,
              &CLROptionsController::setNotificationsEnabled);
    addSwitch("hourNotifsEnabled", tr("Hourly reminder of what is left today"),
              &CLROptionsController::hourNotifications, &CLROptionsController::setHourNotifications);
    // The titles come from the value transformer; the stored index is both the selection shown and
    // what the setter is given.
    addChoice("notifSound", tr("Notification sound:"), titlesOf<CLRNotificationSoundValueTransformer>(3),
              options.notificationSounds(), [&options](int index) { options.setNotificationSounds(index); });
    addChoice("badgeType", tr("Badge:"), titlesOf<CLRBadgeTypeValueTransformer>(5), options.badgeType(),
              [&options](int index) { options.setBadgeType(index); });
    addSwitch("focusRelaxNotifications", tr("Focus and relax notifications"),
              &CLROptionsController::focusRelaxNotifs, &CLROptionsController::setFocusRelaxNotifs);
    addSwitch("morningReports", tr("Morning report"), &CLROptionsController::morningReports,
              &CLROptionsController::setMorningReports);
    // A report time is stored as separate hour and minute settings, so addTime gets two getters
    // and two setters.
    addTime("morningReportsDate", tr("Morning report at:"), &CLROptionsController::morningReportsH,
            &CLROptionsController::morningReportsM, &CLROptionsController::setMorningReportsH,
            &CLROptionsController::setMorningReportsM);
    addSwitch("eveningReports", tr("Evening report"), &CLROptionsController::eveningReports,
              &CLROptionsController::setEveningReports);
    addTime("eveningReportsDate", tr("Evening report at:"), &CLROptionsController::eveningReportsH,
            &CLROptionsController::eveningReportsM, &CLROptionsController::setEveningReportsH,
            &CLROptionsController::setEveningReportsM);
}
