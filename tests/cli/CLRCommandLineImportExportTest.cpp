/*
 * Runs the command-line import and export commands end to end through the CliRunner fixture.
 * Outline text and JSON dumps go in on standard input or from a file, and each result is checked
 * by exporting again or by listing. Text import gives tasks new identities. A JSON dump keeps the
 * identifiers it names and updates tasks that are already stored. Several tests point --store at a
 * second path through nivraOnDefaultStore, to show that a dump moves between stores and that a
 * refused import leaves no file. Refusal cases check exit code 2, the "Task N of the dump" prefix
 * and that the store is unchanged.
 */
#include "CliRunner.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace {

// Each level is indented by four spaces, and the outline has five non-empty lines, so one import
// makes 5 tasks: Clean and Cook under Home, Buy rice under Cook, and Work at the root.
const QByteArray outline = "Home\n    Clean\n    Cook\n        Buy rice\nWork\n";

// Every stored field, in the order and form the export writes them (UTC here).
const QByteArray fullDump = R"({"version": 1, "tasks": [
    {"uniqueIdentifier": "0D1E2F30-0000-4000-8000-000000000001", "title": "!Habit \"quoted\" ✓",
     "createdDate": "2026-01-02T03:04:05.678+00:00", "modifiedDate": "2026-03-01T10:00:00.001+00:00",
     "laterDate": "2026-03-11T07:30:00.000+00:00", "visibleOrder": 0, "subtasksCount": 1,
     "cellHeight": 21.5, "isDueDate": true, "recurringType": 2, "recurringTimes": 3, "recurringEvery": 2,
     "recurringDays": 5, "focusTime": 1500, "focusElapsed": 12.25, "relaxTime": 300, "relaxElapsed": 0,
     "focusStartingDate": "2026-03-10T09:00:00.000+00:00"},
    {"uniqueIdentifier": "0D1E2F30-0000-4000-8000-000000000002", "title": "Done copy",
     "completedDate": "2026-03-09T20:00:00.000+00:00", "visibleOrder": 0, "subtasksCount": 0,
     "parent": "0D1E2F30-0000-4000-8000-000000000001",
     "recurringParent": "0D1E2F30-0000-4000-8000-000000000001"},
    {"uniqueIdentifier": "0D1E2F30-0000-4000-8000-000000000003", "title": "Marked",
     "deletedDate": "2026-03-08T08:00:00.000+00:00", "visibleOrder": 3, "subtasksCount": 0}]})";

} // namespace

// The fixture adds one helper to CliRunner, so every test reads the store back through the same
// JSON export.
class CLRCommandLineImportExportTest : public CliRunner
{
protected:
    // Returns only the tasks array of "export --json", so tests can look at identifiers, parents
    // and positions without parsing text output.
    QJsonArray dumpedTasks() const
    {
        return json({QStringLiteral("export"), QStringLiteral("--json")})[QLatin1String("tasks")].toArray();
    }
};

// The outline is imported twice, once from standard input and once from a file, and the two copies
// must not share identities.
TEST_F(CLRCommandLineImportExportTest, TextImportsGetIdentitiesOfTheirOwnAfterTheRootsThere)
{
    // The "-" argument makes import read standard input; the count of 5 matches the outline's five
    // non-empty lines.
    EXPECT_EQ(ok({QStringLiteral("import"), QStringLiteral("-")}, outline),
              QStringLiteral("Imported 5 tasks.\n"));
    // The QFile sits in its own block so that it is closed and flushed before the import reads the
    // file.
    const QString file = path(QStringLiteral("outline.txt"));
    {
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(outline);
    }
    ok({QStringLiteral("import"), file});

    QSet<QString> identifiers;
    // The set collapses repeated identifiers, so a size of 10 shows the second import reused none
    // of the first import's identifiers.
    for (const QJsonValue task : dumpedTasks()) {
        const QString identifier = task[QLatin1String("uniqueIdentifier")].toString();
        EXPECT_FALSE(identifier.startsWith(QStringLiteral("initial-"))) << identifier.toStdString();
        identifiers.insert(identifier);
    }
    EXPECT_EQ(identifiers.size(), 10);
    // The file's last line break ends its last line and makes no empty task.
    EXPECT_EQ(ok({QStringLiteral("export")}), QString::fromUtf8(outline + outline));
}

