// The reminders list is a vdir folder: its open items become Do tasks, and an
// item's file goes only once the store has committed its task.
#include "support/StoreFixture.h"
#include "support/VTodoText.h"

#include "base/Log.h"
#include "ical/CLRRemindersImport.h"
#include "model/sqlite/SqliteDatabase.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

class RemindersImportTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        // The zone is set before the store fixture starts; the UTC dates expected below depend on
        // Berlin's offsets.
        TestEnvironment::setTimeZone("Europe/Berlin");
        StoreFixture::SetUp();
        folder = env.path(QStringLiteral("reminders"));
        QDir().mkpath(folder);
    }

    // A failed open returns from this helper only, and the test goes on without the file.
    void put(const QString &name, const QByteArray &text)
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Names are sorted so the expected lists can be compared in a fixed order.
    QStringList files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // runQueued lets the queued commit, and the file removals that wait for it, happen before the
    // test looks.
    void importNow(CLRRemindersImport &import)
    {
        import.importReminders(CLRRemindersImport::readFolder(folder));
        runQueued();
    }
    // Returns the first task with that title; "missing" makes a lost task fail the comparison with
    // a readable value.
    QString laterDate(const QString &title)
    {
        for (CLRTask *task : CLRTask::allTasks(context())) {
            if (task->title() == title)
                return task->laterDate().toUTC().toString(Qt::ISODate);
        }
        return QStringLiteral("missing");
    }

    QString folder;
};

