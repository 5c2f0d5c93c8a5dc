// `nivra sync` with a folder: turning it on, carrying tasks to a second store,
// turning it off, and a step killed at any moment; with a server: the password,
// and the reminders taken from another task list there.
#include "CliRunner.h"

#include "support/OtherCalDavClient.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace {

class CLRCommandLineSyncTest : public CliRunner
{
protected:
    QString folder() const { return path("cloud"); }
    // Counts only .ics files directly in the folder, one per task carried there.
    qsizetype itemsInFolder() const { return QDir(folder()).entryList({"*.ics"}, QDir::Files).size(); }
    // Turns a dump into JSON text, so a mismatch prints both stores in full.
    static std::string tasksOf(const QJsonDocument &dump) { return dump.toJson().toStdString(); }
};

TEST_F(CLRCommandLineSyncTest, AFolderCarriesTasksToAnotherStoreUntilSyncIsOff)
{
    ok({"add", "Buy milk"});
    EXPECT_EQ(nivra({"sync"}).err, "nivra: Sync is off; turn it on with --server URL --user NAME or --folder PATH.\n");
    EXPECT_EQ(ok({"sync", "--folder", folder()}),
              "Synced with " + folder() + ": 0 received, 0 deleted here, 1 sent, 0 deleted there.\n");
    EXPECT_EQ(itemsInFolder(), 1);
    EXPECT_EQ(ok({"sync", "--status"}), "Sync: on\nFolder: " + folder() + "\nLast sync: 3/10/26 10:20 AM\n");

    // The settings are shared: the other store syncs with the same folder.
    EXPECT_EQ(okOn("other.sqlite", {"sync"}),
              "Synced with " + folder() + ": 1 received, 0 deleted here, 0 sent, 0 deleted there.\n");
    EXPECT_EQ(masked(okOn("other.sqlite", {"list", "organize"})), "ID  Buy milk\n");

    EXPECT_EQ(ok({"sync", "--off"}),
              "Sync is off. The tasks on the server or in the folder are left as they are.\n");
    EXPECT_EQ(ok({"sync", "--status"}), "Sync: off\n");
    EXPECT_EQ(itemsInFolder(), 1);
    // Combining two of these options is refused with exit code 2.
    const Result refused = nivra({"sync", "--folder", folder(), "--status"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "nivra: Give one of --server, --folder, --status and --off.\n");
}

TEST_F(CLRCommandLineSyncTest, AStepKilledAtAnyMomentLeavesStoreAndFolderConsistent)
{
    // Each of the 60 tasks has one step beneath it, making 120 tasks. With one add on each side in
    // each of 5 rounds, the folder ends with 60 * 2 + 5 * 2 = 130 items.
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("Task %1\n    Step %1\n").arg(i);
    ok({"import", "-"}, text.toUtf8());
    ok({"sync", "--folder", folder()});
    // Drawn anew on each run and attached to every failure, so the kill timings of a failing run
    // can be read off.
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    for (int round = 0; round < 5; ++round) {
        // New work on both sides, then a step that dies part way.
        ok({"add", QStringLiteral("Round %1").arg(round)});
        okOn("other.sqlite", {"add", QStringLiteral("Other round %1").arg(round)});
        // Even rounds interrupt the main store and odd rounds other.sqlite, so both are left with
        // half-finished steps.
        std::unique_ptr<QProcess> step =
            startOnRealClock({"--store", round % 2 ? path("other.sqlite") : storePath(), "sync"});
        // bounded(250) gives 0 to 249 ms, so a step may die before it starts, midway through, or
        // after it has finished.
        QThread::msleep(random.bounded(250));
        step->kill();
        step->waitForFinished();
    }
    // Two passes on each store, so changes held back by an interrupted step still reach the other
    // side.
    for (int pass = 0; pass < 2; ++pass) {
        ok({"sync"});
        okOn("other.sqlite", {"sync"});
    }
    // Both stores must export the same tasks after the interrupted steps.
    EXPECT_EQ(tasksOf(json({"export", "--json"})), tasksOf(QJsonDocument::fromJson(okOn("other.sqlite", {"export", "--json"}).toUtf8())));
    EXPECT_EQ(itemsInFolder(), 60 * 2 + 5 * 2);
}

TEST_F(CLRCommandLineSyncTest, AServerTakesThePasswordFromTheEnvironmentAndNamesARefusal)
{
    RadicaleServer server;
    // start returns an error text, and an empty text means the server is running.
    const QString error = server.start();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    onRealClock = true;
    ok({"add", "Buy milk"});
    const QStringList turnOn{"sync", "--server", server.url().toString(), "--user", server.user()};

    // No keyring here and no terminal: the environment's password, a wrong one first.
    qputenv("NIVRA_SYNC_PASSWORD", "wrong horse");
    const Result refused = nivra(turnOn);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.endsWith("did not accept the user name or password.\n")) << refused.err.toStdString();
    // The refusal must not echo the password back.
    EXPECT_FALSE(refused.err.contains("wrong horse"));
    EXPECT_EQ(ok({"sync", "--status"}), "Sync: off\n");

    qputenv("NIVRA_SYNC_PASSWORD", server.password().toUtf8());
    EXPECT_TRUE(ok(turnOn).endsWith(": 0 received, 0 deleted here, 1 sent, 0 deleted there.\n"));
    // section drops the "Synced with …: " prefix and keeps only the counts after it.
    EXPECT_EQ(okOn("other.sqlite", {"sync"}).section(": ", 1), "1 received, 0 deleted here, 0 sent, 0 deleted there.\n");
    EXPECT_EQ(masked(okOn("other.sqlite", {"list", "organize"})), "ID  Buy milk\n");
    qunsetenv("NIVRA_SYNC_PASSWORD");
    // With the variable unset, a sync that needs the server's password is refused with exit code
    // 2.
    const Result noPassword = nivra({"sync"});
    EXPECT_EQ(noPassword.exitCode, 2);
    EXPECT_TRUE(noPassword.err.contains("NIVRA_SYNC_PASSWORD is not set")) << noPassword.err.toStdString();
}

