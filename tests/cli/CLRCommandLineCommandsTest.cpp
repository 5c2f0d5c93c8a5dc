/*
 * Runs the command-line tool against a test store and checks what each command does to the tasks,
 * both in its printed output and in the JSON export. The helpers add tasks by title and find them
 * again in the full export. The expected timestamps rely on the runner's fixed clock, which every
 * stamp of the current time below shares. Separate tests cover the version and help texts, the
 * app's default store, concurrent adds, and how control characters in titles are escaped.
 */
#include "CliRunner.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

class CLRCommandLineCommandsTest : public CliRunner
{
protected:
    // The task with that title (or identifier) in the full dump.
    QJsonObject task(const QString &titleOrIdentifier) const
    {
        // Exports the whole store on every call and returns the first task whose title or
        // identifier matches. It returns an empty object when none matches, which is how the tests
        // detect removed tasks.
        for (const QJsonValue value :
             json({QStringLiteral("export"), QStringLiteral("--json")})[QLatin1String("tasks")].toArray()) {
            if (value[QLatin1String("title")].toString() == titleOrIdentifier ||
                value[QLatin1String("uniqueIdentifier")].toString() == titleOrIdentifier)
                return value.toObject();
        }
        return {};
    }
    QString add(const QStringList &arguments) const
    {
        // The identifier is then found by looking up the title, so titles must be unique within a
        // test.
        const QString title = arguments.first();
        ok(QStringList{QStringLiteral("add")} + arguments);
        return identifierOf(title);
    }
    static QString field(const QJsonObject &task, const char *name)
    {
        return task[QLatin1String(name)].toString();
    }
};

TEST_F(CLRCommandLineCommandsTest, AddPutsRootsAfterTheOthersAndSubtasksFirst)
{
    const QString first = add({QStringLiteral("First")});
    add({QStringLiteral("Second")});
    add({QStringLiteral("Child one"), QStringLiteral("--parent"), first});
    // An eight-character prefix of an identifier is enough to name the parent.
    add({QStringLiteral("Child two"), QStringLiteral("--parent"), first.left(8)});
    add({QStringLiteral("Scheduled"), QStringLiteral("--when"), QStringLiteral("tomorrow")});
    // The offset is applied when the date is stored: 18:30 at +01:00 is kept as 17:30 UTC.
    add({QStringLiteral("At a time"), QStringLiteral("--at"), QStringLiteral("2026-03-10T18:30:00+01:00")});
    // A new root comes last, a new subtask first; dated tasks leave Organize.
    EXPECT_EQ(masked(ok({QStringLiteral("list"), QStringLiteral("organize")})),
              QStringLiteral("ID  First\n"
                             "    ID  Child two\n"
                             "    ID  Child one\n"
                             "ID  Second\n"));
    // "tomorrow" resolves to 08:00 UTC on the following day.
    EXPECT_EQ(field(task(QStringLiteral("Scheduled")), "laterDate"),
              QStringLiteral("2026-03-11T08:00:00.000+00:00"));
    EXPECT_EQ(field(task(QStringLiteral("At a time")), "laterDate"),
              QStringLiteral("2026-03-10T17:30:00.000+00:00"));
    EXPECT_EQ(task(QStringLiteral("First"))[QLatin1String("subtasksCount")].toInt(), 2);
    // The confirmation is "Added", then a hex identifier of at least four digits, two spaces and
    // the title.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Added [0-9A-F]{4,}  Third\\n$"))
                    .match(ok({QStringLiteral("add"), QStringLiteral("Third")}))
                    .hasMatch());
}

