/*
 * Works out the instants and texts of scheduling choices from the shared settings and the local
 * clock. dateWithSnooze() is the hub. Through the Tomorrow choice it gives the next day start,
 * from which the day end, night, report times and day progress are derived, while the week choices
 * go through beginningOfWeekday(). Titles come from snoozeTitles by type and images from
 * imageTable by translated title. Do and Done labels go to their own cached label classes.
 * sharedController() keeps one controller for each settings object for the life of the program.
 */
#include "time/CLRTimeController.h"

#include "base/Clock.h"
#include "settings/CLROptionsController.h"
#include "time/CLRDatePattern.h"
#include "time/CLRDoDateLabels.h"
#include "time/CLRDoneDateLabels.h"
#include "time/CLRLocalTime.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMutex>
#include <QtGlobal>

#include <iterator>
#include <map>
#include <memory>

namespace {
// Titles of the snooze types, indexed by type.
const char *const snoozeTitles[] = {
    "",
    QT_TRANSLATE_NOOP("CLRTimeController", "Do now"),
    QT_TRANSLATE_NOOP("CLRTimeController", "Very soon"),
    QT_TRANSLATE_NOOP("CLRTimeController", "In one hour"),
    QT_TRANSLATE_NOOP("CLRTimeController", "Later Today"),
    QT_TRANSLATE_NOOP("CLRTimeController", "Afternoon"),
    QT_TRANSLATE_NOOP("CLRTimeController", "Evening"),
    QT_TRANSLATE_NOOP("CLRTimeController", "Tomorrow"),
    QT_TRANSLATE_NOOP("CLRTimeController", "Later this weekend"),
    QT_TRANSLATE_NOOP("CLRTimeController", "Later this week"),
    QT_TRANSLATE_NOOP("CLRTimeController", "Weekend"),
    QT_TRANSLATE_NOOP("CLRTimeController", "Next Week"),
    QT_TRANSLATE_NOOP("CLRTimeController", "Next Month"),
    QT_TRANSLATE_NOOP("CLRTimeController", "Someday"),
};
// Slot 0 is empty and the 13 named types follow, so this equals CLRSnoozeSomeday.
constexpr unsigned lastSnoozeType = std::size(snoozeTitles) - 1;

// Image of every title a choice or a Do section can carry; the first match
// wins, which matters only when two titles share a translation.
struct ImageEntry
{
    const char *title;
    const char *image;
};
const ImageEntry imageTable[] = {
    {QT_TRANSLATE_NOOP("CLRTimeController", "Do now"), "snooze-now"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Very soon"), "snooze-15m"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "In one hour"), "snooze-1h"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Later Today"), "snooze-later"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Tomorrow Afternoon"), "snooze-afternoon"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "This Afternoon"), "snooze-afternoon"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Afternoon"), "snooze-afternoon"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Tomorrow Evening"), "snooze-evening"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "This Evening"), "snooze-evening"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Evening"), "snooze-evening"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Tomorrow"), "snooze-tomorrow"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Next Weekend"), "snooze-weekend"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Weekend"), "snooze-weekend"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Later this weekend"), "snooze-weekend"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Next Week"), "snooze-next-week"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Later this week"), "snooze-next-week"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Next Month"), "snooze-month"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Someday"), "snooze-someday"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Later this month"), "snooze-month"},
    {QT_TRANSLATE_NOOP("CLRTimeController", "Later this year"), "snooze-someday"},
};

constexpr qint64 secondsPerHour = 3600;
} // namespace

CLRTimeController *CLRTimeController::sharedController()
{
    // Start-up and tests install settings of their own; a day model handed out for
    // earlier ones stays valid, so whoever holds it never reads freed settings.
    static QMutex mutex;
    static std::map<const CLROptionsController *, std::unique_ptr<CLRTimeController>> made;
    CLROptionsController *options = CLROptionsController::sharedController();
    QMutexLocker lock(&mutex);
    // operator[] makes an empty slot for settings not seen before; the lock ensures only one
    // controller is built for each settings object.
    std::unique_ptr<CLRTimeController> &controller = made[options];
    if (!controller)
        controller = std::make_unique<CLRTimeController>(*options);
    return controller.get();
}

