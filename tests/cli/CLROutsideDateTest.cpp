// Every local date from outside, typed after --at or written in an item's DUE,
// becomes the instant the app itself would compose: the first of two repeated
// times, the first instant after skipped ones, and the day start for a date alone.
#include "support/StoreFixture.h"

#include "cli/CLRCliDates.h"
#include "ical/CLRVTodoReader.h"

#include <ostream>

namespace {

enum class Source { CommandLine, ICalendar };

struct OutsideCase
{
    const char *zone;
    Source source;
    const char *text; // --at's argument, or the DUE line
    const char *utc;
};

void PrintTo(const OutsideCase &c, std::ostream *os)
{
    *os << c.zone << ' ' << c.text;
}

// clang-format off
const OutsideCase outsideCases[] = {
    {"Europe/Berlin", Source::CommandLine, "2026-10-25T02:30", "2026-10-25T00:30:00Z"},
    {"Europe/Berlin", Source::ICalendar, "DUE:20261025T023000", "2026-10-25T00:30:00Z"},
    {"Europe/Berlin", Source::CommandLine, "2026-03-29T02:30", "2026-03-29T01:00:00Z"},
    {"Europe/Berlin", Source::ICalendar, "DUE:20260329T023000", "2026-03-29T01:00:00Z"},
    {"Europe/Berlin", Source::CommandLine, "2026-12-20", "2026-12-20T07:00:00Z"},
    {"Europe/Berlin", Source::ICalendar, "DUE;VALUE=DATE:20261220", "2026-12-20T07:00:00Z"},
    {"Europe/Berlin", Source::ICalendar, "DUE;TZID=Europe/Berlin:20261025T023000", "2026-10-25T00:30:00Z"},
    {"Europe/Berlin", Source::CommandLine, "2026-10-25T02:30+01:00", "2026-10-25T01:30:00Z"},
    {"Asia/Kolkata", Source::CommandLine, "2026-12-20", "2026-12-20T02:30:00Z"},
    {"Asia/Kolkata", Source::ICalendar, "DUE;VALUE=DATE:20261220", "2026-12-20T02:30:00Z"},
    {"Asia/Kolkata", Source::ICalendar, "DUE:20261220T093000", "2026-12-20T04:00:00Z"},
};
// clang-format on

class OutsideDateTest : public StoreFixture, public ::testing::WithParamInterface<OutsideCase>
{
protected:
    void SetUp() override
    {
        TestEnvironment::setTimeZone(GetParam().zone);
        StoreFixture::SetUp();
    }
};

TEST_P(OutsideDateTest, FollowsTheAppsOwnRule)
{
    const OutsideCase &c = GetParam();
    QDateTime date;
    if (c.source == Source::CommandLine) {
        date = CLRCliDates::fromIso(QLatin1String(c.text));
    } else {
        const QByteArray ics = QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:x\r\n") + c.text +
                               "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
        date = CLRVTodoReader::read(ics).at(0).laterDate();
    }
    EXPECT_EQ(date.toUTC().toString(Qt::ISODate), QLatin1String(c.utc));
}

INSTANTIATE_TEST_SUITE_P(Table, OutsideDateTest, ::testing::ValuesIn(outsideCases));

} // namespace
