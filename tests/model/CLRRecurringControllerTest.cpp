/*
 * Tests CLRRecurringController on habits. It covers next and starting dates across units, periods,
 * counts per period, weekday masks, daylight-saving changes, month ends and the end of the
 * calendar, as well as the weekday constraint and the short description. HabitFixture pins a zone,
 * a locale and a clock through DayFixture, and sets up a store in a temporary directory whose
 * options and time come from that day. Parameter rows drive the main test, and each rule field set
 * to absent is stored as no value.
 */
#include "support/DayFixture.h"

#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRRecurringController.h"
#include "model/CLRTask.h"
#include "time/CLRIsoDate.h"
#include "time/CLRLocalTime.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>

namespace {

// A value no test passes on purpose, marking a rule field as unset; habit() stores it as
// std::nullopt.
constexpr int absent = std::numeric_limits<int>::min();

const char berlin[] = "Europe/Berlin";
const char kolkata[] = "Asia/Kolkata";
const char newYork[] = "America/New_York";
const char enGB[] = "en_GB.UTF-8";
const char enUS[] = "en_US.UTF-8";

// One controller shared by every test, built on first use.
const CLRRecurringController &recurring()
{
    static const CLRRecurringController controller{};
    return controller;
}

// A pinned day plus a store to hold the habit.
class HabitFixture
{
public:
    // m_dir is declared before m_store, so it already exists when the store's path is built from
    // it in this initialiser list.
    HabitFixture(const char *zone, const char *locale, const char *now)
        : day(zone, locale, now), m_store(m_dir.filePath(QStringLiteral("data")))
    {
        // Not a first launch: the store stays empty but for the habits made here.
        day.options().userDidEnterTheApp();
        // The pinned options and time are wired in before setup() is called.
        m_store.collaborators().options = &day.options();
        m_store.collaborators().time = &day.time();
        m_store.setup();
    }

    // Makes a habit with anchor as its laterDate, read in the pinned zone; a null anchor gives an
    // invalid date. Any field passed as absent is left empty.
    CLRTask *habit(const char *anchor, int type, int every, int times, int days)
    {
        const auto field = [](int value) {
            return value == absent ? std::nullopt : std::optional<int>(value);
        };
        CLRTask *task = m_store.managedObjectContext()->insertNewTask();
        task->setLaterDate(anchor ? day.at(anchor) : QDateTime());
        task->setRecurringType(field(type));
        task->setRecurringEvery(field(every));
        task->setRecurringTimes(field(times));
        task->setRecurringDays(field(days));
        return task;
    }