TEST_F(CLRCommandLineSyncTest, TheOpenItemsOfAnotherTaskListBecomeDoTasksAndLeaveIt)
{
    RadicaleServer server;
    const QString error = server.start();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    qputenv("NIVRA_SYNC_PASSWORD", server.password().toUtf8());
    onRealClock = true;
    ok({"sync", "--server", server.url().toString(), "--user", server.user()});
    // The script, run by otherCalDavClient, makes a to-do list called Shopping with one open item
    // and one completed item, and prints the list's URL, which becomes shopping.
    const QString shopping = otherCalDavClient(server, {}, R"(
shopping = principal.make_calendar(name="Shopping", supported_calendar_component_set=["VTODO"])
for uid, title, more in [("s1", "Oat milk", ""), ("s2", "Old list", "STATUS:COMPLETED\r\n")]:
    shopping.save_todo("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VTODO\r\n"
                       "UID:" + uid + "\r\nDTSTAMP:20260310T090000Z\r\nSUMMARY:" + title + "\r\n" + more +
                       "END:VTODO\r\nEND:VCALENDAR\r\n")
print(shopping.url)
)");

    QStringList lists = ok({"sync", "--lists"}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lists.sort();
    ASSERT_EQ(lists.size(), 2) << lists.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lists.at(0).endsWith("  (synced)")) << lists.at(0).toStdString();
    EXPECT_EQ(lists.at(1), "Shopping  " + shopping);

    // Only the open item is taken, so the count is 1.
    EXPECT_EQ(ok({"sync", "--reminders-from", shopping}), "Reminders taken from " + shopping + ": 1.\n");
    const QString doList = ok({"list", "do"});
    EXPECT_TRUE(doList.contains("  Oat milk  ")) << doList.toStdString();
    EXPECT_FALSE(doList.contains("Old list"));
    // On the server, only the completed item is left in the list: the open one moved into the
    // store.
    EXPECT_EQ(otherCalDavClient(server, QUrl(shopping), R"(
print(sorted(t.vobject_instance.vtodo.summary.value for t in calendar.todos(include_completed=True)))
)"),
              "['Old list']");
    // Run again, nothing is left to take.
    EXPECT_EQ(ok({"sync", "--reminders-from", shopping}), "Reminders taken from " + shopping + ": 0.\n");

    // The sync list's items are the user's tasks already.
    const QString synced = lists.at(0).section("  ", 1, 1);
    const Result refused = nivra({"sync", "--reminders-from", synced});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(
        refused.err.endsWith("is the task list Nivra syncs with; its items are your tasks already.\n"))
        << refused.err.toStdString();
    qunsetenv("NIVRA_SYNC_PASSWORD");
}

} // namespace
