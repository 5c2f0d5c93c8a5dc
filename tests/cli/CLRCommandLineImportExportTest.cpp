#include "CliRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace {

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

class CLRCommandLineImportExportTest : public CliRunner
{
protected:
    QJsonArray dumpedTasks() const
    {
        return json({QStringLiteral("export"), QStringLiteral("--json")})[QLatin1String("tasks")].toArray();
    }
};

TEST_F(CLRCommandLineImportExportTest, TextImportsGetIdentitiesOfTheirOwnAfterTheRootsThere)
{
    EXPECT_EQ(ok({QStringLiteral("import"), QStringLiteral("-")}, outline),
              QStringLiteral("Imported 5 tasks.\n"));
    const QString file = path(QStringLiteral("outline.txt"));
    {
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(outline);
    }
    ok({QStringLiteral("import"), file});

    QSet<QString> identifiers;
    for (const QJsonValue task : dumpedTasks()) {
        const QString identifier = task[QLatin1String("uniqueIdentifier")].toString();
        EXPECT_FALSE(identifier.startsWith(QStringLiteral("initial-"))) << identifier.toStdString();
        identifiers.insert(identifier);
    }
    EXPECT_EQ(identifiers.size(), 10);
    // The file's last line break ends its last line and makes no empty task.
    EXPECT_EQ(ok({QStringLiteral("export")}), QString::fromUtf8(outline + outline));
}

TEST_F(CLRCommandLineImportExportTest, ADumpRestoresEveryFieldAndIdentity)
{
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, fullDump);
    EXPECT_EQ(QJsonDocument::fromJson(ok({QStringLiteral("export"), QStringLiteral("--json")}).toUtf8()),
              QJsonDocument::fromJson(fullDump));
}

TEST_F(CLRCommandLineImportExportTest, RestoringAgainUpdatesTasksAndLeavesOthersAlone)
{
    ok({QStringLiteral("add"), QStringLiteral("Mine")});
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, fullDump);
    QByteArray changed = fullDump;
    changed.replace("\"title\": \"Marked\"", "\"title\": \"Renamed\"");
    changed.replace("\"cellHeight\": 21.5, ", "");
    EXPECT_EQ(ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")}, changed),
              QStringLiteral("Restored 3 tasks.\n"));

    const QJsonArray tasks = dumpedTasks();
    EXPECT_EQ(tasks.size(), 4);
    QStringList titles;
    for (const QJsonValue task : tasks) {
        titles << task[QLatin1String("title")].toString();
        // A field the dump leaves out is cleared.
        EXPECT_FALSE(task.toObject().contains(QLatin1String("cellHeight")));
    }
    titles.sort();
    EXPECT_EQ(titles, QStringList({QStringLiteral("!Habit \"quoted\" ✓"), QStringLiteral("Done copy"),
                                   QStringLiteral("Mine"), QStringLiteral("Renamed")}));
}

TEST_F(CLRCommandLineImportExportTest, AnExportedStoreRestoresElsewhereAsItWas)
{
    ok({QStringLiteral("import"), QStringLiteral("-")}, outline);
    ok({QStringLiteral("add"), QStringLiteral("Run"), QStringLiteral("--when"), QStringLiteral("evening")});
    ok({QStringLiteral("habit"), identifierOf(QStringLiteral("Run")), QStringLiteral("--every"),
        QStringLiteral("1"), QStringLiteral("--unit"), QStringLiteral("day")});
    ok({QStringLiteral("complete"), identifierOf(QStringLiteral("Run"))});
    const QString exported = ok({QStringLiteral("export"), QStringLiteral("--json")});

    const QString elsewhere = path(QStringLiteral("elsewhere.sqlite"));
    const Result restored =
        nivraOnDefaultStore({QStringLiteral("--store"), elsewhere, QStringLiteral("import"),
                             QStringLiteral("--json"), QStringLiteral("-")},
                            exported.toUtf8());
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    const Result again = nivraOnDefaultStore(
        {QStringLiteral("--store"), elsewhere, QStringLiteral("export"), QStringLiteral("--json")});
    EXPECT_EQ(again.out, exported);
    for (const char *list : {"organize", "do", "done"}) {
        EXPECT_EQ(nivraOnDefaultStore(
                      {QStringLiteral("--store"), elsewhere, QStringLiteral("list"), QLatin1String(list)})
                      .out,
                  ok({QStringLiteral("list"), QLatin1String(list)}))
            << list;
    }
}
