#include "cli/CLRCliDates.h"

#include "base/Clock.h"
#include "cli/CLRCliError.h"
#include "time/CLRIsoDate.h"
#include "time/CLROutsideDate.h"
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

QDateTime fromSnoozeWord(const QString &word, const CLRTimeController &time)
{
    for (const auto &snooze : snoozes) {
        if (word == QLatin1String(snooze.first))
            return time.dateWithSnooze(snooze.second, Clock::now());
    }
    throw CLRCliError(QCoreApplication::translate("CLRCliDates", "Unknown snooze word \"%1\"; one of: %2")
                          .arg(word, snoozeWords()));
}

QDateTime fromIso(const QString &text)
{
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Local dates follow the app's rules for every date from outside: a date
    // alone is its day start, a skipped time the first instant after the jump,
    // a repeated one its first occurrence.
    // QDate reads the date at the front of a longer text too: a date alone is ten characters.
    const QDate day = text.size() == 10 ? QDate::fromString(text, Qt::ISODate) : QDate();
    if (day.isValid()) {
        date = CLROutsideDate::instant(day, std::nullopt);
    } else if (!date.isValid() || date.timeSpec() == Qt::LocalTime) {
        const QDateTime wallClock = QDateTime::fromString(text + QLatin1Char('Z'), Qt::ISODateWithMs);
        date = wallClock.isValid() ? CLROutsideDate::instant(wallClock.date(), wallClock.time()) : QDateTime();
    }
    if (!date.isValid())
        throw CLRCliError(QCoreApplication::translate(
                              "CLRCliDates", "Bad date \"%1\"; expected ISO 8601 such as 2026-03-10T18:00")
                              .arg(text));
    if (!CLRIsoDate::isInSpan(date))
        throw CLRCliError(QCoreApplication::translate("CLRCliDates", "The date \"%1\" lies outside %2.")
                              .arg(text, CLRIsoDate::spanText()));
    return date;
}

QString toText(const QDateTime &date, const QTimeZone &zone)
{
    // The wall clock as a UTC time shifted by the zone's offset: a zoned
    // QDateTime costs an allocation per row.
    const QDateTime wallClock =
        QDateTime::fromMSecsSinceEpoch(date.toMSecsSinceEpoch() + zone.offsetFromUtc(date) * 1000LL, Qt::UTC);
    const QDate day = wallClock.date();
    if (day.year() < 1 || day.year() > 9999)
        return date.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // By hand: a listing prints one per row, and the pattern formatter would
    // cost more than the rest of the row.
    const QTime time = wallClock.time();
    QString text(16, Qt::Uninitialized);
    QChar *out = text.data();
    const auto digits = [&out](int value, int width, char16_t separator) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            out[i] = QChar(static_cast<char16_t>(u'0' + value % 10));
        out += width;
        if (separator)
            *out++ = QChar(separator);
    };
    digits(day.year(), 4, u'-');
    digits(day.month(), 2, u'-');
    digits(day.day(), 2, u' ');
    digits(time.hour(), 2, u':');
    digits(time.minute(), 2, 0);
    return text;
}

} // namespace CLRCliDates
