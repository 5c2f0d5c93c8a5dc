/*
 * Checks that the command line refuses bad requests without touching its store, and that it never
 * writes to a file that is not a store. The fixture imports two tasks from standard input as a
 * JSON dump. Their identifiers share their first eight characters, and one is the parent of the
 * other. Each refusal is run through nivra and judged by a SHA-256 digest of the store file taken
 * before and after, so any write at all fails the case. The store-opening test passes --store
 * itself, ahead of the command words, to nivraOnDefaultStore.
 */
#include "CliRunner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Hashes the whole file with SHA-256. A file that cannot be opened gives an empty array, so a
// store that vanished would still differ from one that existed before.
QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// One bad request: a label for failure output, the arguments, the bytes fed to standard input
// (empty when the command reads none), and a fragment the error text must contain.
struct Refusal
{
    const char *name;
    QStringList arguments;
    QByteArray input;
    const char *message;
};

} // namespace

class CLRCommandLineErrorsTest : public CliRunner
{
protected:
    // The parent field and subtasksCount put B under A, and the last check of the refusal test
    // relies on that tree.
    void SetUp() override
    {
        // Two identifiers sharing their first eight characters, and one task with a subtask.
        const QByteArray dump = R"({"version": 1, "tasks": [
            {"uniqueIdentifier": "AAAAAAAA-0000-4000-8000-000000000001", "title": "A", "visibleOrder": 0,
             "subtasksCount": 1},
            {"uniqueIdentifier": "AAAAAAAA-0000-4000-8000-000000000002", "title": "B", "visibleOrder": 1,
             "subtasksCount": 0, "parent": "AAAAAAAA-0000-4000-8000-000000000001"}]})";
        // The "-" argument makes the import read the dump from the bytes passed as standard input.
        ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, dump);
    }
};