// Comparing parsed documents ignores spacing and key order. Every value and every present key must
// still match, including dates in UTC offset form and fractional values such as cellHeight 21.5.
TEST_F(CLRCommandLineImportExportTest, ADumpRestoresEveryFieldAndIdentity)
{
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, fullDump);
    EXPECT_EQ(QJsonDocument::fromJson(ok({QStringLiteral("export"), QStringLiteral("--json")}).toUtf8()),
              QJsonDocument::fromJson(fullDump));
}

// A second restore of the same identifiers must update those three tasks in place, and the
// separately added "Mine" must not be touched.
TEST_F(CLRCommandLineImportExportTest, RestoringAgainUpdatesTasksAndLeavesOthersAlone)
{
    ok({QStringLiteral("add"), QStringLiteral("Mine")});
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, fullDump);
    QByteArray changed = fullDump;
    // Renaming one task and dropping one field lets the test see both an update and a cleared
    // field.
    changed.replace("\"title\": \"Marked\"", "\"title\": \"Renamed\"");
    changed.replace("\"cellHeight\": 21.5, ", "");
    // The count covers the dump's 3 tasks, not the 4 tasks in the store.
    EXPECT_EQ(ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, changed),
              QStringLiteral("Restored 3 tasks.\n"));

    const QJsonArray tasks = dumpedTasks();
    // 3 restored tasks plus "Mine" makes 4; a fifth task would mean a restore had duplicated
    // instead of updated.
    EXPECT_EQ(tasks.size(), 4);
    QStringList titles;
    for (const QJsonValue task : tasks) {
        titles << task[QLatin1String("title")].toString();
        // A field the dump leaves out is cleared.
        EXPECT_FALSE(task.toObject().contains(QLatin1String("cellHeight")));
    }
    // Titles are sorted because only which tasks exist is checked here, not their export order.
    titles.sort();
    EXPECT_EQ(titles, QStringList({QStringLiteral("!Habit \"quoted\" ✓"), QStringLiteral("Done copy"),
                                   QStringLiteral("Mine"), QStringLiteral("Renamed")}));
}

// Builds a store with an outline, an evening task that becomes a daily habit and is then
// completed, exports it as JSON, and restores that export into a fresh store file.
TEST_F(CLRCommandLineImportExportTest, AnExportedStoreRestoresElsewhereAsItWas)
{
    ok({QStringLiteral("import"), QStringLiteral("-")}, outline);
    ok({QStringLiteral("add"), QStringLiteral("Run"), QStringLiteral("--when"), QStringLiteral("evening")});
    ok({QStringLiteral("habit"), identifierOf(QStringLiteral("Run")), QStringLiteral("--every"),
        QStringLiteral("1"), QStringLiteral("--unit"), QStringLiteral("day")});
    ok({QStringLiteral("complete"), identifierOf(QStringLiteral("Run"))});
    // This text is both the input to the other store and the exact string its own export must
    // reproduce.
    const QString exported = ok({QStringLiteral("export"), QStringLiteral("--json")});

    const QString elsewhere = path(QStringLiteral("elsewhere.sqlite"));
    const Result restored =
        nivraOnDefaultStore({QStringLiteral("--store"), elsewhere, QStringLiteral("import"),
                             QStringLiteral("--json"), QStringLiteral("-")},
                            exported.toUtf8());
    // ASSERT stops the test here, because the comparisons below would be meaningless against a
    // store that failed to restore.
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    const Result again = nivraOnDefaultStore(
        {QStringLiteral("--store"), elsewhere, QStringLiteral("export"), QStringLiteral("--json")});
    // Exact string equality is stricter than the parsed comparison in the full-dump test:
    // formatting and task order must match as well.
    EXPECT_EQ(again.out, exported);
    // Each of the three list views must also read the same from both stores, so sections, nesting
    // and ordering survive the move.
    for (const char *list : {"organize", "do", "done"}) {
        EXPECT_EQ(nivraOnDefaultStore(
                      {QStringLiteral("--store"), elsewhere, QStringLiteral("list"), QLatin1String(list)})
                      .out,
                  ok({QStringLiteral("list"), QLatin1String(list)}))
            << list;
    }
}

