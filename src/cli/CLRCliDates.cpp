#include "cli/CLRCliDates.h"

#include "cli/CLRCliError.h"
#include "platform/Clock.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTimeController.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace CLRCliDates {
namespace {

// The snooze choices that have a menu entry, by the word the command line takes.
constexpr std::array<std::pair<const char *, CLRSnoozeType>, 11> snoozes = {{
    {"now", CLRSnoozeDoNow},
    {"soon", CLRSnoozeVerySoon},
    {"hour", CLRSnoozeInOneHour},
    {"later", CLRSnoozeLaterToday},
    {"afternoon", CLRSnoozeAfternoon},
    {"evening", CLRSnoozeEvening},
    {"tomorrow", CLRSnoozeTomorrow},
    {"weekend", CLRSnoozeWeekend},
    {"next-week", CLRSnoozeNextWeek},
    {"next-month", CLRSnoozeNextMonth},
    {"someday", CLRSnoozeSomeday},
}};

} // namespace

QString snoozeWords()
{
    QStringList words;
    for (const auto &snooze : snoozes)
        words << QLatin1String(snooze.first);
    return words.join(QLatin1Char(' '));
}

QDateTime fromSnoozeWord(const QString &word)
{
    for (const auto &snooze : snoozes) {
        if (word == QLatin1String(snooze.first))
            return CLRTimeController::sharedController()->dateWithSnooze(snooze.second, Clock::now());
    }
    throw CLRCliError(QCoreApplication::translate("CLRCliDates", "Unknown snooze word \"%1\"; one of: %2")
                          .arg(word, snoozeWords()));
}

QDateTime fromIso(const QString &text)
{
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        throw CLRCliError(QCoreApplication::translate(
                              "CLRCliDates", "Bad date \"%1\"; expected ISO 8601 such as 2026-03-10T18:00")
                              .arg(text));
    return date;
}

QString toIso(const QDateTime &date, bool withMilliseconds)
{
    if (!date.isValid())
        return {};
    // Spelled out as +00:00 also in UTC, where Qt would write "Z".
    const QDateTime local = date.toLocalTime();
    const int offset = local.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return local.toString(withMilliseconds ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                           : QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString toText(const QDateTime &date)
{
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace CLRCliDates
