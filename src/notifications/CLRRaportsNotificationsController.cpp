/*
 * Turns each report kind enabled in the settings into one notification. The text is worded by the
 * report controller and the delivery date comes from the time controller for that type. The
 * identifier carries the type, so scheduling a type again replaces its pending report instead of
 * adding a second one.
 */
#include "notifications/CLRRaportsNotificationsController.h"

#include "notifications/CLRNotificationSounds.h"
#include "notifications/CLRRaportController.h"
#include "notifications/CLRUserNotificationCenter.h"
#include "settings/CLROptionsController.h"
#include "time/CLRTimeController.h"

#include <QCoreApplication>

CLRRaportsNotificationsController::CLRRaportsNotificationsController(CLRUserNotificationCenter *center,
                                                                     CLRNotificationSounds &sounds,
                                                                     const CLRRaportController &raports,
                                                                     CLROptionsController &options,
                                                                     const CLRTimeController &time)
    : m_center(center), m_sounds(sounds), m_raports(raports), m_options(options), m_time(time)
{
}

void CLRRaportsNotificationsController::scheduleRaports()
{
    // Settings are read anew at each call, so a report turned off is simply not added again after
    // the caller has cleared the schedule.
    if (m_options.morningReports())
        scheduleRaport(CLRReportMorning);
    if (m_options.eveningReports())
        scheduleRaport(CLRReportEvening);
}

void CLRRaportsNotificationsController::scheduleRaport(unsigned type)
{
    CLRUserNotification notification;
    notification.identifier = QStringLiteral("report:%1").arg(type);
    notification.title = QCoreApplication::translate("CLRRaportsNotificationsController", "Report");
    // The text is fixed at this point, so a morning count shows the store as it was when
    // scheduled, not at delivery.
    notification.informativeText = m_raports.raportForTime(type);
    notification.soundName = m_sounds.raportSoundName();
    notification.deliveryDate = m_time.dateForRaportType(type);
    m_center->scheduleNotification(notification);
}
