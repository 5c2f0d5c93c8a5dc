/*
 * Tests CLRLocalTime under DayFixture, which fixes the zone, the locale and the current time.
 * day.at turns a wall-clock text in that zone, or a "…Z" text in UTC, into an instant. The tests
 * check that compose resolves wall-clock times across daylight-saving gaps and overlaps. They also
 * check that wholeDaysBetween counts calendar days instead of elapsed 24-hour spans.
 */
#include "support/DayFixture.h"

#include "time/CLRLocalTime.h"

#include <gtest/gtest.h>

namespace {

struct ComposeCase
{
    const char *zone;
    const char *date;
    int hour;
    int minute;
    const char *expected; // UTC
};

class ComposeTest : public testing::TestWithParam<ComposeCase>
{
};

// Worked example: in Berlin on 2026-03-29 the clocks jump from 02:00 to 03:00. Both 02:30 and
// 03:00 therefore land on 03:00 CEST, which is 01:00Z.
TEST_P(ComposeTest, ResolvesWallClockTimes)
{
    const ComposeCase &c = GetParam();
    DayFixture day(c.zone, "en_GB.UTF-8", "2026-01-01 12:00");
    const QDate date = QDate::fromString(QString::fromLatin1(c.date), Qt::ISODate);
    EXPECT_EQ(CLRLocalTime::compose(date, c.hour, c.minute), day.at(c.expected));
}

// Rollover example: hour 25 on 10 March becomes 01:00 CET on 11 March, which is 00:00Z. Minute 90
// at 08:00 becomes 09:30 CET, which is 08:30Z.
INSTANTIATE_TEST_SUITE_P(Zones, ComposeTest,
                         testing::Values(
                             // A skipped time gives the first instant after the gap.
                             ComposeCase{"Europe/Berlin", "2026-03-29", 2, 30, "2026-03-29 01:00Z"},
                             ComposeCase{"Europe/Berlin", "2026-03-29", 3, 0, "2026-03-29 01:00Z"},
                             ComposeCase{"America/New_York", "2026-03-08", 2, 15, "2026-03-08 07:00Z"},
                             ComposeCase{"Pacific/Auckland", "2026-09-27", 2, 30, "2026-09-26 14:00Z"},
                             // A repeated time gives its first occurrence.
                             ComposeCase{"Europe/Berlin", "2026-10-25", 2, 30, "2026-10-25 00:30Z"},
                             ComposeCase{"America/New_York", "2026-11-01", 1, 30, "2026-11-01 05:30Z"},
                             ComposeCase{"Pacific/Auckland", "2026-04-05", 2, 30, "2026-04-04 13:30Z"},
                             // Either side of the change, and a half-hour zone.
                             ComposeCase{"Europe/Berlin", "2026-03-29", 8, 0, "2026-03-29 06:00Z"},
                             ComposeCase{"Europe/Berlin", "2026-10-25", 8, 0, "2026-10-25 07:00Z"},
                             ComposeCase{"Asia/Kolkata", "2026-03-10", 8, 0, "2026-03-10 02:30Z"},
                             // Out-of-range settings roll over to the neighbouring day.
                             ComposeCase{"Europe/Berlin", "2026-03-10", 25, 0, "2026-03-11 00:00Z"},
                             ComposeCase{"Europe/Berlin", "2026-03-10", -1, 0, "2026-03-09 22:00Z"},
                             ComposeCase{"Europe/Berlin", "2026-03-10", 8, 90, "2026-03-10 08:30Z"}));

struct DaysCase
{
    const char *from;
    const char *to;
    int days;
};

// The count follows the local calendar and time of day, so the 23-hour spring day still counts as
// one day. The 24.5-hour autumn span before 12:00 counts as none. A span running backwards gives
// 0, never a negative number. Wednesday 14:00 to Monday 08:00 is 4 days and 18 hours, which counts
// as 4.
TEST(CLRLocalTimeTest, CountsWholeCalendarDaysAcrossDaylightSaving)
{
    DayFixture day("Europe/Berlin", "de_DE.UTF-8", "2026-01-01 12:00");
    const DaysCase cases[] = {
        {"2026-03-28 12:00", "2026-03-29 12:00", 1}, // 23 hours, still a day
        {"2026-03-28 12:00", "2026-03-29 11:59", 0},
        {"2026-10-24 12:00", "2026-10-25 11:30", 0}, // 24.5 hours, not yet a day
        {"2026-10-24 12:00", "2026-10-25 12:00", 1},
        {"2026-03-11 14:00", "2026-03-16 08:00", 4}, // Wednesday to Monday
        {"2026-03-16 08:00", "2026-03-11 14:00", 0}, // not in the future
    };
    for (const DaysCase &c : cases)
        EXPECT_EQ(CLRLocalTime::wholeDaysBetween(day.at(c.from), day.at(c.to)), c.days)
            << c.from << " -> " << c.to;
}

} // namespace
