/*
 * Builds the Soft Time pane: two weekday pop-ups, spin boxes for the Later Today and Someday
 * offsets, and four time editors, each loaded from the options controller and written back through
 * the base pane's helpers.
 */
#include "preferences/CLROSXOptionsViewControllerTime.h"

#include "settings/CLROptionsController.h"
#include "time/CLRWeekdayValueTransformer.h"

CLROSXOptionsViewControllerTime::CLROSXOptionsViewControllerTime(CLROptionsController &options,
                                                                 QWidget *parent)
    : CLRPreferencePane(options, tr("Soft Time"), QStringLiteral("time"), parent)
{
    // The pop-ups list Sunday first; the settings number weekdays from 1 = Sunday.
    addChoice("weekStarts", tr("Week starts on:"), titlesOf<CLRWeekdayValueTransformer>(7),
              options.weekStartsDay() - 1, [&options](int index) { options.setWeekStartsDay(index + 1); });
    // Same shift as the week start: a stored 7 selects index 6, the seventh title, and choosing
    // index 0 writes 1.
    addChoice("weekendStarts", tr("Weekend starts on:"), titlesOf<CLRWeekdayValueTransformer>(7),
              options.weekendStartsDay() - 1,
              [&options](int index) { options.setWeekendStartsDay(index + 1); });
    // addNumber limits the value to 1 through 12; a stored value outside that range is clamped on
    // screen, but nothing is written back until the user changes it, because the value is set
    // before the connection.
    addNumber("laterPeriod", tr("Later Today:"), &CLROptionsController::laterHours,
              &CLROptionsController::setLaterHours, 12, tr("hours"));
    // Up to 24 months, shown for example as "+6 months".
    addNumber("somedayPeriod", tr("Someday:"), &CLROptionsController::somedayMonths,
              &CLROptionsController::setSomedayMonths, 24, tr("months"));
    // Each time editor reads the hour and the minute separately and writes both on every change.
    addTime("dayStartsDate", tr("Day starts at:"), &CLROptionsController::dayStartsH,
            &CLROptionsController::dayStartsM, &CLROptionsController::setDayStartsH,
            &CLROptionsController::setDayStartsM);
    addTime("dayEndsDate", tr("Day ends at:"), &CLROptionsController::dayEndsH,
            &CLROptionsController::dayEndsM, &CLROptionsController::setDayEndsH,
            &CLROptionsController::setDayEndsM);
    addTime("afternoonDate", tr("Afternoon:"), &CLROptionsController::afternoonH,
            &CLROptionsController::afternoonM, &CLROptionsController::setAfternoonH,
            &CLROptionsController::setAfternoonM);
    addTime("eveningDate", tr("Evening:"), &CLROptionsController::eveningH, &CLROptionsController::eveningM,
            &CLROptionsController::setEveningH, &CLROptionsController::setEveningM);
}
