/*
 * Checks the organize, do and done list views, both as text and as JSON, along with how a habit's
 * rule is shown, how local times are resolved around daylight-saving changes, and how long short
 * ids are. The main fixture fixes the zone to Europe/Berlin and, before each test, seeds an
 * outline, three scheduled tasks and one completed task, so that each view has content. The
 * short-id tests use plain CliRunner with JSON dumps whose identifiers share chosen prefixes.
 */
#include "CliRunner.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// The same five-line outline as the import tests: Home with Clean, Cook and Buy rice, plus Work at
// the root.
const QByteArray outline = "Home\n    Clean\n    Cook\n        Buy rice\nWork\n";
}

// Expected clock times and offsets below, such as +01:00, follow from the zone set in the
// constructor.
class CLRCommandLineListTest : public CliRunner
{
protected:
    // Dates are shown in the user's zone, with its offset in JSON.
    CLRCommandLineListTest() { timeZone = "Europe/Berlin"; }

    // Each step feeds a different view. The outline fills organize, the "--when" and "--at" tasks
    // fill the sections of do, and completing Work moves it to done.
    void SetUp() override
    {
        ok({QStringLiteral("import"), QStringLiteral("-")}, outline);
        ok({QStringLiteral("add"), QStringLiteral("Call mom"), QStringLiteral("--when"),
            QStringLiteral("tomorrow")});
        ok({QStringLiteral("add"), QStringLiteral("Pay rent"), QStringLiteral("--at"),
            QStringLiteral("2026-03-12T09:00")});
        ok({QStringLiteral("add"), QStringLiteral("Stretch"), QStringLiteral("--when"),
            QStringLiteral("evening")});
        ok({QStringLiteral("complete"), identifierOf(QStringLiteral("Work"))});
    }
};

// Work is completed, so organize shows only the Home subtree. The do view groups tasks under
// section headings with their local date and time, indenting each task by two spaces.
TEST_F(CLRCommandLineListTest, TextListingsShowTheTabsAsTheAppDoes)
{
    EXPECT_EQ(masked(ok({QStringLiteral("list"), QStringLiteral("organize")})),
              QStringLiteral("ID  Home\n"
                             "    ID  Clean\n"
                             "    ID  Cook\n"
                             "        ID  Buy rice\n"));
    EXPECT_EQ(masked(ok({QStringLiteral("list"), QStringLiteral("do")})),
              QStringLiteral("Evening\n"
                             "  ID  Stretch  2026-03-10 22:00\n"
                             "Tomorrow\n"
                             "  ID  Call mom  2026-03-11 08:00\n"
                             "Later this week\n"
                             "  ID  Pay rent  2026-03-12 09:00\n"));
    EXPECT_EQ(masked(ok({QStringLiteral("list"), QStringLiteral("done")})),
              QStringLiteral("Done Today\n"
                             "  ID  Work  2026-03-10 10:20\n"));
}

// JSON lists are arrays of sections, each with a name and a tasks array, and every task carries
// its own children.
TEST_F(CLRCommandLineListTest, JsonListingsCarrySectionsIdsDatesWithOffsetAndChildren)
{
    const QJsonArray organize =
        json({QStringLiteral("list"), QStringLiteral("organize"), QStringLiteral("--json")}).array();
    ASSERT_EQ(organize.size(), 1);
    // Organize has a single section whose name is an empty string.
    EXPECT_EQ(organize[0][QLatin1String("section")].toString(), QString());
    const QJsonArray roots = organize[0][QLatin1String("tasks")].toArray();
    ASSERT_EQ(roots.size(), 1);
    const QJsonObject home = roots[0].toObject();
    EXPECT_EQ(home[QLatin1String("title")].toString(), QStringLiteral("Home"));
    // The listed id is a prefix of the full identifier, so it is accepted if the full identifier
    // starts with it.
    EXPECT_TRUE(identifierOf(QStringLiteral("Home")).startsWith(home[QLatin1String("id")].toString()));
    // A task with no date or habit must carry the key with a null value. A missing key would read
    // as undefined, and an undefined value does not equal a default QJsonValue, which is null.
    EXPECT_EQ(home[QLatin1String("laterDate")], QJsonValue());
    EXPECT_EQ(home[QLatin1String("habit")], QJsonValue());
    const QJsonArray children = home[QLatin1String("children")].toArray();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[1][QLatin1String("children")][0][QLatin1String("title")].toString(),
              QStringLiteral("Buy rice"));

    const QJsonArray doList =
        json({QStringLiteral("list"), QStringLiteral("do"), QStringLiteral("--json")}).array();
    // Three sections: Evening, Tomorrow and Later this week, in that order.
    ASSERT_EQ(doList.size(), 3);
    EXPECT_EQ(doList[1][QLatin1String("section")].toString(), QStringLiteral("Tomorrow"));
    const QJsonObject callMom = doList[1][QLatin1String("tasks")][0].toObject();
    // The time is written with the user's zone offset rather than in UTC.
    EXPECT_EQ(callMom[QLatin1String("laterDate")].toString(), QStringLiteral("2026-03-11T08:00:00+01:00"));
    EXPECT_EQ(callMom[QLatin1String("completedDate")], QJsonValue());
    EXPECT_EQ(callMom[QLatin1String("children")].toArray().size(), 0);

    const QJsonArray done =
        json({QStringLiteral("list"), QStringLiteral("done"), QStringLiteral("--json")}).array();
    EXPECT_EQ(done[0][QLatin1String("tasks")][0][QLatin1String("completedDate")].toString(),
              QStringLiteral("2026-03-10T10:20:00+01:00"));
}