// Every case must import as the same four tasks: c inside b inside a, and d at the root, whatever
// the line endings or indentation.
TEST_F(CLRCommandLineImportExportTest, TextFilesFromEverySystemImportAsTheirOutline)
{
    struct Case
    {
        const char *what;
        QByteArray text;
    };
    // In the short-of-a-level case, 2 spaces count as level 1 and 6 as level 2, so a partial
    // indent reaches the next level. In the tab case, "  \t" stops at level 1 and "    \t" at
    // level 2.
    const Case cases[] = {
        {"LF", "a\n    b\n        c\nd\n"},
        {"CR LF", "a\r\n    b\r\n        c\r\nd\r\n"},
        {"CR", "a\r    b\r        c\rd\r"},
        {"tabs", "a\n\tb\n\t\tc\nd"},
        {"spaces short of a level reach into it", "a\n  b\n      c\nd"},
        {"a tab after spaces stops at the next level", "a\n  \tb\n    \tc\nd"},
        {"blank and whitespace-only lines are skipped", "\na\n\n    b\n   \n\t\n        c\r\n\r\nd\n\n"},
    };
    for (const Case &c : cases) {
        // Each case gets its own store file, named after its description, so no case sees tasks
        // from another.
        const QString store = path(QString::fromLatin1(c.what) + QStringLiteral(".sqlite"));
        const Result imported = nivraOnDefaultStore(
            {QStringLiteral("--store"), store, QStringLiteral("import"), QStringLiteral("-")}, c.text);
        EXPECT_EQ(imported.out, QStringLiteral("Imported 4 tasks.\n"))
            << c.what << imported.err.toStdString();
        // The listing is passed through masked and compared with text whose identifiers read ID,
        // so only titles and nesting are checked.
        EXPECT_EQ(masked(nivraOnDefaultStore({QStringLiteral("--store"), store, QStringLiteral("list"),
                                              QStringLiteral("organize")})
                             .out),
                  QStringLiteral("ID  a\n    ID  b\n        ID  c\nID  d\n"))
            << c.what;
    }
}

