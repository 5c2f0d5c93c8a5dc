/*
 * Tests the snooze choices that snoozeModels builds from a time controller. Each model carries a
 * type number, an instant, a title, a time text and an image name. The list is ordered by instant,
 * not by type. A model keeps its values after the clock moves on. closestModelToDate picks the
 * first model in the list whose instant is not earlier than a given date. When two models share an
 * instant, the tomorrow choice is preferred.
 */
#include "support/DayFixture.h"

#include "time/CLRSnoozeCellModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Collects the type numbers so that the whole order can be compared in one expectation.
std::vector<unsigned> typesOf(const QList<CLRSnoozeCellModel> &models)
{
    std::vector<unsigned> types;
    for (const CLRSnoozeCellModel &model : models)
        types.push_back(model.snoozeType());
    return types;
}

TEST(CLRSnoozeCellModelTest, ChoicesAreSortedByTheirInstant)
{
    // At Wednesday 14:00, Friday (9) and Saturday (10) fall before Sunday (8), so sorting by
    // instant puts 8 after them. The same order must hold in every zone, including a half-hour
    // zone and a southern one.
    const std::vector<unsigned> wednesdayOrder = {1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 11, 12, 13};
    const char *const expectedDates[] = {
        "2026-03-11 14:00", "2026-03-11 14:15", "2026-03-11 15:00", "2026-03-11 16:00", "2026-03-11 18:00",
        "2026-03-11 22:00", "2026-03-12 08:00", "2026-03-13 08:00", "2026-03-14 08:00", "2026-03-15 08:00",
        "2026-03-16 08:00", "2026-04-11 08:00", "2026-05-11 08:00"};
    for (const char *zone :
         {"Europe/Berlin", "America/New_York", "Asia/Kolkata", "Pacific/Auckland", "UTC"}) {
        DayFixture day(zone, "en_US.UTF-8", "2026-03-11 14:00");
        const QList<CLRSnoozeCellModel> models = CLRSnoozeCellModel::snoozeModels(day.time());
        EXPECT_EQ(typesOf(models), wednesdayOrder) << zone;
        // The double bound keeps the index in range if the list comes out shorter than the
        // expected dates.
        for (qsizetype i = 0; i < models.size() && i < qsizetype(std::size(expectedDates)); ++i)
            EXPECT_EQ(models[i].snoozeDate(), day.at(expectedDates[i])) << zone << " #" << i;
    }
}

TEST(CLRSnoozeCellModelTest, RecordsCarryTheirTexts)
{
    // On a Sunday, "Next Weekend" is the following Saturday, shown by its weekday name. Type 12
    // lands a month on, at the day start, and is shown as a date.
    DayFixture day("Europe/Berlin", "en_GB.UTF-8", "2026-03-15 14:00"); // a Sunday
    const QList<CLRSnoozeCellModel> models = CLRSnoozeCellModel::snoozeModels(day.time());
    // The result is dereferenced without checking for the end, so each looked-up type must be
    // present in the list.
    const auto find = [&models](unsigned type) {
        return *std::find_if(models.begin(), models.end(),
                             [type](const auto &m) { return m.snoozeType() == type; });
    };
    EXPECT_EQ(find(5).snoozeTitle(), QStringLiteral("Afternoon"));
    EXPECT_EQ(find(5).snoozeTimeString(), QStringLiteral("Today, 18:00"));
    EXPECT_EQ(find(5).imageViewName(), QStringLiteral("snooze-afternoon"));
    EXPECT_EQ(find(10).snoozeTitle(), QStringLiteral("Next Weekend"));
    EXPECT_EQ(find(10).snoozeTimeString(), QStringLiteral("Saturday, 08:00"));
    EXPECT_EQ(find(10).imageViewName(), QStringLiteral("snooze-weekend"));
    EXPECT_EQ(find(12).snoozeTimeString(), QStringLiteral("Apr 15, 08:00"));
}

