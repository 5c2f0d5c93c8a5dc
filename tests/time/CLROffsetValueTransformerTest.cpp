/*
 * Tests the Later and Someday transformers, which turn a number into a relative offset text in
 * hours or in months. Any numeric QVariant is accepted and a fraction is truncated, so 3.7 gives
 * "+3 hours". Nothing passes through as nothing. Any other kind of value throws
 * CLRTransformerError, even a string that looks like a number.
 */
#include "time/CLRLaterValueTransformer.h"
#include "time/CLRSomedayValueTransformer.h"
#include "time/CLRTransformerError.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(CLROffsetValueTransformerTest, NumbersBecomeOffsets)
{
    const CLRLaterValueTransformer later;
    const CLRSomedayValueTransformer someday;
    EXPECT_EQ(later.transformedValue(2).toString(), QStringLiteral("+2 hours"));
    EXPECT_EQ(later.transformedValue(3.7).toString(), QStringLiteral("+3 hours"));
    EXPECT_EQ(someday.transformedValue(2u).toString(), QStringLiteral("+2 months"));
    EXPECT_EQ(someday.transformedValue(qint64(12)).toString(), QStringLiteral("+12 months"));
    EXPECT_FALSE(later.transformedValue(QVariant()).isValid());
}

TEST(CLROffsetValueTransformerTest, OtherKindsAreAWiringFault)
{
    const CLRLaterValueTransformer later;
    const CLRSomedayValueTransformer someday;
    try {
        later.transformedValue(QStringLiteral("2"));
        FAIL() << "a text was taken for a number";
    } catch (const CLRTransformerError &error) {
        // The message names the QVariant's type, so a mis-bound text field shows up as QString.
        EXPECT_STREQ(error.what(), "Value (QString) does not respond to -floatValue.");
    }
    EXPECT_THROW(someday.transformedValue(QStringList()), CLRTransformerError);
}

} // namespace
