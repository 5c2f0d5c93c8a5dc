/*
 * Runs the main window against a store shared with other writers: the command-line binary, a raw
 * SQLite connection holding a write transaction, a second controller on the same folder, and a
 * child test process killed while typing. The tests check that an open title editor never keeps
 * another writer out, that a title typed while the store is locked stays in memory and is written
 * once the lock is released, that selection moves to a neighbour when a row leaves, and that a
 * kill loses no reported task and leaves no untitled row. The disabled test is the child side of
 * the kill test, which starts it by filter.
 */
#include "ShellFixture.h"

#include "model/sqlite/SqliteDatabase.h"

#include <QProcess>
#include <QRandomGenerator>

#include <cstdio>

// The window and other writers on one store: typing never holds the store, a
// store held elsewhere never costs what was typed, a kill never leaves debris.
class CLRStoreDisciplineShellTest : public ShellFixture
{
protected:
    // Types into whichever widget has focus, so an editor must already be open; Return commits the
    // title and settle lets the save that follows run.
    void typeTitle(const QString &title)
    {
        QTest::keyClicks(QApplication::focusWidget(), title);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    }
    // The window on the store (and settings) a parent test process named.
    void useStoreOfParent()
    {
        // The config and store paths come from environment variables the parent kill test sets for
        // its child.
        crashOptions = std::make_unique<CLROptionsController>(qEnvironmentVariable("NIVRA_CRASH_CONFIG"));
        crashOptions->userDidEnterTheApp();
        CLROptionsController::setSharedController(crashOptions.get());
        windowOptions = crashOptions.get();
        // The focus controller is dropped before controller is replaced, because it was built from
        // a reference to the old controller.
        focus.reset();
        controller = std::make_unique<CLRCoreDataController>(qEnvironmentVariable("NIVRA_CRASH_STORE"));
        collaborate(*controller);
        controller->setup();
        // As the app does at start-up.
        CLRTask::removeAbandonedNewTask(context());
        runQueued();
        // Shared only after setup and start-up cleanup are done; the new focus controller is then
        // built on it.
        CLRCoreDataController::setSharedController(controller.get());
        focus = std::make_unique<CLRFocusController>(*controller, sounds, nullptr);
    }

    // Owns the child's options so the shared pointer set in useStoreOfParent stays valid for the
    // whole test.
    std::unique_ptr<CLROptionsController> crashOptions;
};

TEST_F(CLRStoreDisciplineShellTest, TheCommandLineAddsAtOnceWhileATitleIsBeingTyped)
{
    newTask("Existing");
    showWindow();
    // Return opens a new row's title editor and part of a title is typed but not committed; the
    // assertion confirms the editor is still open while the other process writes.
    press(1, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "Half typ");
    ASSERT_TRUE(list(1)->isEditing());

    QProcess nivra;
    // Runs the real binary's add command against this window's store.
    nivra.start(QStringLiteral(NIVRA_BINARY), {"--store", controller->storeURL(), "add", "Milk"});
    // Far below the command line's busy timeout: nothing holds the store.
    ASSERT_TRUE(nivra.waitForFinished(4000));
    EXPECT_EQ(nivra.exitCode(), 0) << nivra.readAllStandardError().toStdString();

    // Finishing the title after the outside add, then merging, must give all three tasks: the
    // existing one, the typed one, then the one added outside.
    typeTitle("ed");
    controller->mergeExternalChanges();
    settle();
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), (QStringList{"Existing", "Half typed", "Milk"}));
}

TEST_F(CLRStoreDisciplineShellTest, ATitleTypedWhileAnotherProcessHoldsTheStoreIsSavedOnceItIsFree)
{
    // Busy timeout and save retry of 20 ms make a locked store fail fast and retry soon, keeping
    // the wait below short.
    controller->setBusyTimeout(20);
    context()->setSaveRetryInterval(20);
    newTask("Existing");
    showWindow();
    SqliteDatabase other;
    ASSERT_TRUE(other.open(controller->storeURL(), false));
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so every write from the window meets a
    // busy store until the rollback.
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));

    press(1, Qt::Key_Return);
    ASSERT_TRUE(list(1)->isEditing()) << "the new row is listed though it is not saved";
    typeTitle("Buy milk");
    // The typed title is held as an unsaved change in the context and is already listed.
    EXPECT_TRUE(context()->hasUnsavedChanges());
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), (QStringList{"Existing", "Buy milk"}));

    // After the lock is released a retry must save within three seconds; hasUnsavedChanges turning
    // false marks it.
    ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !context()->hasUnsavedChanges(); }, 3000));
    // As stored: each task once, none untitled.
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT group_concat(title, '|') FROM (SELECT title FROM tasks "
                                          "ORDER BY visibleOrder)"))
                  .toString(),
              "Existing|Buy milk");
}