// Each case sends a dump with a good first task and a faulty second task, expects the whole dump
// to be refused, and checks that the store, which already holds STORED-1, is unchanged.
TEST_F(CLRCommandLineImportExportTest, ADumpWithABadFieldIsRefusedAndChangesNothing)
{
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
       R"({"version": 1, "tasks": [{"uniqueIdentifier": "STORED-1", "title": "kept", "visibleOrder": 0}]})");
    struct Case
    {
        const char *what;
        // The text is appended after the task's uniqueIdentifier inside the second object, so it
        // must be one or more JSON members without a leading comma.
        const char *task; // the second task of the dump; the first is good
        const char *message;
    };
    // The accepted ranges are read from the expected messages, for example visibleOrder 0 to
    // 1073741823. The first case uses the value just above that bound, and the second uses the
    // value just below 0.
    const Case cases[] = {
        {"the cut marker", R"("visibleOrder": 1073741824)", "\"visibleOrder\" must be from 0 to 1073741823"},
        {"a negative position", R"("visibleOrder": -1)", "\"visibleOrder\" must be from 0 to 1073741823"},
        {"an unknown habit unit", R"("recurringType": 99)", "\"recurringType\" must be from 0 to 4"},
        {"a negative period", R"("recurringEvery": -2)", "\"recurringEvery\" must be from 0 to 999"},
        {"a negative count", R"("recurringTimes": -1)", "\"recurringTimes\" must be from 0 to 999"},
        {"a period above the bound", R"("recurringEvery": 2147483647)",
         "\"recurringEvery\" must be from 0 to 999"},
        {"weekday bits beyond Sunday", R"("recurringDays": 128)", "\"recurringDays\" must be from 0 to 127"},
        {"a negative child count", R"("subtasksCount": -1)", "\"subtasksCount\" must be from 0 to"},
        {"focus below its marker", R"("focusElapsed": -2)", "\"focusElapsed\" must be -1 or more"},
        {"a negative focus length", R"("focusTime": -5)", "\"focusTime\" must be 0 or more"},
        {"a date without its offset", R"("laterDate": "2026-03-10T10:00:00")",
         "\"laterDate\" has no UTC offset"},
        {"a date before year 1", R"("createdDate": "0001-01-01T00:00:00.000+00:00")",
         "\"createdDate\" lies outside 0001-01-02 to 9999-12-30 (UTC)"},
        {"a date after year 9999", R"("completedDate": "9999-12-31T23:00:00.000+00:00")",
         "\"completedDate\" lies outside 0001-01-02 to 9999-12-30 (UTC)"},
        {"an identity with a space", R"("title": "x")", "\"uniqueIdentifier\" is not an identifier"},
        {"a parent with a control character", R"("parent": "N1\u0007")", "\"parent\" is not an identifier"},
        {"a number for a flag", R"("isDueDate": 1)", "\"isDueDate\" has the wrong type"},
        {"a NUL in the title", R"("title": "a\u0000b")", "\"title\" holds a NUL character"},
        {"a NUL in the kept iCalendar lines", R"("iCalendarProperties": "X-A:\u0000\r\n")",
         "\"iCalendarProperties\" holds a NUL character"},
        {"the first task's identity in another case", R"("title": "y")", "differs only in case from \"N1\""},
        {"a stored identity in another case", R"("title": "z")",
         "differs only in case from the task \"STORED-1\" of the store"},
    };
    for (const Case &c : cases) {
        const QString what = QLatin1String(c.what);
        // The identity cases swap in their own; every other case is task N2.
        const char *identifier = what.contains(QLatin1String("space"))          ? "N 2"
                                 : what.contains(QLatin1String("first task's")) ? "n1"
                                 : what.contains(QLatin1String("stored"))       ? "stored-1"
                                                                                : "N2";
        // For the negative-position case this builds a dump whose second task reads
        // {"uniqueIdentifier": "N2", "visibleOrder": -1}.
        const QByteArray dump = QByteArray(R"({"version": 1, "tasks": [)") +
                                R"({"uniqueIdentifier": "N1", "title": "good", "visibleOrder": 1}, )" +
                                R"({"uniqueIdentifier": ")" + identifier + R"(", )" + c.task + "}]}";
        // The snapshot is taken on every pass, so each case is compared with the state just before
        // its own import.
        const QString before = ok({QStringLiteral("export"), QStringLiteral("--json")});
        const Result result =
            nivra({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, dump);
        EXPECT_EQ(result.exitCode, 2) << c.what;
        // Tasks are counted from 1 in the message, so the faulty second task is reported as Task
        // 2.
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("nivra: Task 2 of the dump: ")))
            << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QLatin1String(c.message)))
            << c.what << ": " << result.err.toStdString();
        // Equality also shows that N1, which was valid, was not kept from the refused dump.
        EXPECT_EQ(ok({QStringLiteral("export"), QStringLiteral("--json")}), before) << c.what;
    }
}

