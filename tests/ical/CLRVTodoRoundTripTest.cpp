// A task written as a VTODO and read back holds every field it had, in a zone
// with both daylight-saving changes and in one with a half-hour offset.
#include "support/StoreFixture.h"

#include "ical/CLRVTodoMapping.h"
#include "ical/CLRVTodoReader.h"
#include "ical/CLRVTodoWriter.h"

#include <functional>
#include <ostream>

namespace {

// A trailing Z gives a UTC time, and milliseconds are kept; text that does not parse gives an
// invalid QDateTime.
QDateTime at(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
}

struct RoundTripCase
{
    const char *name;
    // Receives the task under test and a second stored task that a case may use as parent or
    // habit.
    std::function<void(CLRTask *task, CLRTask *other)> fill;
};

void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.name;
}

// clang-format off
const RoundTripCase roundTripCases[] = {
    {"PlainTextTitle", [](CLRTask *t, CLRTask *) { t->setTitle("!Call Bob, ask; \"why\" \\ <b>not</b> \\n"); }},
    {"TitleWithControlCharacters", [](CLRTask *t, CLRTask *) { t->setTitle("Tab\tbell\x07, esc\x1b[0m end"); }},
    {"DueBeforeSpringChange", [](CLRTask *t, CLRTask *) { t->setLaterDate(at("2026-03-29T00:30:00Z")); }},
    {"DueAfterSpringChange", [](CLRTask *t, CLRTask *) { t->setLaterDate(at("2026-03-29T01:30:00Z")); }},
    {"DueFirstOfRepeatedHour", [](CLRTask *t, CLRTask *) { t->setLaterDate(at("2026-10-25T00:30:00Z")); }},
    {"DueSecondOfRepeatedHour", [](CLRTask *t, CLRTask *) { t->setLaterDate(at("2026-10-25T01:30:00Z")); }},
    {"DueWithMilliseconds", [](CLRTask *t, CLRTask *) { t->setLaterDate(at("2026-12-20T07:00:00.250Z")); }},
    {"Completed", [](CLRTask *t, CLRTask *) {
        // Completion and modification share one instant with milliseconds, and both must come back
        // exactly.
        t->setCompletedDate(at("2026-03-09T18:45:12.125Z"));
        t->setModifiedDate(at("2026-03-09T18:45:12.125Z"));
    }},
    {"HabitBeyondRRule", [](CLRTask *t, CLRTask *) {
        t->setLaterDate(at("2026-03-11T08:00:00Z"));
        // Both habit cases must bring back every recurring field unchanged; the names say whether
        // an RRULE can express the settings.
        t->setRecurringType(2); t->setRecurringTimes(3); t->setRecurringEvery(2); t->setRecurringDays(5);
    }},
    {"HabitAsRRule", [](CLRTask *t, CLRTask *) {
        t->setLaterDate(at("2026-03-11T08:00:00Z"));
        t->setRecurringType(1); t->setRecurringTimes(1); t->setRecurringEvery(1); t->setRecurringDays(31);
    }},
    {"HabitCopy", [](CLRTask *t, CLRTask *habit) {
        t->setRecurringParent(habit);
        t->setCompletedDate(at("2026-03-10T09:00:00Z"));
    }},
    {"Subtask", [](CLRTask *t, CLRTask *parent) { t->setParent(parent); t->setVisibleOrder(3); }},
    {"ParentNotYetHere", [](CLRTask *t, CLRTask *) { t->setValue(CLRTaskKey::PendingParent, "a1b2c3@phone.example"); }},
    {"EveryOtherField", [](CLRTask *t, CLRTask *) {
        t->setVisibleOrder(7);
        // A -1 elapsed value and the fraction in 120.5 must both survive the text form.
        t->setFocusTime(3000); t->setFocusElapsed(-1); t->setRelaxTime(600); t->setRelaxElapsed(120.5);
        t->setFocusStartingDate(at("2026-03-10T09:59:58.5Z"));
        t->setDeletedDate(at("2026-03-10T10:00:00Z"));
        t->setCellHeight(22.25);
        t->setIsDueDate(true);
        t->setValue(CLRTaskKey::SourceIdentifier, "0f1e2d3c4b5a69788796a5b4c3d2e1f0@laptop");
    }},
};
// clang-format on