    DayFixture day;

private:
    QTemporaryDir m_dir;
    CLRCoreDataController m_store;
};

struct HabitCase
{
    const char *what;
    const char *zone;
    const char *locale;
    const char *now;    // when the habit is completed
    const char *anchor; // its laterDate; null for none
    int type, every, times, days;
    const char *next;            // wall clock in the zone, "...Z" for UTC
    const char *start = nullptr; // checked when given
};

// Lets gtest print a readable name for a failing row instead of raw bytes.
void PrintTo(const HabitCase &c, std::ostream *out)
{
    *out << c.what << " (" << c.zone << ", now " << c.now << ", anchor " << (c.anchor ? c.anchor : "none")
         << ')';
}

class HabitNextDateTest : public testing::TestWithParam<HabitCase>
{
};

// One row traced: "three times a day", anchored at 09:00 and completed at 10:00, expects the day
// split into three 8-hour parts, giving 17:00. On the 23-hour spring-forward day, twice a day from
// 21:00 adds 11.5 elapsed hours, which lands at 09:30 wall clock.
TEST_P(HabitNextDateTest, ComesBackAtTheNextOccurrence)
{
    const HabitCase &c = GetParam();
    HabitFixture f(c.zone, c.locale, c.now);
    const CLRTask *task = f.habit(c.anchor, c.type, c.every, c.times, c.days);
    EXPECT_EQ(recurring().nextDateForTask(*task), f.day.at(c.next));
    // Only rows that give a start also check startingDate.
    if (c.start) {
        EXPECT_EQ(recurring().startingDate(*task), f.day.at(c.start));
    }
}

// 2026-03-09 is a Monday; Berlin springs forward on 2026-03-29 and falls back
// on 2026-10-25. Defaults: the day starts at 08:00, night is 03:00 to 08:00.
INSTANTIATE_TEST_SUITE_P(
    Habits, HabitNextDateTest,
    testing::Values(
        // Daily.
        HabitCase{"daily", berlin, enGB, "2026-03-11 10:00", "2026-03-11 09:00", 1, 1, 1, 0,
                  "2026-03-12 09:00", "2026-03-11 09:00"},
        HabitCase{"three times a day", berlin, enGB, "2026-03-11 10:00", "2026-03-11 09:00", 1, 1, 3, 0,
                  "2026-03-11 17:00"},
        HabitCase{"twice a day, into the morning", berlin, enGB, "2026-03-11 21:00", "2026-03-11 20:00", 1, 1,
                  2, 0, "2026-03-12 08:00"},
        HabitCase{"twice a day, into the night", berlin, enGB, "2026-03-11 19:00", "2026-03-11 18:00", 1, 1,
                  2, 0, "2026-03-12 08:00"},
        HabitCase{"twice a day, half-hour zone", kolkata, enUS, "2026-03-11 19:30", "2026-03-11 19:30", 1, 1,
                  2, 0, "2026-03-12 08:00"},
        HabitCase{"daily, anchored days ago", berlin, enGB, "2026-03-11 10:00", "2026-03-08 11:00", 1, 1, 1,
                  0, "2026-03-11 11:00", "2026-03-10 11:00"},
        HabitCase{"daily, anchored later today", berlin, enGB, "2026-03-11 10:00", "2026-03-11 11:00", 1, 1,
                  1, 0, "2026-03-12 11:00", "2026-03-11 11:00"},
        HabitCase{"every two days, anchored ahead", berlin, enGB, "2026-03-11 10:00", "2026-03-20 09:00", 1,
                  2, 1, 0, "2026-03-22 09:00", "2026-03-20 09:00"},
        HabitCase{"seconds of the anchor dropped", berlin, enGB, "2026-03-11 10:00", "2026-03-11 09:00:59", 1,
                  1, 1, 0, "2026-03-12 09:00"},
        HabitCase{"no date: from now", berlin, enGB, "2026-03-11 10:20:30", nullptr, 1, 1, 1, 0,
                  "2026-03-12 10:20"},
        // A period or count of 0, or none, counts as 1.
        HabitCase{"zero period and count", berlin, enGB, "2026-03-11 10:00", "2026-03-11 09:00", 1, 0, 0, 0,
                  "2026-03-12 09:00"},
        HabitCase{"no period, count or days", berlin, enGB, "2026-03-11 10:00", "2026-03-11 09:00", 1, absent,
                  absent, absent, "2026-03-12 09:00"},
        HabitCase{"negative count", berlin, enGB, "2026-03-11 10:00", "2026-03-11 09:00", 2, -3, -1, 0,
                  "2026-03-18 09:00"},
        // A period above the bound (only old or damaged data holds one) counts as the bound.
        HabitCase{"period above the bound", berlin, enGB, "2026-03-20 10:00", "2026-03-20 09:00", 3,
                  std::numeric_limits<int>::max(), 1, 0, "2109-06-20 09:00"},
        // Across daylight-saving changes: the period is calendar days, its
        // division elapsed time.
        HabitCase{"daily, spring forward", berlin, enGB, "2026-03-28 10:00", "2026-03-28 09:00", 1, 1, 1, 0,
                  "2026-03-29 09:00"},
        HabitCase{"twice a day over a 23-hour day", berlin, enGB, "2026-03-28 22:00", "2026-03-28 21:00", 1,
                  1, 2, 0, "2026-03-29 09:30"},
        HabitCase{"daily, fall back", berlin, enGB, "2026-10-24 10:00", "2026-10-24 09:00", 1, 1, 1, 0,
                  "2026-10-25 09:00"},
        HabitCase{"twice a day over a 25-hour day", berlin, enGB, "2026-10-24 22:00", "2026-10-24 21:00", 1,
                  1, 2, 0, "2026-10-25 08:30"},
        HabitCase{"daily at a skipped time", berlin, enGB, "2026-03-28 10:00", "2026-03-27 02:30", 1, 1, 1, 0,
                  "2026-03-29 03:00"},
        // Weekly: the anchor's weekday and time of day.
        HabitCase{"weekly", berlin, enGB, "2026-03-09 10:00", "2026-03-09 09:00", 2, 1, 1, 0,
                  "2026-03-16 09:00"},
        HabitCase{"weekly, completed two days late", berlin, enGB, "2026-03-11 10:00", "2026-03-09 09:00", 2,
                  1, 1, 0, "2026-03-16 09:00", "2026-03-09 09:00"},
        HabitCase{"weekly, completed on the eve", berlin, enUS, "2026-03-15 10:00", "2026-03-09 09:00", 2, 1,
                  1, 0, "2026-03-16 09:00", "2026-03-09 09:00"},
        HabitCase{"weekly, completed before its hour", berlin, enGB, "2026-03-16 08:30", "2026-03-09 09:00",
                  2, 1, 1, 0, "2026-03-16 09:00"},
        HabitCase{"every two weeks", berlin, enGB, "2026-03-09 10:00", "2026-03-09 09:00", 2, 2, 1, 0,
                  "2026-03-23 09:00"},
        HabitCase{"every two weeks over spring forward", berlin, enGB, "2026-03-23 10:00", "2026-03-23 09:00",
                  2, 2, 1, 0, "2026-04-06 09:00"},
        // Past midnight but before the night window (03:00 to 08:00) stays.
        HabitCase{"three times every two weeks", berlin, enGB, "2026-03-09 10:00", "2026-03-09 09:00", 2, 2,
                  3, 0, "2026-03-14 01:00"},
        // Weekday masks (bit 0 Monday ... bit 6 Sunday).
        HabitCase{"Monday and Wednesday, due on a Saturday", berlin, enGB, "2026-03-11 10:00",
                  "2026-03-11 09:00", 2, 1, 2, 1 | 4, "2026-03-16 21:00"},
        HabitCase{"all seven days", berlin, enGB, "2026-03-11 10:00", "2026-03-11 09:00", 1, 1, 1, 127,
                  "2026-03-12 09:00"},
        HabitCase{"Sunday only, due on a Sunday", berlin, enGB, "2026-03-14 10:00", "2026-03-14 09:00", 1, 1,
                  1, 64, "2026-03-15 09:00"},
        HabitCase{"Sunday only, due on a Monday", berlin, enGB, "2026-03-15 10:00", "2026-03-15 09:00", 1, 1,
                  1, 64, "2026-03-22 09:00"},
        HabitCase{"Wednesday only, completed on a Monday", berlin, enGB, "2026-03-09 10:00",
                  "2026-03-02 11:00", 1, 1, 1, 4, "2026-03-11 11:00"},
        HabitCase{"weekdays, over a weekend that falls back", berlin, enGB, "2026-10-23 10:00",
                  "2026-10-23 09:00", 1, 1, 1, 31, "2026-10-26 09:00"},
        HabitCase{"Sunday only, onto spring forward", newYork, enUS, "2026-03-07 10:00", "2026-03-07 09:00",
                  1, 1, 1, 64, "2026-03-08 09:00"},
        // Monthly and yearly: the anchor's day of month (and month).
        HabitCase{"monthly", berlin, enGB, "2026-03-20 10:00", "2026-03-20 09:00", 3, 1, 1, 0,
                  "2026-04-20 09:00"},
        HabitCase{"monthly on the 31st", berlin, enGB, "2026-03-31 10:00", "2026-03-31 09:00", 3, 1, 1, 0,
                  "2026-04-30 09:00"},
        HabitCase{"monthly on the 31st, in a short month", berlin, enGB, "2026-04-30 10:00",
                  "2026-01-31 09:00", 3, 1, 1, 0, "2026-05-30 09:00", "2026-04-30 09:00"},
        HabitCase{"monthly, completed a fortnight late", berlin, enGB, "2026-04-10 10:00", "2026-03-28 09:00",
                  3, 1, 1, 0, "2026-04-28 09:00", "2026-03-28 09:00"},
        HabitCase{"twice every three months", berlin, enGB, "2026-03-20 10:00", "2026-03-20 09:00", 3, 3, 2,
                  0, "2026-05-05 09:30"},
        HabitCase{"yearly", berlin, enGB, "2026-05-04 10:00", "2026-05-04 09:00", 4, 1, 1, 0,
                  "2027-05-04 09:00"},
        HabitCase{"yearly, completed months late", berlin, enGB, "2026-03-11 10:00", "2025-05-04 09:00", 4, 1,
                  1, 0, "2026-05-04 09:00", "2025-05-04 09:00"},
        HabitCase{"yearly on 29 February", berlin, enGB, "2028-02-29 10:00", "2028-02-29 09:00", 4, 1, 1, 0,
                  "2029-02-28 09:00"},
        // Not a unit: the start itself, through both constraints.
        HabitCase{"unknown unit", berlin, enGB, "2026-03-11 10:20:30", "2026-03-10 09:00", 7, 1, 1, 0,
                  "2026-03-11 10:20"},
        HabitCase{"unknown unit, in the night", berlin, enGB, "2026-03-14 05:00", "2026-03-10 09:00", 0, 1, 1,
                  1, "2026-03-16 08:00"}));

// Near the end of the calendar the next date stops at its last instant
// instead of running past year 9999 (or wrapping round to a year before 1).
TEST(HabitCalendarEndTest, TheNextDateStaysWithinTheCalendar)
{
    // A habit near year 9999 whose next occurrence would fall past the calendar.
    struct Case
    {
        const char *what;
        const char *now;
        const char *anchor;
        int type, every, times, days;
    };
    const Case cases[] = {
        {"every 999 years", "9990-05-04 10:00", "9990-05-04 09:00", 4, 999, 1, 0},
        {"daily on the last day", "9999-12-30 10:00", "9999-12-30 09:00", 1, 1, 1, 0},
        {"the largest stored period in months", "9950-01-01 10:00", "9950-01-01 09:00", 3,
         std::numeric_limits<int>::max(), 1, 0},
        {"a weekday still to come", "9999-12-29 10:00", "9999-12-29 09:00", 1, 1, 1, 64},
    };
    for (const Case &c : cases) {
        HabitFixture f(berlin, enGB, c.now);
        const CLRTask *task = f.habit(c.anchor, c.type, c.every, c.times, c.days);
        // Each case must clamp to CLRIsoDate::latest() rather than overflow.
        EXPECT_EQ(recurring().nextDateForTask(*task), CLRIsoDate::latest()) << c.what;
    }
}

// Over both daylight-saving weekends, completed at any time of day: a daily
// habit comes back at its own hour, after now and within a day.
TEST(HabitDaylightSavingSweepTest, DailyHabitKeepsItsHour)
{
    // Starts on the Friday before each Berlin change, covering the whole changed weekend.
    for (const char *start : {"2026-03-27 00:00", "2026-10-23 00:00"}) {
        HabitFixture f(berlin, enGB, start);
        const CLRTask *task = f.habit("2026-03-20 09:00", 1, 1, 1, 0);
        // Steps of 37 minutes over four days, about 156 completion times, land at many different
        // minutes on both sides of each change.
        for (QDateTime now = f.day.at(start); now < f.day.at(start).addDays(4); now = now.addSecs(37 * 60)) {
            // The clock is set from UTC text with 'Z', because wall-clock text repeats during the
            // fall-back hour and would not name one instant.
            f.day.setNow(
                now.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss'Z'")).toLatin1().constData());
            const QDateTime next = recurring().nextDateForTask(*task);
            SCOPED_TRACE(now.toUTC().toString(Qt::ISODate).toStdString());
            // Whatever the completion time, the next date must be at 09:00 local, after now and no
            // more than one calendar day ahead.
            EXPECT_EQ(next.toTimeZone(CLRLocalTime::zone()).time(), QTime(9, 0));
            EXPECT_GT(next, now);
            EXPECT_LE(next, CLRLocalTime::addDays(now, 1));
        }
    }
}

TEST(HabitWeekdayConstraintTest, MovesForwardToTheFirstAllowedDay)
{
    HabitFixture f(berlin, enGB, "2026-03-11 10:00");
    // Wednesday 2026-03-11 14:30, with bit 0 as Monday. Masks 0 and 127 leave the date, 4
    // (Wednesday) keeps it, 8 moves to Thursday, and 1 and 2 go to next Monday and Tuesday. 1|64
    // picks Sunday the 15th as the sooner day, and 128, above Sunday's bit, leaves it.
    const QDateTime wednesday = f.day.at("2026-03-11 14:30");
    const struct
    {
        int days;
        const char *expected;
    } cases[] = {{0, "2026-03-11 14:30"},      {127, "2026-03-11 14:30"}, {4, "2026-03-11 14:30"},
                 {8, "2026-03-12 14:30"},      {1, "2026-03-16 14:30"},   {2, "2026-03-17 14:30"},
                 {1 | 64, "2026-03-15 14:30"}, {128, "2026-03-11 14:30"}};
    for (const auto &c : cases) {
        const CLRTask *task = f.habit(nullptr, 1, 1, 1, c.days);
        EXPECT_EQ(recurring().dateByConstrainingWeekdays(wednesday, *task), f.day.at(c.expected)) << c.days;
    }
    // An invalid date stays invalid rather than being moved to an allowed day.
    EXPECT_FALSE(
        recurring().dateByConstrainingWeekdays(QDateTime(), *f.habit(nullptr, 1, 1, 1, 2)).isValid());
}

struct DescriptionCase
{
    int times, type, every, days;
    const char *expected;
};

// Turns a mask into seven flags, where bit i becomes day i, Monday first.
std::array<bool, 7> daysOf(int mask)
{
    std::array<bool, 7> days{};
    for (std::size_t i = 0; i < days.size(); ++i)
        days[i] = (mask & (1 << i)) != 0;
    return days;
}

TEST(HabitDescriptionTest, OneShortLine)
{
    const TestEnvironment env;
    // In these cases, masks 0 and 127 add no day text and keep a trailing space, 31 reads as
    // weekdays and 96 as weekends. Other masks list short day names joined by commas with no
    // trailing space. A count of 0 gives lower-case text, and units 0 and 9 read as days.
    const DescriptionCase cases[] = {
        {1, 1, 1, 127, "Every day "},
        {1, 1, 1, 0, "Every day "},
        {2, 1, 1, 0, "Twice every day "},
        {3, 2, 2, 0, "3 times every 2 weeks "},
        {1, 3, 1, 31, "Every month only on weekdays "},
        {1, 4, 3, 96, "Every 3 years only on weekends "},
        {1, 2, 1, 1 | 4, "Every week only on Mon,Wed"},
        {1, 1, 1, 1, "Every day only on Mon"},
        {2, 3, 2, 1 | 64, "Twice every 2 months only on Mon,Sun"},
        {1, 1, 1, 31 | 32, "Every day only on Mon,Tue,Wed,Thu,Fri,Sat"},
        {0, 1, 1, 0, "every day "},
        {1, 0, 1, 0, "Every day "},
        {1, 9, 2, 0, "Every 2 days "},
    };
    for (const DescriptionCase &c : cases)
        EXPECT_EQ(recurring().shortRecurringDescriptionForTimes(c.times, c.type, c.every, daysOf(c.days)),
                  QString::fromLatin1(c.expected))
            << c.times << ' ' << c.type << ' ' << c.every << ' ' << c.days;
}

// Reads the task's own fields, so an empty period and an unset count and mask must describe the
// same rule as period 1, once, on every day.
TEST(HabitDescriptionTest, ReadsTheTasksRule)
{
    HabitFixture f(berlin, enGB, "2026-03-11 10:00");
    EXPECT_EQ(recurring().shortRecurringDescription(*f.habit(nullptr, 2, 2, 3, 1 | 4)),
              QStringLiteral("3 times every 2 weeks only on Mon,Wed"));
    // A rule with holes reads as the habit behaves: once a day.
    EXPECT_EQ(recurring().shortRecurringDescription(*f.habit(nullptr, 1, 0, absent, absent)),
              QStringLiteral("Every day "));
}

} // namespace