// Every refusal must exit with 2, start its error with "nivra: ", print nothing on standard output
// and leave the store's bytes as they were.
TEST_F(CLRCommandLineErrorsTest, BadRequestsExitWithTwoAndChangeNothing)
{
    // ab is the eight-character prefix both identifiers share, so it names two tasks and must be
    // refused rather than resolved to one of them.
    const QString a = QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001");
    const QString ab = QStringLiteral("AAAAAAAA");
    // "AAA" is also a prefix of both tasks, yet its case expects "No task with id" and not the
    // ambiguity message, so a prefix that short matches nothing. The two calendar-bound cases sit
    // just past the edges in UTC: 0001-01-01T10:00+00:00 is before 0001-01-02, and
    // 9999-12-31T20:00-05:00 is 10000-01-01T01:00Z. The cycle case puts a valid task first, so the
    // store must stay unchanged even after part of the dump was accepted.
    const std::vector<Refusal> refusals = {
        {"unknown id", {QStringLiteral("complete"), QStringLiteral("BBBB")}, {}, "No task with id \"BBBB\""},
        {"ambiguous id", {QStringLiteral("remove"), ab}, {}, "names more than one task"},
        {"too short an id", {QStringLiteral("complete"), QStringLiteral("AAA")}, {}, "No task with id"},
        {"bad date",
         {QStringLiteral("snooze"), a, QStringLiteral("--at"), QStringLiteral("2026-02-30T10:00")},
         {},
         "Bad date \"2026-02-30T10:00\""},
        {"unknown snooze word",
         {QStringLiteral("snooze"), a, QStringLiteral("fortnight")},
         {},
         "Unknown snooze word \"fortnight\""},
        {"word and date",
         {QStringLiteral("add"), QStringLiteral("X"), QStringLiteral("--when"), QStringLiteral("now"),
          QStringLiteral("--at"), QStringLiteral("2026-03-10T10:00")},
         {},
         "not both"},
        {"bad snooze word on add",
         {QStringLiteral("add"), QStringLiteral("X"), QStringLiteral("--when"), QStringLiteral("never")},
         {},
         "Unknown snooze word"},
        {"unknown parent",
         {QStringLiteral("add"), QStringLiteral("X"), QStringLiteral("--parent"), QStringLiteral("CCCC")},
         {},
         "No task with id \"CCCC\""},
        {"unknown command", {QStringLiteral("finish"), a}, {}, "Unknown command \"finish\""},
        {"unknown list", {QStringLiteral("list"), QStringLiteral("later")}, {}, "Unknown list \"later\""},
        {"missing argument", {QStringLiteral("complete")}, {}, "Missing argument"},
        {"extra argument", {QStringLiteral("complete"), a, a}, {}, "Unexpected argument"},
        {"unknown option",
         {QStringLiteral("list"), QStringLiteral("do"), QStringLiteral("--xml")},
         {},
         "xml"},
        {"habit unit",
         {QStringLiteral("habit"), a, QStringLiteral("--every"), QStringLiteral("1"),
          QStringLiteral("--unit"), QStringLiteral("fortnight")},
         {},
         "Unknown unit"},
        {"habit period",
         {QStringLiteral("habit"), a, QStringLiteral("--every"), QStringLiteral("0"),
          QStringLiteral("--unit"), QStringLiteral("day")},
         {},
         "--every takes a whole number"},
        {"habit period above the bound",
         {QStringLiteral("habit"), a, QStringLiteral("--every"), QStringLiteral("1000"),
          QStringLiteral("--unit"), QStringLiteral("month")},
         {},
         "--every takes a whole number from 1 to 999"},
        {"habit count above the bound",
         {QStringLiteral("habit"), a, QStringLiteral("--every"), QStringLiteral("1"),
          QStringLiteral("--unit"), QStringLiteral("day"), QStringLiteral("--times"), QStringLiteral("1000")},
         {},
         "--times takes a whole number from 1 to 999"},
        {"date before the calendar",
         {QStringLiteral("snooze"), a, QStringLiteral("--at"), QStringLiteral("0001-01-01T10:00:00+00:00")},
         {},
         "lies outside 0001-01-02 to 9999-12-30 (UTC)"},
        {"date after the calendar",
         {QStringLiteral("add"), QStringLiteral("X"), QStringLiteral("--at"),
          QStringLiteral("9999-12-31T20:00:00-05:00")},
         {},
         "lies outside 0001-01-02 to 9999-12-30 (UTC)"},
        {"habit day",
         {QStringLiteral("habit"), a, QStringLiteral("--every"), QStringLiteral("1"),
          QStringLiteral("--unit"), QStringLiteral("week"), QStringLiteral("--days"),
          QStringLiteral("mon,funday")},
         {},
         "Unknown day \"funday\""},
        {"habit rule and off",
         {QStringLiteral("habit"), a, QStringLiteral("--off"), QStringLiteral("--every"),
          QStringLiteral("1")},
         {},
         "or --off"},
        {"unreadable file",
         {QStringLiteral("import"), QStringLiteral("/nonexistent/tasks.txt")},
         {},
         "Cannot read"},
        {"text not UTF-8",
         {QStringLiteral("import"), QStringLiteral("-")},
         QByteArray("Caf\xe9\n"),
         "not UTF-8"},
        {"dump not JSON",
         {QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
         "{\"version\": 1,",
         "not JSON"},
        {"dump version",
         {QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
         R"({"version": 2, "tasks": []})",
         "\"version\": 1"},
        {"dump unknown field",
         {QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
         R"({"version": 1, "tasks": [{"uniqueIdentifier": "N1", "colour": "red"}]})",
         "unknown field \"colour\""},
        {"dump bad date",
         {QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
         R"({"version": 1, "tasks": [{"uniqueIdentifier": "N1", "laterDate": "tomorrow"}]})",
         "\"laterDate\" is not an ISO 8601 date"},
        {"dump wrong type",
         {QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
         R"({"version": 1, "tasks": [{"uniqueIdentifier": "N1", "visibleOrder": 1.5}]})",
         "\"visibleOrder\" is not a whole number"},
        {"dump without identity",
         {QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
         R"({"version": 1, "tasks": [{"title": "N1"}]})",
         "no \"uniqueIdentifier\""},
        {"dump twice the same task",
         {QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
         R"({"version": 1, "tasks": [{"uniqueIdentifier": "N1"}, {"uniqueIdentifier": "N1"}]})",
         "appears twice"},
        {"dump dangling parent",
         {QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
         R"({"version": 1, "tasks": [{"uniqueIdentifier": "N1", "parent": "N9"}]})",
         "names no task: N9"},
        // A good task first: the fault of a later one still leaves the store as it was.
        {"dump parent cycle through the store",
         {QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
         R"({"version": 1, "tasks": [{"uniqueIdentifier": "N1", "title": "new"},
             {"uniqueIdentifier": "AAAAAAAA-0000-4000-8000-000000000001",
              "parent": "AAAAAAAA-0000-4000-8000-000000000002"}]})",
         "lead back to itself"},
    };
    // The digest is taken afresh for each case, so a case is judged only by its own effect on the
    // store.
    for (const Refusal &refusal : refusals) {
        const QByteArray before = digest(storePath());
        // The input bytes become the tool's standard input. They are empty for every case except
        // the imports.
        const Result result = nivra(refusal.arguments, refusal.input);
        // All cases run in one test, so each expectation carries the case's name to show which one
        // failed.
        EXPECT_EQ(result.exitCode, 2) << refusal.name;
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("nivra: "))) << refusal.name;
        // On a mismatch the tool's actual error text is printed as well, so a reworded message is
        // easy to spot.
        EXPECT_TRUE(result.err.contains(QLatin1String(refusal.message)))
            << refusal.name << ": " << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << refusal.name;
        // Comparing bytes rather than listings also catches writes that leave the listed tasks
        // looking the same.
        EXPECT_EQ(digest(storePath()), before) << refusal.name;
    }
    // After every refusal, the tree is still A with B indented one level beneath it. Short ids
    // appear as ID once masked.
    EXPECT_EQ(masked(ok({QStringLiteral("list"), QStringLiteral("organize")})),
              QStringLiteral("ID  A\n    ID  B\n"));
}

// A file at the --store path that is not a database must make both a reading and a writing command
// exit with 2, and must keep its bytes and gain no -wal file beside it. A read-only command on a
// path with no file must fail and create nothing.
TEST_F(CLRCommandLineErrorsTest, AStoreThatCannotBeOpenedIsNeverWritten)
{
    QFile notAStore(path(QStringLiteral("notes.sqlite")));
    ASSERT_TRUE(notAStore.open(QIODevice::WriteOnly));
    notAStore.write("These are my notes, not a database.\n");
    notAStore.close();
    // The digest is taken after close, so it covers every byte written.
    const QByteArray before = digest(notAStore.fileName());
    // Both a command that only reads and one that would add a task are tried, so the refusal
    // cannot depend on whether the command writes.
    for (const QStringList &arguments : {QStringList{QStringLiteral("list"), QStringLiteral("do")},
                                         QStringList{QStringLiteral("add"), QStringLiteral("X")}}) {
        const Result result =
            nivraOnDefaultStore(QStringList{QStringLiteral("--store"), notAStore.fileName()} + arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains(QStringLiteral("Cannot open the store"))) << result.err.toStdString();
    }
    EXPECT_EQ(digest(notAStore.fileName()), before);
    // A -wal file beside the path would show that the file had been opened for write-ahead
    // logging, even if its own bytes still matched.
    EXPECT_FALSE(QFileInfo::exists(notAStore.fileName() + QStringLiteral("-wal")));

    // A mistyped --store path is not made into a new store by a command that only reads.
    const QString missing = path(QStringLiteral("typo.sqlite"));
    // Here the path does not exist at all, which is the case a mistyped --store gives.
    const Result listed = nivraOnDefaultStore(
        {QStringLiteral("--store"), missing, QStringLiteral("list"), QStringLiteral("do")});
    EXPECT_EQ(listed.exitCode, 2);
    EXPECT_TRUE(listed.err.contains(QStringLiteral("No store at"))) << listed.err.toStdString();
    // The error must name the missing store, and the listing must not have created a file at that
    // path.
    EXPECT_FALSE(QFileInfo::exists(missing));
}