TEST_F(CLRCommandLineCommandsTest, LifecycleCommandsMoveTasksAsTheAppDoes)
{
    const QString home = add({QStringLiteral("Home")});
    const QString clean = add({QStringLiteral("Clean"), QStringLiteral("--parent"), home});
    const QString cook = add({QStringLiteral("Cook"), QStringLiteral("--parent"), home});
    add({QStringLiteral("Buy rice"), QStringLiteral("--parent"), cook});
    add({QStringLiteral("Work")});

    // Snoozing to "evening" sets 22:00 UTC on the same day and stamps modifiedDate with the
    // current time.
    ok({QStringLiteral("snooze"), clean, QStringLiteral("evening")});
    EXPECT_EQ(field(task(QStringLiteral("Clean")), "laterDate"),
              QStringLiteral("2026-03-10T22:00:00.000+00:00"));
    EXPECT_EQ(field(task(QStringLiteral("Clean")), "modifiedDate"),
              QStringLiteral("2026-03-10T10:20:00.000+00:00"));
    ok({QStringLiteral("snooze"), clean, QStringLiteral("--at"), QStringLiteral("2026-03-13T07:00")});
    EXPECT_EQ(field(task(QStringLiteral("Clean")), "laterDate"),
              QStringLiteral("2026-03-13T07:00:00.000+00:00"));

    // A completed subtask no longer counts among its parent's listed children.
    ok({QStringLiteral("complete"), cook});
    EXPECT_EQ(field(task(QStringLiteral("Cook")), "completedDate"),
              QStringLiteral("2026-03-10T10:20:00.000+00:00"));
    // Clean is still Home's subtask but is dated by the snoozes, and it is not counted either, so
    // the count falls to 0.
    EXPECT_EQ(task(QStringLiteral("Home"))[QLatin1String("subtasksCount")].toInt(), 0);

    // Moving a scheduled subtask to Organize makes it an undated root task.
    ok({QStringLiteral("organize"), clean});
    const QJsonObject moved = task(QStringLiteral("Clean"));
    EXPECT_FALSE(moved.contains(QLatin1String("parent")));
    EXPECT_FALSE(moved.contains(QLatin1String("laterDate")));

    // Removing a task removes its subtasks with it.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Removed [0-9A-F]{4,}  Cook\\n$"))
                    .match(ok({QStringLiteral("remove"), cook}))
                    .hasMatch());
    EXPECT_TRUE(task(QStringLiteral("Buy rice")).isEmpty());
    // A removed subtask has no identifier any more, while the untouched root keeps its own.
    EXPECT_TRUE(identifierOf(QStringLiteral("Buy rice")).isEmpty());
    EXPECT_FALSE(identifierOf(QStringLiteral("Work")).isEmpty());
}

TEST_F(CLRCommandLineCommandsTest, CompletingAHabitRecordsACopyAndMovesItToItsNextDate)
{
    const QString run =
        add({QStringLiteral("Run"), QStringLiteral("--at"), QStringLiteral("2026-03-09T07:00")});
    // A past date gives way to now, as in the habit editor.
    EXPECT_TRUE(ok({QStringLiteral("habit"), run, QStringLiteral("--every"), QStringLiteral("1"),
                    QStringLiteral("--unit"), QStringLiteral("day")})
                    .endsWith(QStringLiteral("  Run  2026-03-10 10:20  Every day\n")));
    // Completing a habit both records a completed copy and reschedules the original.
    ok({QStringLiteral("complete"), run});

    const QJsonArray tasks =
        json({QStringLiteral("export"), QStringLiteral("--json")})[QLatin1String("tasks")].toArray();
    ASSERT_EQ(tasks.size(), 2);
    // The test does not rely on the export order of the two tasks; it tells the habit from its
    // copy by identifier.
    const QJsonObject habit = tasks[0][QLatin1String("uniqueIdentifier")].toString() == run
                                  ? tasks[0].toObject()
                                  : tasks[1].toObject();
    const QJsonObject copy = tasks[0][QLatin1String("uniqueIdentifier")].toString() == run
                                 ? tasks[1].toObject()
                                 : tasks[0].toObject();
    // The next date is the date moved up to now plus one day, at the same time of day.
    EXPECT_EQ(field(habit, "laterDate"), QStringLiteral("2026-03-11T10:20:00.000+00:00"));
    EXPECT_FALSE(habit.contains(QLatin1String("completedDate")));
    EXPECT_EQ(field(copy, "title"), QStringLiteral("Run"));
    EXPECT_EQ(field(copy, "recurringParent"), run);
    EXPECT_EQ(field(copy, "completedDate"), QStringLiteral("2026-03-10T10:20:00.000+00:00"));

    ok({QStringLiteral("habit"), run, QStringLiteral("--off")});
    // The default of -1 tells a missing field apart from a recurringType of 0.
    EXPECT_EQ(task(run)[QLatin1String("recurringType")].toInt(-1), 0);
}

TEST_F(CLRCommandLineCommandsTest, ReportsAreWordedAsTheNotificationWouldCarryThem)
{
    add({QStringLiteral("Today"), QStringLiteral("--when"), QStringLiteral("evening")});
    add({QStringLiteral("Tomorrow early"), QStringLiteral("--at"), QStringLiteral("2026-03-11T07:00")});
    // The task dated next month is left out of the count of 2.
    add({QStringLiteral("Later"), QStringLiteral("--when"), QStringLiteral("next-month")});
    // Counted: the tasks due before the day start after tomorrow's.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(Morning!|Happy!) 2 tasks to do today\\.\\n$"))
                    .match(ok({QStringLiteral("report"), QStringLiteral("morning")}))
                    .hasMatch());
    // Only the opening words are fixed; the rest of the evening text is not checked.
    EXPECT_TRUE(ok({QStringLiteral("report"), QStringLiteral("evening")})
                    .startsWith(QStringLiteral("Great job today ")));
}

