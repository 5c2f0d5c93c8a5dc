/*
 * Tests the backup commands with no dialogs. Export writes a file that only its owner can access,
 * and a restore asks for confirmation with the task count. A confirmed restore replaces the tasks
 * and saves, leaving no undo step. A file that cannot be restored changes nothing, and an
 * unwritable export names the path. The fixture stores Home with its child Clean, plus a root task
 * Cut away marked as cut.
 */
#include "support/StoreFixture.h"

#include "app/commands/CLRBackupCommands.h"
#include "model/CLRUndoManager.h"

#include <QFile>

namespace {

// Lists the tasks that allRootTasks returns, each followed by its children indented four spaces,
// one level deep. In these tests, the cut task appears only after a restore.
QStringList outline(CLRManagedObjectContext *context)
{
    QStringList lines;
    for (CLRTask *root : CLRTask::allRootTasks(context)) {
        lines << root->title();
        for (CLRTask *child : root->arrangedChildren())
            lines << QStringLiteral("    ") + child->title();
    }
    return lines;
}

} // namespace

// The window's backup entries without their dialogs, over the app's main context.
class CLRBackupCommandsTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        home = newTask(QStringLiteral("Home"));
        newTask(QStringLiteral("Clean"), home);
        // Cut and never pasted: the backup brings it back into the list.
        newTask(QStringLiteral("Cut away"), nullptr, 1)->setVisibleOrder(CLRTask::cutMarker);
        ASSERT_TRUE(context()->save());
    }

    QString file(const char *name) const { return env.path(QLatin1String(name)); }

    CLRTask *home = nullptr;
};

TEST_F(CLRBackupCommandsTest, ARestoreBringsTheBackupBackIntoTheLists)
{
    CLRBackupCommands commands(context(), nullptr);
    ASSERT_TRUE(commands.exportTo(file("backup.json")).done);
    // Readable by its owner alone (the "user" bits repeat the owner's for the running process).
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Masking out the owner bits leaves any group or other permission; the result must be empty.
    EXPECT_EQ(QFile::permissions(file("backup.json")) & others, QFileDevice::Permissions());

    home->setTitle(QStringLiteral("Renamed"));
    context()->deleteObject(home->arrangedChildren().first());
    ASSERT_TRUE(context()->save());
    int batches = 0;
    // Connected after the save, so only changes made by the restores are counted.
    QObject::connect(context(), &CLRManagedObjectContext::objectsDidChange, [&] { ++batches; });

    // Asked once the file is known to be good; declining restores nothing.
    qsizetype asked = 0;
    const CLRBackupCommands::Outcome declined =
        commands.restoreFrom(file("backup.json"), [&](qsizetype count) {
            asked = count;
            return false;
        });
    EXPECT_FALSE(declined.done);
    EXPECT_TRUE(declined.message.isEmpty());
    // The backup holds three tasks: Home, Clean and Cut away.
    EXPECT_EQ(asked, 3);
    // Declining leaves the rename and the deletion in place.
    EXPECT_EQ(outline(context()), (QStringList{"Renamed"}));

    const CLRBackupCommands::Outcome outcome =
        commands.restoreFrom(file("backup.json"), [](qsizetype) { return true; });
    EXPECT_TRUE(outcome.done) << outcome.message.toStdString();
    EXPECT_EQ(outcome.message, QStringLiteral("Restored 3 tasks."));
    EXPECT_EQ(outline(context()), (QStringList{"Home", "    Clean", "Cut away"}));
    // Lets queued change notifications arrive before counting them.
    QCoreApplication::processEvents();
    EXPECT_GE(batches, 1);
    // Saved, and not a step to undo.
    EXPECT_FALSE(context()->hasChanges());
    EXPECT_FALSE(context()->undoManager()->canUndo());
    // Reopening from disk shows the restored tasks were committed, not only held in memory.
    openStore();
    EXPECT_EQ(outline(context()), (QStringList{"Home", "    Clean", "Cut away"}));
}

TEST_F(CLRBackupCommandsTest, AFileThatCannotBeRestoredChangesNothing)
{
    struct Case
    {
        const char *what;
        QByteArray content; // empty: no file at all
        const char *message;
    };
    const Case cases[] = {
        {"no file", {}, "cannot be read"},
        {"not a backup", "These are my notes.", "not restored; your tasks are as they were"},
        {"a bad field",
         R"({"version": 1, "tasks": [{"uniqueIdentifier": "N1", "title": "new"},
             {"uniqueIdentifier": "N2", "recurringEvery": -1}]})",
         "\"recurringEvery\" must be from 0 to 999"},
    };
    CLRBackupCommands commands(context(), nullptr);
    // The rename stays unsaved, so each case also checks that a failed restore keeps it as the
    // user's undo step.
    home->setTitle(QStringLiteral("Renamed"));
    for (const Case &c : cases) {
        const QString path = file(c.what);
        // An empty content writes no file, which gives the "no file" case.
        if (!c.content.isEmpty()) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.content);
        }
        // Any file that cannot be restored must be rejected before the question, so the callback
        // fails the test if it is called.
        const CLRBackupCommands::Outcome outcome = commands.restoreFrom(path, [&](qsizetype) {
            ADD_FAILURE() << c.what << ": asked to restore a file that cannot be restored";
            return true;
        });
        EXPECT_FALSE(outcome.done) << c.what;
        EXPECT_TRUE(outcome.message.contains(QLatin1String(c.message))) << outcome.message.toStdString();
        EXPECT_EQ(outline(context()), (QStringList{"Renamed", "    Clean"})) << c.what;
        // Still Home, Clean and Cut away: the first, valid task in the "bad field" file was not
        // added either.
        EXPECT_EQ(CLRTask::allTasksCount(context()), 3) << c.what;
        // The rename is still the user's to undo.
        EXPECT_TRUE(context()->undoManager()->canUndo()) << c.what;
    }
}

TEST_F(CLRBackupCommandsTest, AnExportThatCannotBeWrittenSaysWhere)
{
    CLRBackupCommands commands(context(), nullptr);
    // The folder does not exist, so the write must fail.
    const CLRBackupCommands::Outcome nowhere = commands.exportTo(file("no/such/folder/backup.json"));
    EXPECT_FALSE(nowhere.done);
    EXPECT_TRUE(nowhere.message.startsWith(QStringLiteral("The backup could not be written to ")))
        << nowhere.message.toStdString();
}
