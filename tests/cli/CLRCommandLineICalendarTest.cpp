/*
 * Exercises the command line's iCalendar import and export, with every run in Europe/Berlin. A
 * JSON dump that fills every field a VTODO carries, plus a phone-written fixture, is exported to a
 * folder of one .ics file per task. That folder is then read into a fresh store, which must export
 * the same JSON. Further tests check that export writes only inside its folder and names unsafe
 * UIDs by hash. They also check that it replaces links rather than following them, leaves the
 * folder intact when the disk fills, and keeps files private. Other tests cover a bad file
 * refusing a whole import, partly readable files importing with warnings, and real external
 * clients reading and writing such folders.
 */
#include "CliRunner.h"

#include "support/TinyFileSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

// Tasks made the way the app makes them, with every field a VTODO carries, in
// Europe/Berlin: the habit is due in the second of the two 02:30s of the fall change.
const QByteArray store = R"({"version": 1, "tasks": [
    {"uniqueIdentifier": "0D1E2F30-0000-4000-8000-000000000001", "title": "!Habit, \"quoted\"; ✓",
     "createdDate": "2026-01-02T03:04:05.678+01:00", "modifiedDate": "2026-03-01T10:00:00.001+01:00",
     "laterDate": "2026-10-25T02:30:00.000+01:00", "visibleOrder": 0, "subtasksCount": 1,
     "cellHeight": 21.5, "isDueDate": true, "recurringType": 2, "recurringTimes": 3, "recurringEvery": 2,
     "recurringDays": 5, "focusTime": 1500, "focusElapsed": 12.25, "relaxTime": 300, "relaxElapsed": -1,
     "focusStartingDate": "2026-03-10T09:00:00.000+01:00"},
    {"uniqueIdentifier": "0D1E2F30-0000-4000-8000-000000000002", "title": "Step",
     "createdDate": "2026-01-02T03:04:06.000+01:00", "visibleOrder": 0, "subtasksCount": 0,
     "parent": "0D1E2F30-0000-4000-8000-000000000001"},
    {"uniqueIdentifier": "0D1E2F30-0000-4000-8000-000000000003", "title": "Done copy",
     "createdDate": "2026-03-09T20:00:00.000+01:00", "completedDate": "2026-03-09T20:00:00.000+01:00",
     "visibleOrder": 1, "subtasksCount": 0, "recurringParent": "0D1E2F30-0000-4000-8000-000000000001"},
    {"uniqueIdentifier": "4c7ff1c1cb7a4b0ca2a8e6d0c5a1f0b2@laptop", "title": "Waits for its parent",
     "createdDate": "2026-03-29T03:00:00.000+02:00", "laterDate": "2026-03-29T03:00:00.000+02:00",
     "visibleOrder": 2, "subtasksCount": 0, "pendingParent": "not-here-yet@phone",
     "sourceIdentifier": "reminder-1@phone", "deletedDate": "2026-03-30T08:00:00.000+02:00"}]})";

// Gives an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The items other clients wrote, shared with the iCalendar tests.
QString icalFixture(const char *name)
{
    // cleanPath folds the two ".." steps after the fixtures directory, so the path handed to the
    // tool is a plain one.
    return QDir::cleanPath(QStringLiteral(NIVRA_TEST_FIXTURES "/../../ical/fixtures/") + QLatin1String(name));
}

