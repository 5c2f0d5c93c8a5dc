// Items as other clients write them: every way of giving DUE, folded lines,
// CRLF and LF, relations without RELTYPE, and what Nivra has no field for,
// which must survive a round trip through Nivra.
#include "support/StoreFixture.h"
#include "support/VTodoText.h"

#include "ical/CLRICalError.h"
#include "ical/CLRVTodoReader.h"
#include "ical/CLRVTodoWriter.h"

#include <QFile>

#include <ostream>

namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(NIVRA_TEST_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char *const fixtures[] = {"todoman-date-only.ics",  "phone-tzid-vtimezone.ics",
                                "floating-utc-lf.ics",    "windows-zone-name.ics",
                                "own-vtimezone-only.ics", "completed-with-due.ics"};

struct ReadCase
{
    const char *file;
    const char *uid;
    const char *title;
    const char *laterDate; // UTC; null: none
    const char *completedDate;
    const char *parent;
    QStringList kept;
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.file << ' ' << c.uid;
}

QString utc(const QVariant &date)
{
    return date.isNull() ? QString() : date.toDateTime().toUTC().toString(Qt::ISODate);
}

// In Europe/Berlin with the day starting at 08:00.
// clang-format off
const ReadCase readCases[] = {
    {"todoman-date-only.ics", "4c7ff1c1cb7a4b0ca2a8e6d0c5a1f0b2@laptop", "Buy milk",
     "2026-12-20T07:00:00Z", nullptr, "", {"PRIORITY:0", "SEQUENCE:0"}},
    // 01:30 happens twice in New York that night: the first one counts.
    {"phone-tzid-vtimezone.ics", "9F8E7D6C-5B4A-3210-FEDC-BA9876543210",
     "Renew the passport before the trip, with photos and the old passport and the form",
     "2026-11-01T05:30:00Z", nullptr, "1A2B3C4D-0000-4000-8000-00000000ABCD",
     {"X-PHONE-LIST-COLOR:#FF2968", "PRIORITY:1", "BEGIN:VALARM", "TRIGGER:-PT15M"}},
    {"floating-utc-lf.ics", "floating-repeated-hour", "Floating in the repeated hour",
     "2026-10-25T00:30:00Z", nullptr, "", {}},
    {"floating-utc-lf.ics", "floating-skipped-hour", "Floating in the skipped hour",
     "2026-03-29T01:00:00Z", nullptr, "", {}},
    {"floating-utc-lf.ics", "utc-due", "In UTC", "2026-10-25T01:30:00Z", nullptr, "", {}},
    {"floating-utc-lf.ics", "no-due", "Someday maybe", nullptr, nullptr, "", {}},
    {"windows-zone-name.ics", "040000008200E00074C5B7101A82E008", "Quarterly report",
     "2026-07-01T15:00:00Z", nullptr, "", {}},
    {"own-vtimezone-only.ics", "office-time@desk", "Stand-up", "2026-03-10T04:00:00Z", nullptr, "", {}},
    // Done holds no later date; the item's DUE and a rule Nivra cannot hold travel on.
    {"completed-with-due.ics", "done-elsewhere@mail", "Sent the invoice", nullptr, "2026-03-06T10:15:00Z", "",
     {"DUE:20260305T090000Z", "PERCENT-COMPLETE:100", "RRULE:FREQ=MONTHLY;COUNT=12;BYMONTHDAY=5"}},
};
// clang-format on

class VTodoReaderTest : public StoreFixture, public ::testing::WithParamInterface<ReadCase>
{
protected:
    void SetUp() override
    {
        TestEnvironment::setTimeZone("Europe/Berlin");
        StoreFixture::SetUp();
    }
};

TEST_P(VTodoReaderTest, ReadsWhatOtherClientsWrite)
{
    const ReadCase &c = GetParam();
    const std::vector<CLRVTodo> items = CLRVTodoReader::read(fixture(c.file));
    const auto item = std::find_if(items.begin(), items.end(), [&](const CLRVTodo &i) {
        return i.uniqueIdentifier() == QLatin1String(c.uid);
    });
    ASSERT_NE(item, items.end());
    EXPECT_EQ(item->title(), QString::fromUtf8(c.title));
    EXPECT_EQ(utc(item->value(CLRTaskKey::LaterDate)), QLatin1String(c.laterDate));
    EXPECT_EQ(utc(item->value(CLRTaskKey::CompletedDate)), QLatin1String(c.completedDate));
    EXPECT_EQ(item->parentIdentifier, QLatin1String(c.parent));
    EXPECT_TRUE(item->value(CLRTaskKey::RecurringType).isNull());
    const QString kept = item->value(CLRTaskKey::ICalendarProperties).toString();
    for (const QString &property : c.kept)
        EXPECT_TRUE(kept.contains(property)) << property.toStdString() << " in\n" << kept.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, VTodoReaderTest, ::testing::ValuesIn(readCases));

class VTodoWriteBackTest : public StoreFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        TestEnvironment::setTimeZone("Europe/Berlin");
        StoreFixture::SetUp();
    }
};