// After the habit is set, the rule text follows the date in the text line and appears as the habit
// string in JSON; doList[2] is the Later this week section that holds Pay rent.
TEST_F(CLRCommandLineListTest, HabitsShowTheirRule)
{
    const QString rent = identifierOf(QStringLiteral("Pay rent"));
    ok({QStringLiteral("habit"), rent, QStringLiteral("--every"), QStringLiteral("2"),
        QStringLiteral("--unit"), QStringLiteral("week"), QStringLiteral("--days"),
        QStringLiteral("mon,thu")});
    EXPECT_TRUE(
        ok({QStringLiteral("list"), QStringLiteral("do")})
            .contains(QStringLiteral("  Pay rent  2026-03-12 09:00  Every 2 weeks only on Mon,Thu\n")));
    const QJsonArray doList =
        json({QStringLiteral("list"), QStringLiteral("do"), QStringLiteral("--json")}).array();
    EXPECT_EQ(doList[2][QLatin1String("tasks")][0][QLatin1String("habit")].toString(),
              QStringLiteral("Every 2 weeks only on Mon,Thu"));
}

// In the Berlin zone, a 02:30 that the spring change skips is moved forward to 03:00 at +02:00. A
// 02:30 that the autumn change repeats resolves to its first occurrence, still at +02:00.
TEST_F(CLRCommandLineListTest, LocalTimesTheClocksSkipOrRepeatResolveAsTheDayModelDoes)
{
    ok({QStringLiteral("add"), QStringLiteral("Gap"), QStringLiteral("--at"),
        QStringLiteral("2026-03-29T02:30")});
    ok({QStringLiteral("add"), QStringLiteral("Twice"), QStringLiteral("--at"),
        QStringLiteral("2026-10-25T02:30")});
    // Only the two new tasks are collected, and they are sorted, because export order is not under
    // test here.
    QStringList dates;
    for (const QJsonValue task :
         json({QStringLiteral("export"), QStringLiteral("--json")})[QLatin1String("tasks")].toArray()) {
        const QString title = task[QLatin1String("title")].toString();
        if (title == QLatin1String("Gap") || title == QLatin1String("Twice"))
            dates << title + QLatin1Char(' ') + task[QLatin1String("laterDate")].toString();
    }
    dates.sort();
    EXPECT_EQ(dates, (QStringList{QStringLiteral("Gap 2026-03-29T03:00:00.000+02:00"),
                                  QStringLiteral("Twice 2026-10-25T02:30:00.000+02:00")}));
}

using CLRCommandLineShortIdTest = CliRunner;

// A short id is measured against every task in the store, listed or not.
TEST_F(CLRCommandLineShortIdTest, ShortIdsStayApartFromTasksOutsideTheListing)
{
    // Expected lengths: 1234AAAA-1 needs eight characters to stay apart from the done task
    // 1234AAAB-2, even though that task is not listed. ABCDEF is shown whole because ABCDEFGH
    // extends it, and ABCDEFGH is cut one character past ABCDEF. 5678 is shown whole.
    const QByteArray dump = R"({"version": 1, "tasks": [
        {"uniqueIdentifier": "1234AAAA-1", "title": "Shares seven with a done task", "visibleOrder": 0},
        {"uniqueIdentifier": "1234AAAB-2", "title": "Done", "visibleOrder": 1,
         "completedDate": "2026-03-09T10:00:00.000+00:00"},
        {"uniqueIdentifier": "5678", "title": "Shares nothing", "visibleOrder": 2},
        {"uniqueIdentifier": "ABCDEF", "title": "Extended by another", "visibleOrder": 3},
        {"uniqueIdentifier": "ABCDEFGH", "title": "Extends another", "visibleOrder": 4}]})";
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, dump);
    EXPECT_EQ(ok({QStringLiteral("list"), QStringLiteral("organize")}),
              QStringLiteral("1234AAAA  Shares seven with a done task\n"
                             "5678  Shares nothing\n"
                             "ABCDEF  Extended by another\n"
                             "ABCDEFG  Extends another\n"));
}

// The store orders identifiers by code point, so a character beyond U+FFFF sorts
// after U+FF21, although its UTF-16 form sorts before it; and a short id never
// ends halfway through such a character.
TEST_F(CLRCommandLineShortIdTest, ShortIdsFollowTheStoresOrderBeyondTheBasicPlane)
{
    // The identifiers are given as raw UTF-8 bytes. All three share ZZZZ and differ in the
    // character after it, so each short id must end right after that character and keep it whole.
    const QByteArray dump = "{\"version\": 1, \"tasks\": ["
                            "{\"uniqueIdentifier\": \"ZZZZ\xEF\xBC\xA1-1\", \"title\": \"Fullwidth\", \"visibleOrder\": 0},"
                            "{\"uniqueIdentifier\": \"ZZZZ\xF0\x9F\x98\x80-2\", \"title\": \"Emoji\", \"visibleOrder\": 1},"
                            "{\"uniqueIdentifier\": \"ZZZZ\xF0\x9F\x98\x81-3\", \"title\": \"Next emoji\", \"visibleOrder\": 2}]}";
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, dump);
    // The listing keeps the dump's visibleOrder, so the expected lines follow positions 0, 1 and
    // 2.
    EXPECT_EQ(ok({QStringLiteral("list"), QStringLiteral("organize")}),
              QString::fromUtf8("ZZZZ\xEF\xBC\xA1  Fullwidth\n"
                                "ZZZZ\xF0\x9F\x98\x80  Emoji\n"
                                "ZZZZ\xF0\x9F\x98\x81  Next emoji\n"));
}