// Opening WriteOnly truncates an existing file, so the given bytes become the file's whole
// content.
void writeFile(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class CLRCommandLineICalendarTest : public CliRunner
{
protected:
    // Fixing the zone ties the dump's +01:00 and +02:00 offsets to Berlin's winter and summer
    // time. This includes the 02:30 that occurs twice on 2026-10-25.
    void SetUp() override { timeZone = "Europe/Berlin"; }
};

// The dump's four tasks plus the fixture's one make five. Export writes a file for each, and the
// fresh store reports all five as new.
TEST_F(CLRCommandLineICalendarTest, AnExportedFolderImportsIntoAFreshStoreAsTheSameTasks)
{
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, store);
    // The fixture's task carries properties that have no task field, which the check further down
    // looks for in the exported file.
    ok({QStringLiteral("import"), QStringLiteral("--ics"), icalFixture("phone-tzid-vtimezone.ics")});
    const QString folder = path(QStringLiteral("tasks"));
    EXPECT_EQ(ok({QStringLiteral("export"), QStringLiteral("--ics"), folder}),
              QStringLiteral("Exported 5 tasks to %1.\n").arg(folder));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 5);

    EXPECT_EQ(
        okOn(QStringLiteral("fresh.sqlite"), {QStringLiteral("import"), QStringLiteral("--ics"), folder}),
        QStringLiteral("Imported 5 tasks (5 new, 0 updated).\n"));
    // Equal JSON exports from the two stores show that the round trip through iCalendar kept every
    // field of every task.
    EXPECT_EQ(okOn(QStringLiteral("fresh.sqlite"), {QStringLiteral("export"), QStringLiteral("--json")}),
              ok({QStringLiteral("export"), QStringLiteral("--json")}));

    // What the phone stored and Nivra has no field for is in the exported file again.
    const QByteArray phone = readAll(folder + QStringLiteral("/9F8E7D6C-5B4A-3210-FEDC-BA9876543210.ics"));
    // These lines come only from the phone's file, so export must carry over what import did not
    // map to fields.
    for (const char *kept : {"X-PHONE-LIST-COLOR:#FF2968", "BEGIN:VALARM", "PRIORITY:1"})
        EXPECT_TRUE(phone.contains(kept)) << kept << '\n' << phone.constData();
    // Importing the same folder again changes nothing.
    EXPECT_EQ(ok({QStringLiteral("import"), QStringLiteral("--ics"), folder}),
              QStringLiteral("Imported 5 tasks (0 new, 5 updated).\n"));
    // Re-importing into the original store counted all five tasks as updated, and this comparison
    // shows the update changed nothing.
    EXPECT_EQ(okOn(QStringLiteral("fresh.sqlite"), {QStringLiteral("export"), QStringLiteral("--json")}),
              ok({QStringLiteral("export"), QStringLiteral("--json")}));
}

// A UID unsafe in a file name gets a hash for one; nothing lands outside the
// folder, not even through a link in it, and files of other UIDs stay as they are.
TEST_F(CLRCommandLineICalendarTest, ExportWritesOnlyInsideTheFolder)
{
    // The folder is nested in out so that out itself can be checked for stray files.
    const QString folder = path(QStringLiteral("out/tasks"));
    QDir().mkpath(folder);
    // A file the export did not write; it must keep its bytes.
    writeFile(folder + QStringLiteral("/someone-else.ics"), "not ours");
    writeFile(path(QStringLiteral("precious.txt")), "precious");
    QFile::link(path(QStringLiteral("precious.txt")), folder + QStringLiteral("/plain@host.ics"));
    const QString input = path(QStringLiteral("unsafe.ics"));
    // Three UIDs: one that climbs out with "../", one holding a slash, and one usable as a file
    // name as it is.
    writeFile(input, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                     "BEGIN:VTODO\r\nUID:../../escape\r\nSUMMARY:Up\r\nEND:VTODO\r\n"
                     "BEGIN:VTODO\r\nUID:a/b\r\nSUMMARY:Down\r\nEND:VTODO\r\n"
                     "BEGIN:VTODO\r\nUID:plain@host\r\nSUMMARY:Plain\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    ok({QStringLiteral("import"), QStringLiteral("--ics"), input});

    ok({QStringLiteral("export"), QStringLiteral("--ics"), folder});

    // The name expected for an unsafe UID: the lowercase hex SHA-256 of its bytes, 64 characters,
    // followed by .ics.
    const auto hashed = [](const char *uid) {
        return QString::fromLatin1(QCryptographicHash::hash(uid, QCryptographicHash::Sha256).toHex()) +
               QStringLiteral(".ics");
    };
    QStringList expected{hashed("../../escape"), hashed("a/b"), QStringLiteral("plain@host.ics"),
                         QStringLiteral("someone-else.ics")};
    // Sorted because entryList is asked for name order.
    expected.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
    // Nothing one level up. The next line checks two levels up, where out/tasks/../../escape.ics
    // would resolve.
    EXPECT_EQ(QDir(path(QStringLiteral("out"))).entryList(QDir::Files), QStringList());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("escape.ics"))));
    EXPECT_EQ(readAll(folder + QStringLiteral("/someone-else.ics")), QByteArray("not ours"));
    // The hashed name changes only the file name; the task inside keeps its original UID.
    EXPECT_TRUE(readAll(folder + QLatin1Char('/') + hashed("a/b")).contains("UID:a/b"));
    // The link was replaced by the task's file; what it pointed to is untouched.
    EXPECT_FALSE(QFileInfo(folder + QStringLiteral("/plain@host.ics")).isSymLink());
    EXPECT_TRUE(readAll(folder + QStringLiteral("/plain@host.ics")).contains("UID:plain@host"));
    EXPECT_EQ(readAll(path(QStringLiteral("precious.txt"))), QByteArray("precious"));
}