TEST_F(CLRCommandLineCommandsTest, VersionAndHelp)
{
    // The version macro is joined to the literal at compile time, and the command and the flag
    // must print the same line.
    EXPECT_EQ(ok({QStringLiteral("version")}), QStringLiteral("nivra " NIVRA_VERSION "\n"));
    EXPECT_EQ(ok({QStringLiteral("--version")}), QStringLiteral("nivra " NIVRA_VERSION "\n"));
    const QString help = ok({QStringLiteral("--help")});
    EXPECT_EQ(ok({QStringLiteral("-h")}), help);
    // Each command must appear in the help as it would be typed after the program name.
    for (const char *command : {"list", "add", "snooze", "complete", "organize", "remove", "habit", "import",
                                "export", "report", "version", "--background", "--new-task"})
        EXPECT_TRUE(help.contains(QStringLiteral("nivra ") + QLatin1String(command))) << command;
    EXPECT_TRUE(
        ok({QStringLiteral("list"), QStringLiteral("--help")}).startsWith(QStringLiteral("nivra list ")));
}

TEST_F(CLRCommandLineCommandsTest, WithoutStoreTheAppsStoreIsUsedAndNeverSeeded)
{
    // Without a store option, the tool opens the app's own data file and creates it when it is
    // absent.
    const Result added = nivraOnDefaultStore({QStringLiteral("add"), QStringLiteral("Only me")});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("data/org.nivra.Nivra/Nivra.sqlite"))));
    // Only the added task is listed, so no starter tasks were put into the new store.
    EXPECT_EQ(masked(nivraOnDefaultStore({QStringLiteral("list"), QStringLiteral("organize")}).out),
              QStringLiteral("ID  Only me\n"));
}

TEST_F(CLRCommandLineCommandsTest, ParallelAddsNeverShareAPosition)
{
    add({QStringLiteral("First")});
    // Bursts of adds started at once: each reads the last position while the others write.
    constexpr int bursts = 3;
    constexpr int perBurst = 10;
    // Thirty concurrent adds plus the first task make 31 tasks, and each must hold its own
    // visibleOrder.
    for (int burst = 0; burst < bursts; ++burst) {
        std::vector<QStringList> adds;
        for (int i = 0; i < perBurst; ++i)
            adds.push_back({QStringLiteral("add"), QStringLiteral("Task %1.%2").arg(burst).arg(i)});
        for (const Result &result : nivraAtOnce(adds))
            EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    }
    QSet<int> positions;
    const QJsonArray tasks =
        json({QStringLiteral("export"), QStringLiteral("--json")})[QLatin1String("tasks")].toArray();
    for (const QJsonValue task : tasks)
        positions.insert(task[QLatin1String("visibleOrder")].toInt(-1));
    EXPECT_EQ(tasks.size(), 1 + bursts * perBurst);
    EXPECT_EQ(positions.size(), 1 + bursts * perBurst);
}

TEST_F(CLRCommandLineCommandsTest, ControlCharactersInTitlesAreShownEscaped)
{
    // C0 and C1 controls, and the bidirectional controls that would reorder the rest of the line.
    const QString title =
        QStringLiteral("Bell\a, tab\t, \x1b[31mred\x1b[0m, DEL\x7f, CSI\u009b, "
                       "\u202Eevil\u202C \u202Aembed\u202B \u202D\u2066isolate\u2067\u2068\u2069.");
    const QString shown = QStringLiteral("Bell\\x07, tab\\t, \\x1B[31mred\\x1B[0m, DEL\\x7F, CSI\\x9B, "
                                         "\\u202Eevil\\u202C \\u202Aembed\\u202B \\u202D\\u2066isolate"
                                         "\\u2067\\u2068\\u2069.");
    EXPECT_TRUE(
        ok({QStringLiteral("add"), title}).endsWith(QStringLiteral("  ") + shown + QLatin1Char('\n')));
    EXPECT_EQ(masked(ok({QStringLiteral("list"), QStringLiteral("organize")})),
              QStringLiteral("ID  ") + shown + '\n');
    // Plain export prints only the escaped title, without the identifier column.
    EXPECT_EQ(ok({QStringLiteral("export")}), shown + '\n');
    // JSON carries the title as it is.
    EXPECT_EQ(json({QStringLiteral("list"), QStringLiteral("organize"), QStringLiteral("--json")})
                  .array()[0][QLatin1String("tasks")][0][QLatin1String("title")]
                  .toString(),
              title);
    // Removing by identifier echoes the title escaped the same way.
    EXPECT_TRUE(
        ok({QStringLiteral("remove"), identifierOf(title)}).endsWith(QStringLiteral("  ") + shown + '\n'));
}