QDateTime CLRTimeController::dateWithSnooze(unsigned type, const QDateTime &from) const
{
    CLROptionsController &o = options();
    switch (type) {
    // Do now ignores `from` and always reads the clock.
    case CLRSnoozeDoNow:
        return Clock::now();
    case CLRSnoozeVerySoon:
        return from.addSecs(15 * 60);
    case CLRSnoozeInOneHour:
        return from.addSecs(secondsPerHour);
    case CLRSnoozeLaterToday:
        // Elapsed seconds, not wall-clock hours: with laterHours 3, 14:10 gives the instant three
        // real hours on.
        return from.addSecs(o.laterHours() * secondsPerHour);
    case CLRSnoozeAfternoon:
        return nextTimeOfDay(from, o.afternoonH(), o.afternoonM());
    case CLRSnoozeEvening:
        return nextTimeOfDay(from, o.eveningH(), o.eveningM());
    case CLRSnoozeTomorrow:
        // The next day start at or after `from`: at 06:00 with a 07:00 day start it is today's
        // 07:00.
        return nextTimeOfDay(from, o.dayStartsH(), o.dayStartsM());
    case CLRSnoozeLaterThisWeekend:
        // The four week choices ignore `from` and measure from the clock.
        return laterThisWeekend();
    case CLRSnoozeLaterThisWeek:
        return laterThisWeek();
    case CLRSnoozeWeekend:
        return beginningOfWeekend();
    case CLRSnoozeNextWeek:
        return beginningOfWeek();
    case CLRSnoozeNextMonth:
    case CLRSnoozeSomeday: {
        const int months = type == CLRSnoozeNextMonth ? 1 : o.somedayMonths();
        // addMonths keeps the date inside the target month, so a 31st becomes that month's last
        // day, then takes the day start.
        return CLRLocalTime::compose(CLRLocalTime::date(from).addMonths(months), o.dayStartsH(),
                                     o.dayStartsM());
    }
    // Type 0 and anything above Someday give an invalid date.
    default:
        return QDateTime();
    }
}

QDateTime CLRTimeController::dateWithSnooze(unsigned type) const
{
    return dateWithSnooze(type, Clock::now());
}

QDateTime CLRTimeController::nextTimeOfDay(const QDateTime &from, int hour, int minute) const
{
    const QDate day = CLRLocalTime::date(from);
    const QDateTime target = CLRLocalTime::compose(day, hour, minute);
    // A `from` equal to the target has not passed it, so the same instant comes back.
    return from > target ? CLRLocalTime::compose(day.addDays(1), hour, minute) : target;
}

QDateTime CLRTimeController::beginningOfWeek() const
{
    return beginningOfWeekday(options().weekStartsDay());
}

QDateTime CLRTimeController::beginningOfWeekend() const
{
    return beginningOfWeekday(options().weekendStartsDay());
}

QDateTime CLRTimeController::beginningOfWeekday(int weekday) const
{
    // Weekdays count from 0 = Sunday here; the setting counts from 1 = Sunday.
    const auto daysAfter = [](int day, int start) { return ((day - start) % 7 + 7) % 7; };
    const QDateTime now = Clock::now();
    const QDate today = CLRLocalTime::date(now);
    const int firstWeekday = QLocale().firstDayOfWeek() % 7;
    // Example: Wednesday (3) in a locale whose week starts Monday (1): daysAfter(3, 1) is 2, so
    // weekStart is Monday. A Saturday setting of 7 becomes 6, and daysAfter(6, 1) is 5, which is
    // Saturday.
    const QDate weekStart = today.addDays(-daysAfter(today.dayOfWeek() % 7, firstWeekday));
    const QDate day = weekStart.addDays(daysAfter(weekday - 1, firstWeekday));
    CLROptionsController &o = options();
    const QDateTime target = CLRLocalTime::compose(day, o.dayStartsH(), o.dayStartsM());
    // Once that day start has passed, the same weekday one week on.
    return now > target ? CLRLocalTime::compose(day.addDays(7), o.dayStartsH(), o.dayStartsM()) : target;
}

