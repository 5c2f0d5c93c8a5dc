/*
 * Checks the hand-written reader CLRIsoDate::fromText against QDateTime::fromString with
 * Qt::ISODateWithMs. Both must agree on whether each text is valid. For valid texts they must also
 * agree on the epoch milliseconds and on whether the result is in local time.
 */
#include "time/CLRIsoDate.h"

#include <gtest/gtest.h>

// The written form is read by hand; it must name the instant Qt's own parser
// names, and leave every text it does not take to that parser.
TEST(CLRIsoDateTest, FromTextReadsAsQtsParserDoes)
{
    // The texts cover offset extremes, a real and a false leap day, out-of-range fields, "Z",
    // missing milliseconds or offset, year 0, a space separator, a letter among the digits and the
    // empty string.
    const char *texts[] = {
        "2026-03-10T18:00:00.000+01:00", "2026-03-10T18:00:00.123-09:30",
        "2026-12-31T23:59:59.999+14:00", "2026-01-01T00:00:00.000+00:00",
        "0001-01-01T00:30:00.000+00:59", "9999-12-31T23:59:59.999-00:01",
        "2024-02-29T12:00:00.000+05:45", "2026-03-10T18:00:00.000+14:59",
        "2026-03-10T18:00:00.000+15:00", "2026-02-29T12:00:00.000+00:00",
        "2026-13-01T12:00:00.000+00:00", "2026-03-10T24:00:00.000+00:00",
        "2026-03-10T23:60:00.000+00:00", "2026-03-10T23:59:60.000+00:00",
        "2026-03-10T18:00:00.000+01:60", "2026-03-10T18:00:00.000Z",
        "2026-03-10T18:00:00+01:00",     "2026-03-10T18:00:00.000",
        "0000-03-10T18:00:00.000+00:00", "2026-03-10 18:00:00.000+01:00",
        "2026-03-1OT18:00:00.000+01:00", "",
    };
    for (const char *text : texts) {
        const QString written = QString::fromLatin1(text);
        const QDateTime ours = CLRIsoDate::fromText(written);
        const QDateTime qts = QDateTime::fromString(written, Qt::ISODateWithMs);
        // Stops at the first disagreement, because the later comparisons mean nothing when
        // validity differs.
        ASSERT_EQ(ours.isValid(), qts.isValid()) << text;
        if (!qts.isValid())
            continue;
        EXPECT_EQ(ours.toMSecsSinceEpoch(), qts.toMSecsSinceEpoch()) << text;
        // Only local time versus non-local time is compared, not the exact time spec.
        EXPECT_EQ(ours.timeSpec() == Qt::LocalTime, qts.timeSpec() == Qt::LocalTime) << text;
    }
}