// An export that does not fit stops before any file changes: the earlier export
// in the folder stays whole, no temporary file is left, and the cause is named.
TEST_F(CLRCommandLineICalendarTest, AnExportThatDoesNotFitLeavesTheFolderAsItWas)
{
    // Mounts a small file system under tiny. When the mount fails, the test is skipped rather than
    // failed.
    TinyFileSystem disk(path(QStringLiteral("tiny")));
    if (!disk.isMounted())
        GTEST_SKIP() << "needs root to mount a small file system";
    // Imports count tasks from a plain outline on standard input, one title per line.
    const auto addTasks = [this](int count) {
        QByteArray outline;
        for (int i = 0; i < count; ++i)
            outline += "Task " + QByteArray::number(i) + '\n';
        ok({QStringLiteral("import"), QStringLiteral("-")}, outline);
    };
    const QString folder = path(QStringLiteral("tiny/tasks"));
    addTasks(40);
    ok({QStringLiteral("export"), QStringLiteral("--ics"), folder});
    // Hidden files are listed too, so a leftover dot-named temporary file would show up as an
    // extra entry.
    const auto contents = [&folder] {
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            files.insert(name, readAll(folder + QLatin1Char('/') + name));
        return files;
    };
    const QMap<QString, QByteArray> before = contents();
    // Forty tasks give forty files, one per task.
    ASSERT_EQ(before.size(), 40);

    // This brings the store to 140 tasks, which the test expects not to fit on the small file
    // system.
    addTasks(100);
    const Result full = nivra({QStringLiteral("export"), QStringLiteral("--ics"), folder});
    EXPECT_EQ(full.exitCode, 2);
    // The whole message is compared, including the folder's path and the promise that no file
    // changed.
    EXPECT_EQ(full.err,
              QStringLiteral("nivra: Cannot write into %1: the disk is full. No file in it was changed.\n")
                  .arg(folder));
    EXPECT_EQ(full.out, QString());
    // Comparing maps checks both names and bytes, so neither a partial rewrite nor an added file
    // passes.
    EXPECT_TRUE(contents() == before);
}

