/*
 * Tests the three title-list transformers, which turn a numeric index into a display title and a
 * title back into its index. Each test feeds one table of input and expected pairs through the
 * shared base class. The period and add lists clamp any index past the end, negative or NaN to
 * their last title, and read an unknown title as 0. The weekday list gives nothing for an index
 * outside 0 to 6 and -1 for an unknown title. Every transformer passes nothing through unchanged
 * and throws CLRTransformerError for any other kind of value. Titles are looked up through the Qt
 * translator in both directions.
 */
#include "support/TestEnvironment.h"
#include "time/CLRAddHabitValueTransformer.h"
#include "time/CLREveryHabitValueTransformer.h"
#include "time/CLRTransformerError.h"
#include "time/CLRWeekdayValueTransformer.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <limits>

namespace {

// One table row: a number checks the forward direction and a title checks the reverse one.
struct TitleCase
{
    QVariant input;
    QVariant expected; // invalid for nothing
};

// Compares each result as a QVariant, so the type matters as well as the value. It streams the
// input's text so a failing row can be found.
void expectTable(const CLRTitleListValueTransformer &transformer, std::initializer_list<TitleCase> cases)
{
    for (const TitleCase &c : cases)
        EXPECT_EQ(transformer.transformedValue(c.input), c.expected) << c.input.toString().toStdString();
}

TEST(HabitValueTransformerTest, PeriodUnits)
{
    const TestEnvironment env;
    // 1.9 truncates to index 1. Index 7, -1 and NaN all clamp to the last title. "Minute(s)"
    // belongs to the add list, so here it reads as unknown and gives 0, as the empty string does.
    expectTable(CLREveryHabitValueTransformer(),
                {{0, QStringLiteral("Day(s)")},
                 {1, QStringLiteral("Week(s)")},
                 {2u, QStringLiteral("Month(s)")},
                 {3, QStringLiteral("Year(s)")},
                 {1.9, QStringLiteral("Week(s)")},
                 {7, QStringLiteral("Year(s)")},
                 {-1, QStringLiteral("Year(s)")},
                 {std::numeric_limits<double>::quiet_NaN(), QStringLiteral("Year(s)")},
                 {QStringLiteral("Month(s)"), 2},
                 {QStringLiteral("Year(s)"), 3},
                 {QStringLiteral("Minute(s)"), 0},
                 {QString(), 0}});
}

TEST(HabitValueTransformerTest, AddUnits)
{
    const TestEnvironment env;
    // An int, a qint64 and a double are all accepted. 1e30 lies far outside int range and still
    // clamps to "Year(s)". An unknown "Fortnight(s)" gives 0, the same index as the real
    // "Minute(s)".
    expectTable(CLRAddHabitValueTransformer(), {{0, QStringLiteral("Minute(s)")},
                                                {qint64(1), QStringLiteral("Hour(s)")},
                                                {4, QStringLiteral("Month(s)")},
                                                {5, QStringLiteral("Year(s)")},
                                                {1e30, QStringLiteral("Year(s)")},
                                                {QStringLiteral("Hour(s)"), 1},
                                                {QStringLiteral("Day(s)"), 2},
                                                {QStringLiteral("Year(s)"), 5},
                                                {QStringLiteral("Minute(s)"), 0},
                                                {QStringLiteral("Fortnight(s)"), 0}});
}

TEST(HabitValueTransformerTest, WeekdaysFollowTheSettingsNumbering)
{
    const TestEnvironment env;
    // Unlike the other two lists, an index out of range gives an invalid QVariant rather than
    // clamping. Title matching is case-sensitive, so "sunday" gives -1.
    expectTable(CLRWeekdayValueTransformer(), {{0, QStringLiteral("Sunday")},
                                               {1, QStringLiteral("Monday")},
                                               {6, QStringLiteral("Saturday")},
                                               {7, QVariant()},
                                               {-1, QVariant()},
                                               {QStringLiteral("Sunday"), 0},
                                               {QStringLiteral("Saturday"), 6},
                                               {QStringLiteral("Funday"), -1},
                                               {QStringLiteral("sunday"), -1}});
}

TEST(HabitValueTransformerTest, NothingForNothingAndAWiringFaultForOtherKinds)
{
    const CLREveryHabitValueTransformer every;
    const CLRAddHabitValueTransformer add;
    const CLRWeekdayValueTransformer weekday;
    // The casts give the initializer list a single element type, so all three transformers run
    // through the base-class call.
    for (const CLRTitleListValueTransformer *t :
         {static_cast<const CLRTitleListValueTransformer *>(&every),
          static_cast<const CLRTitleListValueTransformer *>(&add),
          static_cast<const CLRTitleListValueTransformer *>(&weekday)}) {
        EXPECT_FALSE(t->transformedValue(QVariant()).isValid());
        // A QDate is neither a number nor a title, so it is rejected rather than converted.
        EXPECT_THROW(t->transformedValue(QDate(2026, 3, 11)), CLRTransformerError);
    }
    try {
        weekday.transformedValue(QStringList{QStringLiteral("Monday")});
        FAIL() << "a list was taken for a title";
    } catch (const CLRTransformerError &error) {
        // The message names the QVariant's type name, here QStringList.
        EXPECT_STREQ(error.what(), "Value (QStringList) does not respond to -floatValue.");
    }
}

// Titles are translated both ways, the last one of each list too, so a menu
// shows and reads back the same text.
class GermanUnits : public QTranslator
{
public:
    // Returning a null QString means no translation, so Qt falls back to the source text for every
    // other title.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "CLRAddHabitValueTransformer") == 0 && qstrcmp(source, "Year(s)") == 0)
            return QStringLiteral("Jahr(e)");
        if (qstrcmp(context, "CLRWeekdayValueTransformer") == 0 && qstrcmp(source, "Monday") == 0)
            return QStringLiteral("Montag");
        return QString();
    }
    // Reports itself non-empty, because this translator loads no file yet still supplies texts.
    bool isEmpty() const override { return false; }
};

TEST(HabitValueTransformerTest, TitlesAreTranslatedBothWays)
{
    const TestEnvironment env;
    GermanUnits german;
    // Stays installed only for this test. It is removed before the local translator goes out of
    // scope.
    QCoreApplication::installTranslator(&german);
    const CLRAddHabitValueTransformer add;
    const CLRWeekdayValueTransformer weekday;
    EXPECT_EQ(add.transformedValue(5), QVariant(QStringLiteral("Jahr(e)")));
    // 9 clamps to the last title, and that title is shown translated too.
    EXPECT_EQ(add.transformedValue(9), QVariant(QStringLiteral("Jahr(e)")));
    EXPECT_EQ(add.transformedValue(QStringLiteral("Jahr(e)")), QVariant(5));
    // Once the title is translated, the English source no longer matches, so it reads as unknown
    // and gives 0.
    EXPECT_EQ(add.transformedValue(QStringLiteral("Year(s)")), QVariant(0));
    EXPECT_EQ(weekday.transformedValue(1), QVariant(QStringLiteral("Montag")));
    EXPECT_EQ(weekday.transformedValue(QStringLiteral("Montag")), QVariant(1));
    QCoreApplication::removeTranslator(&german);
}

} // namespace