TEST_F(RemindersImportTest, OpenItemsBecomeDoTasksAndLeaveTheFolder)
{
    put(QStringLiteral("a1@laptop.ics"), vtodoText("a1@laptop", "Buy milk", "DUE;VALUE=DATE:20261220\r\n"));
    put(QStringLiteral("b2.ics"), vtodoText("b2", "Call Anna", "DUE;TZID=Europe/Berlin:20261025T023000\r\n"));
    put(QStringLiteral("c3.ics"), vtodoText("c3", "No date"));
    put(QStringLiteral("done.ics"),
        vtodoText("done", "Done already", "STATUS:COMPLETED\r\nCOMPLETED:20260301T100000Z\r\n"));
    put(QStringLiteral("cancelled.ics"), vtodoText("cancelled", "Not any more", "STATUS:CANCELLED\r\n"));
    put(QStringLiteral("broken.ics"),
        "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:No UID\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    // A link is no item of the folder, whatever it points to: it is neither read nor removed.
    const QString outside = env.path(QStringLiteral("outside.ics"));
    // The relative name writes the file one level above the folder, at `outside`, so the link
    // below points out of the folder.
    put(QStringLiteral("../outside.ics"), vtodoText("outside", "Not in the folder"));
    QFile::link(outside, QDir(folder).filePath(QStringLiteral("link.ics")));
    QStringList log;
    setNivraLogObserver([&log](const QString &line) { log << line; });
    CLRRemindersImport import(context());
    QSignalSpy finished(&import, &CLRRemindersImport::finished);

    importNow(import);
    setNivraLogObserver(nullptr);

    ASSERT_EQ(finished.size(), 1);
    // Three tasks come from the three open items; the completed, cancelled, broken and linked
    // files are not counted.
    EXPECT_EQ(finished.at(0).at(0).toInt(), 3);
    // With the day starting at 08:00, 20 December in Berlin (UTC+1) gives 07:00 UTC.
    EXPECT_EQ(laterDate(QStringLiteral("Buy milk")), QStringLiteral("2026-12-20T07:00:00Z")); // the day start
    // 02:30 on 25 October 2026 happens twice in Berlin, and the first time (UTC+2) gives 00:30
    // UTC.
    EXPECT_EQ(laterDate(QStringLiteral("Call Anna")), QStringLiteral("2026-10-25T00:30:00Z"));
    // An item without DUE gets the current time as its later date.
    EXPECT_EQ(laterDate(QStringLiteral("No date")),
              env.clock().currentDateTime().toUTC().toString(Qt::ISODate));
    EXPECT_EQ(CLRTask::allTasksCount(context()), 3);
    for (CLRTask *task : CLRTask::allRootTasks(context())) {
        // Fresh identities; the item's UID is kept beside.
        EXPECT_EQ(task->uniqueIdentifier().size(), 36);
        EXPECT_FALSE(task->value(CLRTaskKey::SourceIdentifier).toString().isEmpty());
    }
    // Only the files of items that became tasks are gone; the skipped ones and the link stay.
    EXPECT_EQ(files(), QStringList({QStringLiteral("broken.ics"), QStringLiteral("cancelled.ics"),
                                    QStringLiteral("done.ics"), QStringLiteral("link.ics")}));
    EXPECT_TRUE(QFile::exists(outside));
    // Each skip must be logged exactly once, and the link's line must give the reason.
    for (const char *skipped : {"broken.ics", "link.ics: it is a symbolic link"})
        EXPECT_TRUE(log.filter(QLatin1String(skipped)).size() == 1)
            << log.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RemindersImportTest, AStoreThatCannotSaveLeavesEveryFileAndNothingIsTakenTwice)
{
    openStore(20);
    context()->setSaveRetryInterval(0);
    put(QStringLiteral("a.ics"), vtodoText("a", "First"));
    put(QStringLiteral("b.ics"), vtodoText("b", "Second"));
    SqliteDatabase other;
    ASSERT_TRUE(other.open(controller->storeURL(), false));
    // This second connection holds the write lock, so the import's commit cannot go through.
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    CLRRemindersImport import(context());

    importNow(import);
    EXPECT_TRUE(context()->hasUnsavedChanges());
    // The tasks are not committed, so both files stay.
    EXPECT_EQ(files(), QStringList({QStringLiteral("a.ics"), QStringLiteral("b.ics")}));

    other.exec(QStringLiteral("ROLLBACK"));
    // With the lock released, this run commits and the files go, yet the store ends with two
    // tasks, not four.
    importNow(import);
    EXPECT_FALSE(context()->hasUnsavedChanges());
    EXPECT_EQ(files(), QStringList());
    // The same item back in the folder (a sync put it back) is not taken again.
    put(QStringLiteral("a.ics"), vtodoText("a", "First"));
    importNow(import);
    EXPECT_EQ(files(), QStringList());
    openStore();
    // Reopening reads the store from disk, so the count shows each item was stored once across
    // three runs.
    EXPECT_EQ(titles(CLRTask::allTasks(context())).size(), 2);
}

TEST_F(RemindersImportTest, RunsOnlyWhenSwitchedOnWithAFolderThatIsNotTheSyncFolder)
{
    put(QStringLiteral("a.ics"), vtodoText("a", "First"));
    CLRRemindersImport import(context());
    QSignalSpy finished(&import, &CLRRemindersImport::finished);

    import.catchSiriReminders();
    options.setRemindersCatch(true);
    import.catchSiriReminders(); // no folder yet
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.size(), 0);

    // The folder the store syncs through is no reminders list.
    options.setRemindersFolder(folder);
    // A sync folder that differs from the reminders folder only by a trailing slash is still
    // treated as the same folder.
    options.setSyncFolder(folder + "/");
    import.catchSiriReminders();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.size(), 0);
    EXPECT_EQ(files(), QStringList({"a.ics"}));

    options.setSyncFolder(QString());
    import.catchSiriReminders();
    // Here the run finishes later, so the test waits for the signal instead of counting it at
    // once.
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 1);
    EXPECT_EQ(titles(CLRTask::doTasks(context()).toList()), QStringList({QStringLiteral("First")}));
    EXPECT_EQ(files(), QStringList());
}

TEST_F(RemindersImportTest, ATaskListOnTheServerWinsOverTheFolderAndNeedsSync)
{
    put(QStringLiteral("a.ics"), vtodoText("a", "First"));
    options.setRemindersCatch(true);
    options.setRemindersFolder(folder);
    options.setRemindersList(QStringLiteral("https://dav.example.org/ada/shopping/"));
    CLRRemindersImport import(context());
    QSignalSpy finished(&import, &CLRRemindersImport::finished);

    import.catchSiriReminders(); // no sync to read the list with
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.size(), 0);

    QStringList asked;
    import.setListImport([&](const QString &list, std::function<void(int)> done) {
        asked << list;
    done(-1); // a failed run counts as none made
});
import.catchSiriReminders();
EXPECT_EQ(asked, QStringList({"https://dav.example.org/ada/shopping/"}));
ASSERT_EQ(finished.size(), 1);
// The failed run's -1 is reported as 0 tasks made.
EXPECT_EQ(finished.at(0).at(0).toInt(), 0);
// The folder is left untouched when a list is set.
EXPECT_EQ(files(), QStringList({"a.ics"}));
} // namespace

} // namespace
