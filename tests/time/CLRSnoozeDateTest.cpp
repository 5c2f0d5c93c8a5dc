#include "support/DayFixture.h"

#include "time/CLRLocalTime.h"
#include "time/CLRTimeController.h"

#include <gtest/gtest.h>

namespace {

struct SnoozeCase
{
    const char *zone;
    const char *locale;
    const char *now;
    unsigned type;
    const char *expected;       // wall clock in the zone, "...Z" for UTC, null for no date
    const char *from = nullptr; // the reference instant; now when null
    int dayStartsH = 8;
    int dayStartsM = 0;
};

void PrintTo(const SnoozeCase &c, std::ostream *out)
{
    *out << c.zone << ' ' << c.locale << " now " << c.now << " type " << c.type << " from "
         << (c.from ? c.from : c.now);
}

class SnoozeDateTest : public testing::TestWithParam<SnoozeCase>
{
};

TEST_P(SnoozeDateTest, GivesTheInstantOfTheChoice)
{
    const SnoozeCase &c = GetParam();
    DayFixture day(c.zone, c.locale, c.now);
    day.options().setDayStartsH(c.dayStartsH);
    day.options().setDayStartsM(c.dayStartsM);
    const QDateTime result = day.time().dateWithSnooze(c.type, day.at(c.from ? c.from : c.now));
    EXPECT_EQ(result, c.expected ? day.at(c.expected) : QDateTime());
}

const char berlin[] = "Europe/Berlin";
const char newYork[] = "America/New_York";
const char kolkata[] = "Asia/Kolkata";
const char auckland[] = "Pacific/Auckland";
const char utc[] = "UTC";
const char enUS[] = "en_US.UTF-8";
const char enGB[] = "en_GB.UTF-8";
const char deDE[] = "de_DE.UTF-8";

// 2026-03-11 is a Wednesday, 2026-03-14 a Saturday, 2026-12-31 a Thursday.
INSTANTIATE_TEST_SUITE_P(
    Choices, SnoozeDateTest,
    testing::Values(
        // The day start: strictly later moves to the next day.
        SnoozeCase{berlin, enGB, "2026-03-10 23:30", 7, "2026-03-11 08:00"},
        SnoozeCase{berlin, enGB, "2026-03-11 08:00", 7, "2026-03-11 08:00"},
        SnoozeCase{berlin, enGB, "2026-03-11 08:00:01", 7, "2026-03-12 08:00"},
        SnoozeCase{berlin, enGB, "2026-03-11 07:00", 7, "2026-03-11 08:00"},
        SnoozeCase{berlin, enGB, "2026-03-28 23:00", 7, "2026-03-29 08:00"},
        SnoozeCase{auckland, enGB, "2026-04-04 23:00", 7, "2026-04-05 08:00"},
        SnoozeCase{kolkata, enUS, "2026-03-10 23:30", 7, "2026-03-10 02:30Z", "2026-03-10 05:00"},
        SnoozeCase{utc, enUS, "2026-03-11 09:00", 7, "2026-03-12 08:00"},
        // "Do now" ignores the reference instant.
        SnoozeCase{berlin, enGB, "2026-03-11 14:00", 1, "2026-03-11 14:00", "2026-05-01 10:00"},
        // Offsets are elapsed time, also across a daylight-saving change.
        SnoozeCase{berlin, enGB, "2026-03-11 14:00", 2, "2026-03-11 14:15"},
        SnoozeCase{berlin, enGB, "2026-03-29 01:30", 3, "2026-03-29 03:30"},
        SnoozeCase{newYork, enUS, "2026-11-01 00:30", 3, "2026-11-01 05:30Z"},
        SnoozeCase{berlin, enGB, "2026-03-11 14:00", 4, "2026-03-11 16:00"},
        // Afternoon and evening: equal stays, later moves on.
        SnoozeCase{berlin, enGB, "2026-03-11 17:59", 5, "2026-03-11 18:00"},
        SnoozeCase{berlin, enGB, "2026-03-11 18:00", 5, "2026-03-11 18:00"},
        SnoozeCase{berlin, enGB, "2026-03-11 18:01", 5, "2026-03-12 18:00"},
        SnoozeCase{kolkata, enUS, "2026-03-11 22:30", 6, "2026-03-12 22:00"},
        // Months land on the day start; the end of a short month clamps.
        SnoozeCase{berlin, enGB, "2026-01-31 10:00", 12, "2026-02-28 08:00"},
        SnoozeCase{newYork, enUS, "2028-01-31 10:00", 12, "2028-02-29 08:00"},
        SnoozeCase{berlin, deDE, "2026-12-31 10:00", 13, "2027-02-28 08:00"},
        SnoozeCase{berlin, deDE, "2026-03-11 07:00", 12, "2026-04-11 08:30", nullptr, 8, 30},
        // Weekend and week: this week's day at the day start unless it has passed.
        SnoozeCase{berlin, enUS, "2026-03-14 07:00", 10, "2026-03-14 08:00"},
        SnoozeCase{berlin, enUS, "2026-03-14 09:00", 10, "2026-03-21 08:00"},
        SnoozeCase{berlin, deDE, "2026-03-14 09:00", 10, "2026-03-21 08:00"},
        SnoozeCase{berlin, enGB, "2026-03-14 09:00", 8, "2026-03-22 08:00"},
        SnoozeCase{berlin, enGB, "2026-03-11 14:00", 9, "2026-03-13 08:00"},
        SnoozeCase{berlin, enGB, "2026-03-11 14:00", 11, "2026-03-16 08:00"},
        SnoozeCase{newYork, enUS, "2026-03-07 12:00", 11, "2026-03-09 08:00"},
        SnoozeCase{newYork, enUS, "2026-03-08 01:00", 10, "2026-03-14 08:00"},
        SnoozeCase{auckland, enGB, "2026-09-26 07:00", 8, "2026-09-27 08:00"},
        // Across the turn of the year, whatever week number the locale gives.
        SnoozeCase{berlin, enUS, "2026-12-31 10:00", 10, "2027-01-02 08:00"},
        SnoozeCase{berlin, enUS, "2026-12-31 10:00", 11, "2027-01-04 08:00"},
        SnoozeCase{berlin, deDE, "2026-12-31 10:00", 10, "2027-01-02 08:00"},
        SnoozeCase{berlin, deDE, "2026-12-31 10:00", 11, "2027-01-04 08:00"},
        SnoozeCase{auckland, enGB, "2026-12-31 10:00", 11, "2027-01-04 08:00"},
        // A day start at half past.
        SnoozeCase{berlin, enGB, "2026-03-11 14:00", 7, "2026-03-12 08:30", nullptr, 8, 30},
        SnoozeCase{berlin, enGB, "2026-03-11 14:00", 10, "2026-03-14 08:30", nullptr, 8, 30},
        SnoozeCase{berlin, enGB, "2026-03-11 14:00", 11, "2026-03-16 08:30", nullptr, 8, 30},
        SnoozeCase{berlin, enGB, "2026-03-16 08:15", 11, "2026-03-16 08:30", nullptr, 8, 30},
        // A day start the zone skips or repeats.
        SnoozeCase{berlin, enGB, "2026-03-28 12:00", 7, "2026-03-29 01:00Z", nullptr, 2, 30},
        SnoozeCase{berlin, enGB, "2026-10-24 12:00", 7, "2026-10-25 00:30Z", nullptr, 2, 30},
        // No choice, no date.
        SnoozeCase{berlin, enGB, "2026-03-11 14:00", 0, nullptr},
        SnoozeCase{berlin, enGB, "2026-03-11 14:00", 14, nullptr}));

// Over whole daylight-saving weekends and a half-hour zone: a time-of-day
// choice is always the next occurrence of its wall-clock time.
TEST(SnoozeDateSweepTest, TimeOfDayChoicesAreTheNextOccurrence)
{
    struct Window
    {
        const char *zone;
        const char *start;
    };
    const Window windows[] = {{berlin, "2026-03-27 00:00"},
                              {berlin, "2026-10-23 00:00"},
                              {newYork, "2026-03-06 00:00"},
                              {auckland, "2026-04-03 00:00"},
                              {kolkata, "2026-03-09 00:00"}};
    for (const Window &w : windows) {
        DayFixture day(w.zone, enGB, w.start);
        for (QDateTime from = day.at(w.start); from < day.at(w.start).addDays(4);
             from = from.addSecs(23 * 60)) {
            for (unsigned type : {5u, 6u, 7u}) {
                const QDateTime result = day.time().dateWithSnooze(type, from);
                const QDateTime local = result.toTimeZone(CLRLocalTime::zone());
                const int hour = type == 5 ? 18 : type == 6 ? 22 : 8;
                SCOPED_TRACE(testing::Message() << w.zone << " type " << type << " from "
                                                << from.toUTC().toString(Qt::ISODate).toStdString());
                EXPECT_EQ(local.time(), QTime(hour, 0));
                EXPECT_GE(result, from);
                EXPECT_LT(result, CLRLocalTime::addDays(from, 1).addSecs(3600));
            }
        }
    }
}

} // namespace