QDateTime CLRTimeController::laterThisWeek() const
{
    // One calendar day after the next day start, at the same wall time.
    return CLRLocalTime::addDays(dateWithSnooze(CLRSnoozeTomorrow), 1);
}

QDateTime CLRTimeController::laterThisWeekend() const
{
    return CLRLocalTime::addDays(beginningOfWeekend(), 1);
}

int CLRTimeController::hoursOfSleep() const
{
    CLROptionsController &o = options();
    // Sleep counts only when the day start hour is after the day end hour. Start 7 and end 2 give
    // 5, and start 7 and end 23 fall back to 5.
    return o.dayStartsH() > o.dayEndsH() ? o.dayStartsH() - o.dayEndsH() : 5;
}

QDateTime CLRTimeController::dayEndDate(const QDateTime &date) const
{
    // With a 07:00 day start and 5 hours of sleep, the day end is 02:00 before the next day start;
    // the minutes of the day end setting play no part.
    return dateWithSnooze(CLRSnoozeTomorrow, date).addSecs(-hoursOfSleep() * secondsPerHour);
}

bool CLRTimeController::isNight(const QDateTime &date) const
{
    // A fixed five hours before the day start, whatever the hours of sleep.
    const QDateTime dayStart = dateWithSnooze(CLRSnoozeTomorrow, date);
    // Both ends are open, so the day start itself counts as day.
    return date > dayStart.addSecs(-5 * secondsPerHour) && date < dayStart;
}

QDateTime CLRTimeController::dateByConstrainingDayHours(const QDateTime &date) const
{
    // A time in the night moves to the following day start; any other time is kept.
    return isNight(date) ? dateWithSnooze(CLRSnoozeTomorrow, date) : date;
}

bool CLRTimeController::isTodoToday(const QDateTime &date) const
{
    // Measured from now: anything before the next day start counts as today, past dates included.
    return date < dateWithSnooze(CLRSnoozeTomorrow);
}

QDateTime CLRTimeController::dateForRaportType(unsigned type) const
{
    // Any other report type has no time and gives an invalid date.
    if (type != CLRReportMorning && type != CLRReportEvening)
        return QDateTime();
    CLROptionsController &o = options();
    const bool morning = type == CLRReportMorning;
    // The morning report falls on the day of the next day start and the evening report on today's
    // date; either one moves a day on once it has passed.
    const QDate day = CLRLocalTime::date(morning ? dateWithSnooze(CLRSnoozeTomorrow) : Clock::now());
    const int hour = morning ? o.morningReportsH() : o.eveningReportsH();
    const int minute = morning ? o.morningReportsM() : o.eveningReportsM();
    const QDateTime report = CLRLocalTime::compose(day, hour, minute);
    return report < Clock::now() ? CLRLocalTime::compose(day.addDays(1), hour, minute) : report;
}

float CLRTimeController::dayProgress(const QDateTime &date) const
{
    // Single precision on purpose: the dials move in the same 128-second steps
    // as they always have.
    const auto seconds = [](const QDateTime &instant) {
        return static_cast<float>(instant.toSecsSinceEpoch());
    };
    const float start = seconds(CLRLocalTime::addDays(dateWithSnooze(CLRSnoozeTomorrow), -1));
    const float end = seconds(dayEndDate(Clock::now()).addSecs(-2 * secondsPerHour));
    // 0 at today's day start and 1 two hours before the day end; earlier dates give negatives and
    // later ones exceed 1.
    return (seconds(date) - start) / (end - start);
}

int CLRTimeController::minutesTillEndOfTheDay() const
{
    const QDateTime now = Clock::now();
    const QDateTime end = dayEndDate(now).addSecs(-2 * secondsPerHour);
    // Integer division truncates toward zero: 90.5 minutes give 90, and a passed end gives a
    // negative count.
    return static_cast<int>(now.msecsTo(end) / 60000);
}

