/*
 * Checks the user-day arithmetic of CLRTimeController: day end, hours of sleep, the night window,
 * what counts as today, report times, day progress and the midday checks. Each test builds a
 * DayFixture with a zone, a locale and the current time, then sets options or moves now with
 * setNow. Results are compared with instants read through day.at in that zone. Most tests loop
 * over every entry of zones, so the rules are checked in local time everywhere. Unless a test sets
 * options, its expectations put the day start at 08:00 and the day end at 03:00.
 */
#include "support/DayFixture.h"

#include "time/CLRTimeController.h"

#include <gtest/gtest.h>

namespace {

const char *const zones[] = {"Europe/Berlin", "America/New_York", "Asia/Kolkata", "Pacific/Auckland", "UTC"};

TEST(CLRDayModelTest, DayEndFollowsTheHoursOfSleep)
{
    struct Case
    {
        int dayStartsH;
        int dayEndsH;
        int sleep;
        const char *date;
        const char *end;
    };
    // The cases expect the hours of sleep to be day start minus day end, 8 − 3 = 5 and 9 − 1 = 8,
    // and the day end to fall at the next day start less those hours: with 7 and 23 the fallback
    // of 5 gives 07:00 − 5 = 02:00.
    const Case cases[] = {
        {8, 3, 5, "2026-03-09 14:00", "2026-03-10 03:00"},
        {7, 23, 5, "2026-03-09 14:00", "2026-03-10 02:00"}, // a day end before midnight falls back to 5
        {9, 1, 8, "2026-03-09 23:59", "2026-03-10 01:00"},
        {8, 3, 5, "2026-03-10 02:00", "2026-03-10 03:00"}, // still the day before
    };
    for (const char *zone : zones) {
        DayFixture day(zone, "en_GB.UTF-8", "2026-03-09 12:00");
        for (const Case &c : cases) {
            day.options().setDayStartsH(c.dayStartsH);
            day.options().setDayEndsH(c.dayEndsH);
            EXPECT_EQ(day.time().hoursOfSleep(), c.sleep);
            EXPECT_EQ(day.time().dayEndDate(day.at(c.date)), day.at(c.end)) << zone << ' ' << c.date;
        }
    }
}

TEST(CLRDayModelTest, DayEndOnDaylightSavingNightsIsThreeOClock)
{
    DayFixture day("Europe/Berlin", "de_DE.UTF-8", "2026-03-28 12:00");
    EXPECT_EQ(day.time().dayEndDate(day.at("2026-03-28 14:00")), day.at("2026-03-29 03:00"));
    EXPECT_EQ(day.time().dayEndDate(day.at("2026-10-24 14:00")), day.at("2026-10-25 03:00"));
}

TEST(CLRDayModelTest, NightIsTheFiveHoursBeforeTheDayStart)
{
    struct Case
    {
        const char *date;
        bool night;
        const char *constrained; // null: unchanged
    };
    // With the day start at 08:00 the window runs from just after 03:00 to just before 08:00; a
    // night instant is constrained to that morning's 08:00 and any other is returned as is.
    const Case cases[] = {
        {"2026-03-11 03:00:01", true, "2026-03-11 08:00"},
        {"2026-03-11 05:00", true, "2026-03-11 08:00"},
        {"2026-03-11 07:59", true, "2026-03-11 08:00"},
        {"2026-03-11 03:00", false, nullptr},
        {"2026-03-11 08:00", false, nullptr},
        {"2026-03-11 14:00", false, nullptr},
        {"2026-03-11 23:59", false, nullptr},
    };
    for (const char *zone : zones) {
        DayFixture day(zone, "en_US.UTF-8", "2026-03-11 12:00");
        for (const Case &c : cases) {
            const QDateTime date = day.at(c.date);
            EXPECT_EQ(day.time().isNight(date), c.night) << zone << ' ' << c.date;
            EXPECT_EQ(day.time().dateByConstrainingDayHours(date),
                      c.constrained ? day.at(c.constrained) : date)
                << zone << ' ' << c.date;
        }
    }
    // Five elapsed hours: on the spring-forward night the window opens at 03:00 summer time.
    DayFixture day("Europe/Berlin", "de_DE.UTF-8", "2026-03-28 12:00");
    // 00:59Z is 01:59 winter time, one minute before 01:00Z, which is 03:00 summer time and five
    // elapsed hours before 08:00 summer time.
    EXPECT_FALSE(day.time().isNight(day.at("2026-03-29 00:59Z")));
    EXPECT_TRUE(day.time().isNight(day.at("2026-03-29 03:30")));
}

TEST(CLRDayModelTest, TodayRunsUntilTheNextDayStart)
{
    for (const char *zone : zones) {
        DayFixture day(zone, "en_US.UTF-8", "2026-03-11 14:00");
        // From 14:00, instants up to 07:59:59 the next morning still count as today; 08:00 begins
        // the next day.
        EXPECT_TRUE(day.time().isTodoToday(day.at("2026-03-12 01:00"))) << zone;
        EXPECT_TRUE(day.time().isTodoToday(day.at("2026-03-12 07:59:59"))) << zone;
        EXPECT_FALSE(day.time().isTodoToday(day.at("2026-03-12 08:00"))) << zone;
        day.setNow("2026-03-12 02:00"); // after midnight it is still yesterday's day
        EXPECT_TRUE(day.time().isTodoToday(day.at("2026-03-12 07:00"))) << zone;
        EXPECT_FALSE(day.time().isTodoToday(day.at("2026-03-12 08:00"))) << zone;
    }
}

TEST(CLRDayModelTest, ReportsComeAtTheirNextTime)
{
    struct Case
    {
        const char *now;
        unsigned type;
        const char *report; // null: no such report
    };
    // Type 1 comes at 07:55 and type 2 at 22:10; an exact hit returns now itself (22:10 at 22:10),
    // a minute past moves to the next day, as 07:58 does for type 1, and type 3 yields an invalid
    // date.
    const Case cases[] = {
        {"2026-03-11 06:00", 1, "2026-03-11 07:55"}, {"2026-03-11 07:58", 1, "2026-03-12 07:55"},
        {"2026-03-11 23:00", 1, "2026-03-12 07:55"}, {"2026-03-11 22:00", 2, "2026-03-11 22:10"},
        {"2026-03-11 22:10", 2, "2026-03-11 22:10"}, {"2026-03-11 22:11", 2, "2026-03-12 22:10"},
        {"2026-03-28 23:00", 1, "2026-03-29 07:55"}, {"2026-03-11 12:00", 3, nullptr},
    };
    for (const char *zone : zones) {
        DayFixture day(zone, "en_GB.UTF-8", "2026-03-11 12:00");
        for (const Case &c : cases) {
            day.setNow(c.now);
            EXPECT_EQ(day.time().dateForRaportType(c.type), c.report ? day.at(c.report) : QDateTime())
                << zone << ' ' << c.now << " type " << c.type;
        }
    }
}

TEST(CLRDayModelTest, DayProgressRunsFromDayStartToTwoHoursBeforeDayEnd)
{
    DayFixture day("Asia/Kolkata", "en_US.UTF-8", "2026-03-11 14:00");
    EXPECT_FLOAT_EQ(day.time().dayProgress(day.at("2026-03-11 08:00")), 0.0f);
    EXPECT_FLOAT_EQ(day.time().dayProgress(day.at("2026-03-12 01:00")), 1.0f);
    // The span runs from 08:00 to 01:00, 17 hours, so its half, 8.5 hours, lands at 16:30.
    EXPECT_NEAR(day.time().dayProgress(day.at("2026-03-11 16:30")), 0.5f, 0.005f);
    // Single precision: instants less than 128 seconds apart read the same.
    const QDateTime aligned = QDateTime::fromSecsSinceEpoch(1773234048); // a multiple of 128
    EXPECT_EQ(day.time().dayProgress(aligned), day.time().dayProgress(aligned.addSecs(60)));
    EXPECT_LT(day.time().dayProgress(aligned), day.time().dayProgress(aligned.addSecs(128)));
}

TEST(CLRDayModelTest, MinutesTillEndOfTheDayAreWholeMinutes)
{
    DayFixture day("Europe/Berlin", "en_GB.UTF-8", "2026-03-11 14:00");
    // From 14:00 to 01:00 is 11 hours, 660 minutes; part minutes are dropped, so 30 seconds later
    // gives 659 and 00:59:30 gives 0.
    EXPECT_EQ(day.time().minutesTillEndOfTheDay(), 660);
    day.setNow("2026-03-11 14:00:30");
    EXPECT_EQ(day.time().minutesTillEndOfTheDay(), 659);
    day.setNow("2026-03-12 00:59:30");
    EXPECT_EQ(day.time().minutesTillEndOfTheDay(), 0);
    day.setNow("2026-03-28 14:00"); // the night loses an hour
    // From 14:00 to 01:00 across the spring-forward night there are only 10 real hours.
    EXPECT_EQ(day.time().minutesTillEndOfTheDay(), 600);
}

TEST(CLRDayModelTest, MiddayAndTheMorningReportWindow)
{
    struct Case
    {
        const char *now;
        bool beforeMidday;
        bool beforeMidnight;
    };
    // "Before midnight" compares hour and minute separately: 10:00 is not, 10:01 is.
    const Case cases[] = {
        {"2026-03-11 07:30", true, false}, {"2026-03-11 09:00", true, false},
        {"2026-03-11 10:00", true, false}, {"2026-03-11 10:01", true, true},
        {"2026-03-11 11:59", true, true},  {"2026-03-11 12:00", false, false},
        {"2026-03-11 23:59", false, true},
    };
    for (const char *zone : zones) {
        DayFixture day(zone, "de_DE.UTF-8", "2026-03-11 12:00");
        for (const Case &c : cases) {
            day.setNow(c.now);
            EXPECT_EQ(day.time().isBeforeMidday(), c.beforeMidday) << zone << ' ' << c.now;
            // 12:00 reads false because its minute is zero, while 23:59 reads true.
            EXPECT_EQ(day.time().isBeforeMidnight(), c.beforeMidnight) << zone << ' ' << c.now;
        }
    }
}

} // namespace