// Each refused import names a store path that does not exist yet, and no store file may appear
// there afterwards.
TEST_F(CLRCommandLineImportExportTest, ARefusedImportLeavesNoNewStoreBehind)
{
    const QString missing = path(QStringLiteral("new.sqlite"));
    const struct
    {
        const char *what;
        bool json;
        QByteArray input;
    } cases[] = {
        {"a bad field", true, R"({"version": 1, "tasks": [{"uniqueIdentifier": "N1", "recurringType": 9}]})"},
        {"a parent the dump lacks", true,
         R"({"version": 1, "tasks": [{"uniqueIdentifier": "N1", "parent": "ELSEWHERE"}]})"},
        {"a parent loop", true,
         R"({"version": 1, "tasks": [{"uniqueIdentifier": "N1", "parent": "N2"},
             {"uniqueIdentifier": "N2", "parent": "N1"}]})"},
        {"text that is not UTF-8", false, "Caf\xe9\n"},
    };
    // The cases cover a bad field, a parent missing from the dump, two tasks that are each other's
    // parent, and text input with a byte that is not valid UTF-8.
    for (const auto &c : cases) {
        QStringList arguments{QStringLiteral("--store"), missing, QStringLiteral("import"),
                              QStringLiteral("-")};
        // Inserting at index 3 puts --json right after "import", giving --store, the path, import,
        // --json and "-".
        if (c.json)
            arguments.insert(3, QStringLiteral("--json"));
        const Result result = nivraOnDefaultStore(arguments, c.input);
        EXPECT_EQ(result.exitCode, 2) << c.what;
        EXPECT_FALSE(QFileInfo::exists(missing)) << c.what;
    }
}

// Expected order: "Mine" was already stored, so it comes first. A has position 1 and comes before
// B, which has none. Under A, C (0) and E (3) come before D, which has no position although the
// dump lists it before E.
TEST_F(CLRCommandLineImportExportTest, TasksWithoutAPositionGoAfterTheirSiblings)
{
    ok({QStringLiteral("add"), QStringLiteral("Mine")});
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
       R"({"version": 1, "tasks": [
           {"uniqueIdentifier": "0D1E2F30-0000-4000-8000-000000000001", "title": "A", "visibleOrder": 1},
           {"uniqueIdentifier": "0D1E2F30-0000-4000-8000-000000000002", "title": "B"},
           {"uniqueIdentifier": "0D1E2F30-0000-4000-8000-000000000003", "title": "C", "parent": "0D1E2F30-0000-4000-8000-000000000001", "visibleOrder": 0},
           {"uniqueIdentifier": "0D1E2F30-0000-4000-8000-000000000004", "title": "D", "parent": "0D1E2F30-0000-4000-8000-000000000001"},
           {"uniqueIdentifier": "0D1E2F30-0000-4000-8000-000000000005", "title": "E", "parent": "0D1E2F30-0000-4000-8000-000000000001", "visibleOrder": 3}]})");
    EXPECT_EQ(masked(ok({QStringLiteral("list"), QStringLiteral("organize")})), QStringLiteral("ID  Mine\n"
                                                                                               "ID  A\n"
                                                                                               "    ID  C\n"
                                                                                               "    ID  E\n"
                                                                                               "    ID  D\n"
                                                                                               "ID  B\n"));
}