bool CLRTimeController::isBeforeMidday() const
{
    // The wall-clock hour in the user's zone; from 12:00 on the result is false.
    return Clock::now().toTimeZone(CLRLocalTime::zone()).time().hour() < 12;
}

bool CLRTimeController::isBeforeMidnight() const
{
    const QTime now = Clock::now().toTimeZone(CLRLocalTime::zone()).time();
    CLROptionsController &o = options();
    return now.hour() > o.dayStartsH() && now.minute() > o.dayStartsM();
}

QString CLRTimeController::stringForSnooze(unsigned type) const
{
    if (type == CLRSnoozeWeekend) {
        const QDateTime now = Clock::now();
        // Whole days from now to the next week start and the next weekend start. For example, on
        // Sunday afternoon with a Monday week start and a Saturday weekend start these come to 0
        // and 5, so a new week begins first and the title is "Next Weekend".
        if (CLRLocalTime::wholeDaysBetween(now, beginningOfWeek()) <
            CLRLocalTime::wholeDaysBetween(now, beginningOfWeekend()))
            return tr("Next Weekend");
    }
    return stringForSnoozeNew(type);
}

QString CLRTimeController::stringForSnoozeNew(unsigned type)
{
    // Type 0 and types past the table give empty text.
    return type >= 1 && type <= lastSnoozeType ? tr(snoozeTitles[type]) : QString();
}

QString CLRTimeController::imageStringForSnoozeString(const QString &title) const
{
    for (const ImageEntry &entry : imageTable) {
        // Each title is translated at the time of the call, so a language change needs no rebuilt
        // table; a title with no match gives an empty name.
        if (title == tr(entry.title))
            return QLatin1String(entry.image);
    }
    return QString();
}

QString CLRTimeController::timeStringForDate(const QDateTime &date) const
{
    const QString time = is24H() ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm a");
    // Days are counted between user days (each ending at the day end), not as
    // elapsed 24-hour spans: seen on Monday afternoon, Wednesday morning is
    // "Wednesday", not "Tomorrow".
    const qint64 days = userDay(Clock::now()).daysTo(userDay(date));
    // Past dates and any date in the current user day read "Today".
    if (days <= 0)
        return QStringLiteral("%1, %2").arg(tr("Today"), CLRDatePattern::format(date, time));
    if (days == 1)
        return QStringLiteral("%1, %2").arg(tr("Tomorrow"), CLRDatePattern::format(date, time));
    // Two to six user days ahead show the weekday; further ones show the month and day.
    const QString day = days < 7 ? QStringLiteral("EEEE, ") : QStringLiteral("MMM dd, ");
    return CLRDatePattern::format(date, day + time);
}

QDate CLRTimeController::userDay(const QDateTime &instant) const
{
    // The calendar day whose user day holds the instant: the wall clock moved
    // back by the time of the day end (03:00 by default).
    CLROptionsController &o = options();
    // Seconds from midnight to the day end: a 07:00 start with 5 hours of sleep gives (2*60+0)*60
    // = 7200, which is 02:00. At that setting, 01:30 moves back to 23:30 and counts toward the
    // previous date.
    const qint64 dayEnd = ((o.dayStartsH() - hoursOfSleep()) * 60 + o.dayStartsM()) * 60;
    const QDateTime local = instant.toTimeZone(CLRLocalTime::zone());
    // Built as UTC so the shift is plain arithmetic with no daylight-saving jump in it.
    return QDateTime(local.date(), local.time(), Qt::UTC).addSecs(-dayEnd).date();
}

QString CLRTimeController::doDate(const QDateTime &date) const
{
    // Every call goes through the shared label set, so labelling a whole list in a row builds it
    // only once.
    return CLRDoDateLabels::current(*this).label(date);
}

QString CLRTimeController::doneDate(const QDateTime &date) const
{
    // The Done labels are cached against the settings rather than against this controller.
    return CLRDoneDateLabels::current(options()).label(date);
}

bool CLRTimeController::is24H() const
{
    return CLRDatePattern::is24H();
}
