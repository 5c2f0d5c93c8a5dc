#include "model/CLRRecurringController.h"

#include "base/Clock.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "time/CLRIsoDate.h"
#include "time/CLRLocalTime.h"
#include "time/CLRTimeController.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// "every day", "every 2 days": whole phrases, as languages bend the word
// "every" by the unit. Indexed by recurringType minus 1.
struct UnitPhrases
{
    const char *one;
    const char *many; // %1: how many units
};
const UnitPhrases unitPhrases[] = {
    {QT_TRANSLATE_NOOP("CLRRecurringController", "every day"),
     QT_TRANSLATE_NOOP("CLRRecurringController", "every %1 days")},
    {QT_TRANSLATE_NOOP("CLRRecurringController", "every week"),
     QT_TRANSLATE_NOOP("CLRRecurringController", "every %1 weeks")},
    {QT_TRANSLATE_NOOP("CLRRecurringController", "every month"),
     QT_TRANSLATE_NOOP("CLRRecurringController", "every %1 months")},
    {QT_TRANSLATE_NOOP("CLRRecurringController", "every year"),
     QT_TRANSLATE_NOOP("CLRRecurringController", "every %1 years")},
};

// Monday first, as the weekday bits of recurringDays.
const char *const dayAbbreviations[] = {
    QT_TRANSLATE_NOOP("CLRRecurringController", "Mon,"), QT_TRANSLATE_NOOP("CLRRecurringController", "Tue,"),
    QT_TRANSLATE_NOOP("CLRRecurringController", "Wed,"), QT_TRANSLATE_NOOP("CLRRecurringController", "Thu,"),
    QT_TRANSLATE_NOOP("CLRRecurringController", "Fri,"), QT_TRANSLATE_NOOP("CLRRecurringController", "Sat,"),
    QT_TRANSLATE_NOOP("CLRRecurringController", "Sun,"),
};

// A stored 0 (or a missing value) would divide by zero or stand still, and a
// huge one would carry the date past the calendar; the editor writes neither,
// so they can only come from old or synced data.
int bounded(std::optional<int> value)
{
    return std::clamp(value.value_or(CLRRecurringController::minimumCount),
                      CLRRecurringController::minimumCount, CLRRecurringController::maximumCount);
}

bool isHabitUnit(int type)
{
    return type >= CLRRecurringDays && type <= CLRRecurringYears;
}

// Calendar addition of whole units to a day; a day of month missing from
// the target month falls on its last day.
QDate addUnits(QDate day, int type, int count)
{
    switch (type) {
    case CLRRecurringDays:
        return day.addDays(count);
    case CLRRecurringWeeks:
        return day.addDays(7LL * count);
    case CLRRecurringMonths:
        return day.addMonths(count);
    case CLRRecurringYears:
        return day.addYears(count);
    default:
        return day;
    }
}

// The same wall-clock time `count` units later, in the user's zone, kept
// within the calendar's span.
QDateTime addUnits(const QDateTime &instant, int type, int count)
{
    if (!isHabitUnit(type))
        return instant;
    const QDateTime local = instant.toTimeZone(CLRLocalTime::zone());
    return CLRIsoDate::clampedToSpan(
        CLRLocalTime::compose(addUnits(local.date(), type, count), local.time()));
}

// The anchor's place in the week, month or year that holds `day`: its weekday
// on or before the day, its day of month, its day of the year. A day of month
// the month lacks (the 31st in April) falls on the month's last day.
QDate anchorPlace(QDate day, int type, QDate anchor)
{
    const auto clamped = [&](int year, int month) {
        return QDate(year, month, std::min(anchor.day(), QDate(year, month, 1).daysInMonth()));
    };
    switch (type) {
    case CLRRecurringWeeks:
        return day.addDays(-((day.dayOfWeek() - anchor.dayOfWeek() + 7) % 7));
    case CLRRecurringMonths:
        return clamped(day.year(), day.month());
    case CLRRecurringYears:
        return clamped(day.year(), anchor.month());
    default:
        return day;
    }
}
} // namespace

CLRRecurringController *CLRRecurringController::sharedController()
{
    static CLRRecurringController controller;
    return &controller;
}