// Whatever the umask, no one else may write to (or read) the exported tasks.
TEST_F(CLRCommandLineICalendarTest, ExportedFilesAreTheUsersAlone)
{
    ok({QStringLiteral("add"), QStringLiteral("Private")});
    const QString folder = path(QStringLiteral("new/tasks"));
    // A zero umask, which the child process inherits, masks off no bits, so the modes seen are
    // exactly what the tool asks for. The old mask is restored right after.
    const mode_t umask = ::umask(0);
    const Result exported = nivra({QStringLiteral("export"), QStringLiteral("--ics"), folder});
    ::umask(umask);
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // Keeps only the permission bits. A failed stat leaves the zeroed struct and gives 0.
    const auto modeOf = [](const QString &file) {
        struct stat info = {};
        ::stat(QFile::encodeName(file).constData(), &info);
        return info.st_mode & 0777;
    };
    // Both the parent directory the export created and the folder itself must be owner-only, 0700.
    // The file must be 0600.
    EXPECT_EQ(modeOf(path(QStringLiteral("new"))), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(modeOf(folder + QLatin1Char('/') + files.first()), 0600u);
}

// A file without a UID refuses the whole folder. The export that follows must equal the earlier
// one, so even good.ics was not imported.
TEST_F(CLRCommandLineICalendarTest, ABadFileRefusesTheWholeImport)
{
    const QString folder = path(QStringLiteral("in"));
    QDir().mkpath(folder);
    writeFile(folder + QStringLiteral("/good.ics"),
              "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:good\r\nSUMMARY:Good\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    writeFile(folder + QStringLiteral("/bad.ics"),
              "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:No UID\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    ok({QStringLiteral("add"), QStringLiteral("Mine")});
    const QString before = ok({QStringLiteral("export"), QStringLiteral("--json")});

    const Result refused = nivra({QStringLiteral("import"), QStringLiteral("--ics"), folder});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("bad.ics"))) << refused.err.toStdString();
    EXPECT_EQ(ok({QStringLiteral("export"), QStringLiteral("--json")}), before);
    // Without a store, a refused import leaves none behind.
    EXPECT_EQ(
        nivraOn(QStringLiteral("none.sqlite"), {QStringLiteral("import"), QStringLiteral("--ics"), folder})
            .exitCode,
        2);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("none.sqlite"))));
}

// What can be read only in part is imported and said, naming the file (and the
// zone): bytes that are not UTF-8 read as U+FFFD, a zone nobody knows as local time.
TEST_F(CLRCommandLineICalendarTest, WhatIsReadOnlyInPartIsImportedAndSaidWithItsFile)
{
    const QString folder = path(QStringLiteral("in"));
    QDir().mkpath(folder);
    // The summary holds a byte that is not valid UTF-8, which must come back as U+FFFD.
    writeFile(
        folder + QStringLiteral("/latin1.ics"),
        "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:CAFE\r\nSUMMARY:Caf\xe9\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    // A TZID no time zone database knows, so the due time must be read as local time.
    writeFile(folder + QStringLiteral("/mars.ics"),
              "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:BEEF\r\nSUMMARY:Wake the rover\r\n"
              "DUE;TZID=Mars/Olympus:20260312T090000\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");

    const Result imported = nivra({QStringLiteral("import"), QStringLiteral("--ics"), folder});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // Standard error must hold exactly two warnings, the first naming latin1.ics and the second
    // mars.ics, each with the folder's full path.
    const QStringList warnings = imported.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(warnings.size(), 2) << imported.err.toStdString();
    EXPECT_TRUE(
        warnings[0].startsWith(QStringLiteral("nivra: ") + folder + QStringLiteral("/latin1.ics: ")) &&
        warnings[0].contains(QLatin1String("not valid UTF-8")))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].startsWith(QStringLiteral("nivra: ") + folder + QStringLiteral("/mars.ics: ")) &&
                warnings[1].contains(QLatin1String("\"Mars/Olympus\"")) &&
                warnings[1].contains(QLatin1String("local time")))
        << warnings[1].toStdString();
    // The title keeps the replacement character in place of the unreadable byte.
    EXPECT_EQ(masked(ok({QStringLiteral("list"), QStringLiteral("organize")})),
              QStringLiteral("ID  Caf\uFFFD\n"));
    // section(…, 1) drops the first line, the section heading. The 09:00 shown is the same clock
    // time the file gave, which matches its being read as local time.
    EXPECT_EQ(masked(ok({QStringLiteral("list"), QStringLiteral("do")})).section(QLatin1Char('\n'), 1),
              QStringLiteral("  ID  Wake the rover  2026-03-12 09:00\n"));
}