TEST_F(CLRStoreDisciplineShellTest, SelectionStaysOnTheNeighbourWhenARowLeaves)
{
    CLRTask *alpha = newTask("Alpha", nullptr, 0);
    CLRTask *beta = newTask("Beta", nullptr, 1);
    CLRTask *gamma = newTask("Gamma", nullptr, 2);
    showWindow();
    EXPECT_EQ(outline(1)->currentlySelectedTask(), alpha) << "the first row is selected at start";

    select(1, beta);
    // Space completes Beta; selection must move to Gamma, the row after it.
    press(1, Qt::Key_Space);
    EXPECT_EQ(outline(1)->currentlySelectedTask(), gamma) << "completed: the next row";

    // Removed by another process: the previous row when there is no next one.
    CLRCoreDataController elsewhere(storeFolder());
    // A second controller on the same folder deletes Gamma in its own context and saves; the
    // window's controller learns of it only through mergeExternalChanges.
    collaborate(elsewhere);
    elsewhere.setup();
    elsewhere.managedObjectContext()->deleteObject(
        elsewhere.managedObjectContext()->existingTask(gamma->objectID()));
    ASSERT_TRUE(elsewhere.saveContext());
    controller->mergeExternalChanges();
    settle();
    // Gamma was the last row and Beta is no longer listed, so selection goes back to Alpha.
    EXPECT_EQ(outline(1)->currentlySelectedTask(), alpha);
}

// The window in a child process, typing titles until the test kills it.
TEST_F(CLRStoreDisciplineShellTest, DISABLED_TypesUntilKilled)
{
    // The DISABLED_ prefix keeps this out of normal runs; the kill test starts it with
    // --gtest_also_run_disabled_tests.
    useStoreOfParent();
    showWindow();
    // The parent's seed fixes the sequence of 0 to 2 ms pauses between keys.
    QRandomGenerator random(qEnvironmentVariable("NIVRA_CRASH_SEED").toUInt());
    // The loop has no exit; only the parent's kill ends it.
    for (int i = 0;; ++i) {
        press(1, Qt::Key_Return);
        const QString title = QStringLiteral("Task %1").arg(i);
        for (QChar c : title) {
            // toLatin1 is enough because every title is Task followed by digits.
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QTest::qWait(int(random.bounded(3)));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Pending work is run before the title is printed, so each printed line is one the parent
        // may hold the store to.
        settle(0);
        std::printf("%s\n", qPrintable(title)); // reported once its commit has returned
        std::fflush(stdout);
    }
}

TEST_F(CLRStoreDisciplineShellTest, AKillWhileTypingLeavesEveryCommittedTaskAndNoUntitledOne)
{
    // The fixture's controller is dropped so only the children write to the store until it is
    // reopened below.
    controller.reset();
    // A new seed each run, printed so a failure can be traced; every child's seed is drawn from
    // it.
    const quint32 seed = QRandomGenerator::global()->generate();
    std::printf("seed %u\n", seed);
    QRandomGenerator random(seed);
    const QString config = env.path("crash/nivra.conf");
    QStringList saved;
    // Three rounds on the same store and config, so each child starts from whatever the killed one
    // before it left.
    for (int round = 0; round < 3; ++round) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NIVRA_CRASH_STORE", storeFolder());
        environment.insert("NIVRA_CRASH_CONFIG", config);
        environment.insert("NIVRA_CRASH_SEED", QString::number(random.generate()));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=CLRStoreDisciplineShellTest.DISABLED_TypesUntilKilled",
                     "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(child.waitForStarted());
        // Between 2 and 7 reported titles, since bounded(6) gives 0 to 5.
        const int killAfter = 2 + int(random.bounded(6));
        QByteArray output;
        // Reads until that many titles are reported or the child stops; the 10 s only bounds each
        // single wait.
        while (output.count("Task ") < killAfter && child.state() == QProcess::Running) {
            child.waitForReadyRead(10000);
            output += child.readAllStandardOutput();
        }
        QTest::qWait(int(random.bounded(40))); // often in the middle of the next title
        child.kill();
        child.waitForFinished();
        // Output still buffered after the kill is read too, so no title reported before the kill
        // is missed.
        output += child.readAllStandardOutput();
        for (const QByteArray &line : output.split('\n'))
            if (line.startsWith("Task "))
                saved << QString::fromLatin1(line);
    }
    // Guards against rounds whose child reported almost nothing, which would make the check below
    // empty.
    ASSERT_GT(saved.size(), 3);

    // Reopens the store with the children's config and runs the app's start-up cleanup before
    // reading every stored title.
    CLROptionsController childOptions(config);
    CLROptionsController::setSharedController(&childOptions);
    openStore();
    ASSERT_TRUE(controller->ready());
    CLRTask::removeAbandonedNewTask(context());
    runQueued();
    const QStringList stored = titles(context()->executeFetchRequest({}).toList());
    for (const QString &title : saved)
        EXPECT_TRUE(stored.contains(title))
            << "committed but lost: " << title.toStdString() << ", seed " << seed;
    EXPECT_FALSE(stored.contains(QString())) << "an untitled row was left, seed " << seed;
    // Puts the fixture's shared options back before childOptions goes out of scope.
    CLROptionsController::setSharedController(&options);
}