QDateTime CLRRecurringController::nextDateForTask(const CLRTask &task) const
{
    const int type = task.recurringType().value_or(CLRRecurringNone);
    const QDateTime start = startingDate(task);
    const QDateTime end = addUnits(start, type, bounded(task.recurringEvery()));
    // The period is split evenly in elapsed time, so "three times a day" is
    // eight hours apart even where a daylight-saving day has 23 or 25 hours.
    const double step = static_cast<double>(start.msecsTo(end)) / bounded(task.recurringTimes());
    const QDateTime next = start.addMSecs(std::llround(step));
    // The constraints move forward by up to a week, which must not leave the span either.
    return CLRIsoDate::clampedToSpan(dateByConstrainingWeekdays(
        task.managedObjectContext()->collaborators().time->dateByConstrainingDayHours(next), task));
}

QDateTime CLRRecurringController::startingDate(const CLRTask &task) const
{
    const QDateTime now = Clock::now();
    // A habit without a date is anchored at the moment it is asked about.
    const QDateTime anchor =
        (task.laterDate().isValid() ? task.laterDate() : now).toTimeZone(CLRLocalTime::zone());
    const QDateTime base = (anchor > now ? anchor : now).toTimeZone(CLRLocalTime::zone());
    const int type = task.recurringType().value_or(CLRRecurringNone);

    const QTime clock = isHabitUnit(type) ? anchor.time() : base.time();
    const QTime time(clock.hour(), clock.minute());
    QDate day = anchorPlace(base.date(), type, anchor.date());
    // A place still ahead in this week, month or year is the occurrence to
    // come: counting from it would skip it, so count from the one before.
    if (type != CLRRecurringDays && CLRLocalTime::compose(day, time) > base)
        day = anchorPlace(addUnits(base.date(), type, -1), type, anchor.date());
    QDateTime start = dateByConstrainingWeekdays(CLRLocalTime::compose(day, time), task);
    // Days step back after the weekday constraint, so that a habit kept to
    // some weekdays lands on the first allowed one, not a week after it.
    if (type == CLRRecurringDays && start > base)
        start = addUnits(start, type, -1);
    return start;
}

QDateTime CLRRecurringController::dateByConstrainingWeekdays(const QDateTime &date, const CLRTask &task) const
{
    if (!date.isValid())
        return date;
    const std::array<bool, 7> allowed = task.recurringWeekdays();
    const int weekday = CLRLocalTime::date(date).dayOfWeek() - 1; // 0 = Monday, as the bits
    for (int k = 0; k < 7; ++k) {
        if (allowed[static_cast<std::size_t>((weekday + k) % 7)])
            return k == 0 ? date : CLRLocalTime::addDays(date, k);
    }
    return date;
}

QString CLRRecurringController::shortRecurringDescriptionForTimes(int times, int type, int every,
                                                                  const std::array<bool, 7> &days) const
{
    QString text;
    if (times == 2)
        text = tr("Twice") + QLatin1Char(' ');
    else if (times > 2)
        text = tr("%1 times").arg(times) + QLatin1Char(' ');

    // A type that is no unit reads as days.
    const UnitPhrases &phrases = unitPhrases[isHabitUnit(type) ? type - 1 : 0];
    QString rhythm = every >= 2 ? tr(phrases.many).arg(every) : tr(phrases.one);
    if (times == 1) // the phrase opens the line
        rhythm[0] = rhythm[0].toUpper();
    text += rhythm + QLatin1Char(' ');

    const auto count = std::count(days.begin(), days.end(), true);
    if (count == 0 || count == 7)
        return text;
    if (days == std::array<bool, 7>{false, false, false, false, false, true, true})
        return text + tr("only on weekends ");
    if (days == std::array<bool, 7>{true, true, true, true, true, false, false})
        return text + tr("only on weekdays ");
    text += tr("only on ");
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i])
            text += tr(dayAbbreviations[i]);
    }
    text.chop(1); // the comma after the last day
    return text;
}

QString CLRRecurringController::shortRecurringDescription(const CLRTaskRecord &task) const
{
    return shortRecurringDescriptionForTimes(bounded(task.recurringTimes()),
                                             task.recurringType().value_or(CLRRecurringNone),
                                             bounded(task.recurringEvery()), task.recurringWeekdays());
}