// The dump's positions say only how its tasks stand among themselves: in a
// store that has tasks already they follow those, and never share a place.
TEST_F(CLRCommandLineImportExportTest, RestoredTasksGoAfterTheSiblingsAlreadyThere)
{
    // Two tasks are added before any import, so both imports must place their root tasks after
    // them.
    ok({QStringLiteral("add"), QStringLiteral("Mine")});
    ok({QStringLiteral("add"), QStringLiteral("Yours")});
    // The first restore makes P with children P1 and P2, so the second restore meets siblings that
    // were already stored both at the root and under P.
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
       R"({"version": 1, "tasks": [
           {"uniqueIdentifier": "P", "title": "P", "visibleOrder": 0},
           {"uniqueIdentifier": "P1", "title": "P1", "parent": "P", "visibleOrder": 0},
           {"uniqueIdentifier": "P2", "title": "P2", "parent": "P", "visibleOrder": 1}]})");
    // The second dump lists tasks in reverse. The positioned roots still come out in position
    // order (N 0, X 1, Y 2), and Z, which has no position, comes last. Under P, Q1, Q2 and then Q3
    // follow P1 and P2.
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
       R"({"version": 1, "tasks": [
           {"uniqueIdentifier": "Z", "title": "Z"},
           {"uniqueIdentifier": "Y", "title": "Y", "visibleOrder": 2},
           {"uniqueIdentifier": "X", "title": "X", "visibleOrder": 1},
           {"uniqueIdentifier": "N", "title": "N", "visibleOrder": 0},
           {"uniqueIdentifier": "N2", "title": "N2", "parent": "N", "visibleOrder": 7},
           {"uniqueIdentifier": "N1", "title": "N1", "parent": "N", "visibleOrder": 5},
           {"uniqueIdentifier": "Q3", "title": "Q3", "parent": "P"},
           {"uniqueIdentifier": "Q2", "title": "Q2", "parent": "P", "visibleOrder": 1},
           {"uniqueIdentifier": "Q1", "title": "Q1", "parent": "P", "visibleOrder": 0}]})");
    EXPECT_EQ(ok({QStringLiteral("export")}),
              QStringLiteral(
                  "Mine\nYours\nP\n    P1\n    P2\n    Q1\n    Q2\n    Q3\nN\n    N1\n    N2\nX\nY\nZ\n"));
    // Positions are grouped by parent. Root tasks have no parent key, so toString gives the empty
    // string and they group under QString().
    QHash<QString, QSet<int>> positionsUnder;
    for (const QJsonValue task : dumpedTasks())
        positionsUnder[task[QLatin1String("parent")].toString()].insert(
            task[QLatin1String("visibleOrder")].toInt());
    // The 7 root tasks are Mine, Yours, P, N, X, Y and Z. Seven distinct positions means no two
    // roots share one.
    EXPECT_EQ(positionsUnder.value(QString()).size(), 7);
    // P1, P2, Q1, Q2 and Q3 make 5 children under P, and all must have distinct positions even
    // though the two dumps both used 0 and 1.
    EXPECT_EQ(positionsUnder.value(QStringLiteral("P")).size(), 5);
    // A free position the dump gives is kept: a backup restores as it was.
    EXPECT_EQ(positionsUnder.value(QStringLiteral("N")), (QSet<int>{5, 7}));
}

TEST_F(CLRCommandLineImportExportTest, ALongChainOfParentsRestores)
{
    // Checked once per task, not once per task and ancestor.
    constexpr int length = 20000;
    // C0 is the only root; every later task is the child of the one before it, making a chain
    // 20000 levels deep.
    QByteArray dump = R"({"version": 1, "tasks": [{"uniqueIdentifier": "C0", "visibleOrder": 0})";
    for (int i = 1; i < length; ++i)
        dump += QStringLiteral(R"(, {"uniqueIdentifier": "C%1", "parent": "C%2", "visibleOrder": 0})")
                    .arg(i)
                    .arg(i - 1)
                    .toUtf8();
    dump += "]}";
    // All 20000 tasks must be restored, so the chain's depth must not make the import fail.
    EXPECT_EQ(ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, dump),
              QStringLiteral("Restored 20000 tasks.\n"));
    // The same chain closed into a loop at its end is refused.
    dump.replace(R"("uniqueIdentifier": "C0", "visibleOrder": 0)",
                 R"("uniqueIdentifier": "C0", "parent": "C19999", "visibleOrder": 0)");
    // With C0 now the child of C19999, every task's ancestry is a cycle, and the dump must be
    // refused with exit code 2.
    const Result loop =
        nivra({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, dump);
    EXPECT_EQ(loop.exitCode, 2);
    EXPECT_TRUE(loop.err.contains(QStringLiteral("lead back to itself"))) << loop.err.toStdString();
}