// Read, written by Nivra, read again: the same fields, and everything Nivra
// has no field for written back as it came.
TEST_P(VTodoWriteBackTest, KeepsWhatItDoesNotMap)
{
    const std::vector<CLRVTodo> first = CLRVTodoReader::read(fixture(GetParam()));
    ASSERT_FALSE(first.empty());
    for (const CLRVTodo &item : first) {
        const QByteArray written = CLRVTodoWriter::write(item);
        const std::vector<CLRVTodo> again = CLRVTodoReader::read(written);
        ASSERT_EQ(again.size(), 1u);
        for (const CLRTaskColumn &c : CLRTaskColumns)
            EXPECT_EQ(again[0].value(c.key), item.value(c.key)) << c.name << '\n' << written.constData();
        EXPECT_EQ(again[0].parentIdentifier, item.parentIdentifier);
        EXPECT_EQ(again[0].sortOrder, item.sortOrder);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, VTodoWriteBackTest, ::testing::ValuesIn(fixtures));

// Input that cannot be a task list is refused with a reason, never half read.
TEST(VTodoReaderRefusalTest, RefusesWhatCannotBeRead)
{
    const struct
    {
        const char *text;
        const char *reason;
    } cases[] = {
        {"just some text", "not iCalendar"},
        {"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:x\r\nEND:VTODO\r\nEND:VCALENDAR\r\n", "no UID"},
        {"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:a\r\nX-NIVRA-RECURRING-TYPE:9\r\nEND:VTODO\r\nEND:"
         "VCALENDAR\r\n",
         "out of range"},
        {"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:a\r\nX-NIVRA-POSITION:-1\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
         "out of range"},
        {"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:a\r\nDUE:2026-13-45\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
         "DUE"},
        {"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:a\r\nCOMPLETED:00000101T000000Z\r\nEND:VTODO\r\nEND:"
         "VCALENDAR\r\n",
         "COMPLETED"},
    };
    TestEnvironment env;
    for (const auto &c : cases) {
        try {
            CLRVTodoReader::read(c.text);
            ADD_FAILURE() << "read: " << c.text;
        } catch (const CLRICalError &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.reason))) << error.message().toStdString();
        }
    }
}

// A long line reads whole, unfolded or folded (the reading is linear; bench/
// times it), and so does what follows it; the text ends at a NUL as a C string does.
TEST(VTodoReaderLineTest, LongLinesReadWholeAndTheTextEndsAtANul)
{
    TestEnvironment env;
    const QByteArray title = QByteArray("ab\xe2\x9c\x93").repeated(100000); // "ab✓", 500 kB
    QByteArray folded;
    for (qsizetype at = 0; at < title.size(); at += 70)
        folded += (at ? "\r\n " : "") + title.mid(at, 70);
    const QByteArray due = "DUE:20260312T090000Z\r\n";
    for (const QByteArray &summary : {title, folded}) {
        const std::vector<CLRVTodo> items = CLRVTodoReader::read(vtodoText("long", summary, due));
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].title(), QString::fromUtf8(title));
        EXPECT_EQ(items[0].laterDate(), QDateTime(QDate(2026, 3, 12), QTime(9, 0), Qt::UTC));
    }
    const std::vector<CLRVTodo> items =
        CLRVTodoReader::read(vtodoText("before", "Before") + '\0' + vtodoText("after", "After"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].title(), QStringLiteral("Before"));
}

} // namespace