namespace {

// Runs another client on a folder, in the test's zone; its stdout, or a failure.
QString runClient(const QString &program, const QStringList &arguments, const QString &home)
{
    // The client runs with TZ pinned, with HOME and the XDG config and cache folders under the
    // given home so no real user's settings are read, and with a fixed UTF-8 locale.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Waits up to 60 seconds. A timeout or a non-zero exit records a failure with the client's
    // stderr, but stdout is still returned so the caller goes on.
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished && process.exitCode() == 0)
        << program.toStdString() << ' ' << arguments.join(QLatin1Char(' ')).toStdString() << ": "
        << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Other clients, for real: todoman lists the open tasks of an exported folder
// with their titles and due dates, python3-icalendar parses every file, and a
// task todoman makes is imported with its due date.
TEST_F(CLRCommandLineICalendarTest, OtherClientsReadTheFolderAndNivraReadsTheirs)
{
    const QString todoman = QStandardPaths::findExecutable(QStringLiteral("todoman"));
    // Debian's own Python, which python3-icalendar installs for.
    const QString python =
        QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (todoman.isEmpty() || python.isEmpty())
        GTEST_SKIP() << "needs todoman and python3-icalendar (scripts/deps)";
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, store);
    const QString folder = path(QStringLiteral("lists/nivra"));
    ok({QStringLiteral("export"), QStringLiteral("--ics"), folder});
    // The path glob covers every folder under lists, both the exported nivra folder and the theirs
    // folder made later. Dates and times get fixed formats.
    const QString config = path(QStringLiteral("todoman.py"));
    writeFile(config, QStringLiteral("path = \"%1/*\"\ndate_format = \"%Y-%m-%d\"\ntime_format = \"%H:%M\"\n"
                                     "default_list = \"nivra\"\n")
                          .arg(path(QStringLiteral("lists")))
                          .toUtf8());

    const QJsonArray listed =
        QJsonDocument::fromJson(runClient(todoman,
                                          {QStringLiteral("--config"), config, QStringLiteral("--porcelain"),
                                           QStringLiteral("list")},
                                          path(QStringLiteral("home")))
                                    .toUtf8())
            .array();
    QMap<QString, QString> dueByTitle;
    for (const QJsonValue todo : listed) {
        const QJsonValue due = todo[QLatin1String("due")];
        dueByTitle.insert(
            todo[QLatin1String("summary")].toString(),
            due.isNull() ? QString()
                         : QDateTime::fromSecsSinceEpoch(due.toInteger(), Qt::UTC).toString(Qt::ISODate));
    }
    // 02:30+01:00 on 2026-10-25 is 01:30Z, the second 02:30 of the fall change. 03:00+02:00 on
    // 2026-03-29 is 01:00Z. The completed Done copy is absent, as only open tasks are listed.
    const QMap<QString, QString> expected{
        {QStringLiteral("!Habit, \"quoted\"; ✓"), QStringLiteral("2026-10-25T01:30:00Z")},
        {QStringLiteral("Step"), QString()},
        {QStringLiteral("Waits for its parent"), QStringLiteral("2026-03-29T01:00:00Z")},
    };
    EXPECT_EQ(dueByTitle, expected);

    QStringList files;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        files << QDir(folder).filePath(name);
    // The script parses each exported file and asserts that it holds exactly one VTODO. A failed
    // assertion exits non-zero, and runClient reports it.
    runClient(python,
              QStringList{QStringLiteral("-c"),
                          QStringLiteral("import sys, icalendar\n"
                                         "for f in sys.argv[1:]:\n"
                                         "    c = icalendar.Calendar.from_ical(open(f, 'rb').read())\n"
                                         "    assert len(c.walk('VTODO')) == 1, f\n")} +
                  files,
              path(QStringLiteral("home")));

    const QString theirs = path(QStringLiteral("lists/theirs"));
    QDir().mkpath(theirs);
    runClient(todoman,
              {QStringLiteral("--config"), config, QStringLiteral("new"), QStringLiteral("--list"),
               QStringLiteral("theirs"), QStringLiteral("--due"), QStringLiteral("2026-12-20 09:15"),
               QStringLiteral("Water the plants")},
              path(QStringLiteral("home")));
    ok({QStringLiteral("import"), QStringLiteral("--ics"), theirs});
    EXPECT_TRUE(masked(ok({QStringLiteral("list"), QStringLiteral("do")}))
                    .contains(QStringLiteral("Water the plants  2026-12-20 09:15")));
}