class VTodoRoundTripTest : public StoreFixture,
                           public ::testing::WithParamInterface<std::tuple<const char *, RoundTripCase>>
{
protected:
    void SetUp() override
    {
        // The zone comes from the tuple's first element and is set before the store fixture
        // starts. Kolkata's +5:30 offset has no daylight saving.
        TestEnvironment::setTimeZone(std::get<0>(GetParam()));
        StoreFixture::SetUp();
    }
};

TEST_P(VTodoRoundTripTest, EveryFieldComesBack)
{
    CLRTask *other = newTask("Other");
    CLRTask *task = newTask("Task");
    // The created date carries milliseconds, so the written text must keep them.
    task->setCreatedDate(at("2026-03-01T12:00:00.007Z"));
    std::get<1>(GetParam()).fill(task, other);
    // The read item is compared with the mapped item rather than with the task, so only the writer
    // and reader are under test.
    const CLRVTodo written = CLRVTodoMapping::fromTask(task);

    const QByteArray text = CLRVTodoWriter::write(written);
    const std::vector<CLRVTodo> read = CLRVTodoReader::read(text);

    ASSERT_EQ(read.size(), 1u) << text.constData();
    // Every column is compared, then the two identifiers that are not columns.
    for (const CLRTaskColumn &c : CLRTaskColumns)
        EXPECT_EQ(read[0].value(c.key), written.value(c.key)) << c.name << '\n' << text.constData();
    EXPECT_EQ(read[0].parentIdentifier, written.parentIdentifier);
    EXPECT_EQ(read[0].habitIdentifier, written.habitIdentifier);
}

INSTANTIATE_TEST_SUITE_P(Zones, VTodoRoundTripTest,
                         ::testing::Combine(::testing::Values("Europe/Berlin", "Asia/Kolkata"),
                                            ::testing::ValuesIn(roundTripCases)),
                         [](const auto &info) {
                             // The test name is the zone's part after '/' followed by the case
                             // name, for example "KolkataSubtask".
                             return QString::fromLatin1(std::get<0>(info.param))
                                 .section(QLatin1Char('/'), 1)
                                 .append(QLatin1String(std::get<1>(info.param).name))
                                 .toStdString();
                         });

// A time of the repeated hour cannot be said with the zone's name: readers
// differ in which 02:30 they take. It goes in UTC; every other time by the zone.
TEST_F(StoreFixture, DueNamesTheUsersZoneUnlessTheWallClockIsAmbiguous)
{
    // This test sets the zone inside the test body, after the store fixture has started.
    TestEnvironment::setTimeZone("Europe/Berlin");
    CLRTask *task = newTask("Task");
    // In Berlin: 00:30Z is the first 02:30 and 01:30Z the second, so both go in UTC. 23:59Z is
    // 01:59 and 02:00Z is 03:00 after the change, so both name the zone. On 29 March, 01:00Z is
    // 03:00, just past the skipped hour.
    const struct
    {
        const char *due;
        const char *line;
    } cases[] = {
        {"2026-10-25T00:30:00Z", "DUE:20261025T003000Z"},
        {"2026-10-24T23:59:00Z", "DUE;TZID=Europe/Berlin:20261025T015900"},
        {"2026-10-25T01:30:00Z", "DUE:20261025T013000Z"},
        {"2026-10-25T02:00:00Z", "DUE;TZID=Europe/Berlin:20261025T030000"},
        {"2026-03-29T01:00:00Z", "DUE;TZID=Europe/Berlin:20260329T030000"},
    };
    for (const auto &c : cases) {
        task->setLaterDate(at(c.due));
        const QByteArray text = CLRVTodoWriter::write(CLRVTodoMapping::fromTask(task));
        EXPECT_TRUE(text.contains(c.line)) << text.constData();
        // A VTIMEZONE block must appear exactly when the DUE line names the zone.
        EXPECT_EQ(text.contains("BEGIN:VTIMEZONE"), QByteArray(c.line).contains("TZID")) << c.due;
    }
}

} // namespace