TEST(CLRSnoozeCellModelTest, ARefreshMovesEveryChoiceAndItsTexts)
{
    DayFixture day("Asia/Kolkata", "en_GB.UTF-8", "2026-03-11 14:00");
    const QList<CLRSnoozeCellModel> before = CLRSnoozeCellModel::snoozeModels(day.time());
    // Index 4 is type 5, the afternoon choice, in the sorted order.
    EXPECT_EQ(before[4].snoozeTimeString(), QStringLiteral("Today, 18:00"));
    day.setNow("2026-03-11 19:00");
    const QList<CLRSnoozeCellModel> after = CLRSnoozeCellModel::snoozeModels(day.time());
    EXPECT_EQ(after[0].snoozeDate(), day.at("2026-03-11 19:00"));
    EXPECT_EQ(after[1].snoozeDate(), day.at("2026-03-11 19:15"));
    const auto afternoon =
        std::find_if(after.begin(), after.end(), [](const auto &m) { return m.snoozeType() == 5; });
    // By 19:00 today's 18:00 has passed, so the afternoon choice moves to tomorrow and its text
    // changes with it.
    EXPECT_EQ(afternoon->snoozeDate(), day.at("2026-03-12 18:00"));
    EXPECT_EQ(afternoon->snoozeTimeString(), QStringLiteral("Tomorrow, 18:00"));
    // A copy taken earlier keeps what it had.
    EXPECT_EQ(before[4].snoozeDate(), day.at("2026-03-11 18:00"));
    EXPECT_EQ(before[4].snoozeTimeString(), QStringLiteral("Today, 18:00"));
}

// 13:00 lies before every choice, so the first one wins. 19:00 skips to 22:00 (type 6). An exact
// match such as 13 March 08:00 picks that choice (type 9). Any date after the last choice gives
// nullptr.
TEST(CLRSnoozeCellModelTest, ClosestChoiceIsTheFirstNotEarlier)
{
    DayFixture day("Europe/Berlin", "de_DE.UTF-8", "2026-03-11 14:00");
    const QList<CLRSnoozeCellModel> models = CLRSnoozeCellModel::snoozeModels(day.time());
    const std::pair<const char *, unsigned> cases[] = {
        {"2026-03-11 13:00", 1}, {"2026-03-11 14:00", 1}, {"2026-03-11 19:00", 6},
        {"2026-03-11 22:00", 6}, {"2026-03-13 08:00", 9}, {"2026-05-11 08:00", 13},
    };
    for (const auto &[date, type] : cases) {
        const CLRSnoozeCellModel *closest = CLRSnoozeCellModel::closestModelToDate(day.at(date), models);
        ASSERT_NE(closest, nullptr) << date;
        EXPECT_EQ(closest->snoozeType(), type) << date;
    }
    EXPECT_EQ(CLRSnoozeCellModel::closestModelToDate(day.at("2026-05-11 08:01"), models), nullptr);
}

// On Friday both "tomorrow" (7) and "weekend" (10) land on Saturday 08:00. Type 7 wins even when
// it is listed second. Without type 7, the tie between 10 and 11 goes to the one listed first.
TEST(CLRSnoozeCellModelTest, ATieWithTheNextDayStartIsTomorrow)
{
    DayFixture day("UTC", "en_US.UTF-8", "2026-03-13 14:00");
    const QDateTime saturday = day.at("2026-03-14 08:00");
    const QList<CLRSnoozeCellModel> weekendFirst = {CLRSnoozeCellModel(day.time(), 10, saturday),
                                                    CLRSnoozeCellModel(day.time(), 7, saturday)};
    EXPECT_EQ(CLRSnoozeCellModel::closestModelToDate(saturday, weekendFirst)->snoozeType(), 7u);
    const QList<CLRSnoozeCellModel> noTomorrow = {CLRSnoozeCellModel(day.time(), 10, saturday),
                                                  CLRSnoozeCellModel(day.time(), 11, saturday)};
    EXPECT_EQ(CLRSnoozeCellModel::closestModelToDate(saturday, noTomorrow)->snoozeType(), 10u);
    EXPECT_EQ(
        CLRSnoozeCellModel::closestModelToDate(saturday, CLRSnoozeCellModel::snoozeModels(day.time()))->snoozeType(),
        7u);
}

} // namespace
