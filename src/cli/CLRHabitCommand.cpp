/*
 * Sets or clears a task's recurring rule from the command line. run checks that the options form
 * exactly one of two shapes: --off alone, or --every with --unit. For a rule it then reads the
 * unit, the period, the number of times and the weekday mask through the helpers above it. Each
 * helper throws a CLRCliError on bad input before any setter runs. The rule is saved and the task
 * rescheduled, then the session is finished and the task is described on stdout.
 */
#include "cli/CLRHabitCommand.h"

#include "base/Clock.h"
#include "cli/CLRCliArguments.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "cli/CLRCliTaskLine.h"
#include "model/CLRRecurringController.h"
#include "model/CLRTask.h"

#include <QCoreApplication>

namespace {

// Parses the option's text as an int. A non-number, or a value outside the controller's range,
// refuses the command, and the message names both limits.
int count(const CLRCliArguments &args, const QString &option)
{
    bool ok = false;
    const int value = args.value(option).toInt(&ok);
    if (!ok || !CLRRecurringController::isValidCount(value))
        throw CLRCliError(CLRHabitCommand::tr("--%1 takes a whole number from %2 to %3.")
                              .arg(option)
                              .arg(CLRRecurringController::minimumCount)
                              .arg(CLRRecurringController::maximumCount));
    return value;
}

// Maps a unit name to its index plus one, so "week" at index 1 gives recurringType 2. The match is
// case-sensitive, so "Week" is refused.
int unitNamed(const QString &unit)
{
    const QStringList units{QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("month"),
                            QStringLiteral("year")};
    const qsizetype at = units.indexOf(unit);
    if (at < 0)
        throw CLRCliError(CLRHabitCommand::tr("Unknown unit \"%1\"; one of: day week month year").arg(unit));
    return static_cast<int>(at) + 1; // recurringType: 1 days ... 4 years
}

// The weekday bits of recurringDays, Monday bit 0; every day when none is given.
int weekdays(const CLRCliArguments &args, const QString &option)
{
    // All seven weekday bits set, Monday through Sunday.
    constexpr int everyDay = 127;
    if (!args.isSet(option))
        return everyDay;
    const QStringList names{QStringLiteral("mon"), QStringLiteral("tue"), QStringLiteral("wed"),
                            QStringLiteral("thu"), QStringLiteral("fri"), QStringLiteral("sat"),
                            QStringLiteral("sun")};
    int days = 0;
    // Each name is trimmed and lowercased, so "Mon, WED" sets bits 0 and 2 and gives 5. A repeated
    // day only sets its bit again.
    for (const QString &day : args.value(option).split(QLatin1Char(','))) {
        const qsizetype at = names.indexOf(day.trimmed().toLower());
        if (at < 0)
            throw CLRCliError(
                CLRHabitCommand::tr("Unknown day \"%1\"; days are mon tue wed thu fri sat sun").arg(day));
        days |= 1 << at;
    }
    return days;
}

} // namespace

QStringList CLRHabitCommand::usage() const
{
    return {QStringLiteral("habit ID --every N --unit day|week|month|year [--times T] [--days mon,tue,...]"),
            QStringLiteral("habit ID --off")};
}

void CLRHabitCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    const QString every = QStringLiteral("every");
    const QString unit = QStringLiteral("unit");
    const QString times = QStringLiteral("times");
    const QString days = QStringLiteral("days");
    const QString off = QStringLiteral("off");
    const CLRCliArguments args(arguments, {{every, true}, {unit, true}, {times, true}, {days, true}, {off}},
                               1, 1);
    const bool rule = args.isSet(every) || args.isSet(unit) || args.isSet(times) || args.isSet(days);
    // The first test rejects --off together with a rule option, and also neither being given. The
    // second rejects a rule without both --every and --unit, so --times 3 alone is refused.
    if (args.isSet(off) == rule || (rule && !(args.isSet(every) && args.isSet(unit))))
        throw CLRCliError(tr("Give --every and --unit (with --times and --days if wanted), or --off."));
    CLRTask *task = session.task(args.positional().first());
    if (args.isSet(off)) {
        // Type 0 clears the rule. The period, times and days fields are not touched here.
        task->setRecurringType(0);
    } else {
        const int type = unitNamed(args.value(unit));
        const int period = count(args, every);
        // Without --times the rule uses 1.
        const int occurrences = args.isSet(times) ? count(args, times) : 1;
        const int allowed = weekdays(args, days);
        // As the habit editor saves a rule: the task keeps its date unless that is past, and is rescheduled
        // to it.
        const QDateTime now = Clock::now();
        const QDateTime later = task->laterDate();
        task->setRecurringType(type);
        task->setRecurringEvery(period);
        task->setRecurringTimes(occurrences);
        task->setRecurringDays(allowed);
        // A missing or past later date is replaced by now. A date of yesterday moves to now, while
        // one next week is kept.
        task->reschedule(later.isValid() && later >= now ? later : now);
    }
    // finish runs before anything is printed, so if it throws, no confirmation appears.
    session.finish();
    session.out() << CLRCliTaskLine::describe(tr("Habit"), *task) << '\n';
}
