/*
 * Checks that killing the writing process never corrupts the store or loses a save that returned.
 * The fixture test starts this same binary filtered to the disabled writer. It kills the writer
 * with SIGKILL after a random number of printed lines, and does so four times. It then runs
 * SQLite's integrity and foreign-key checks on the file and requires every printed title to be in
 * the reopened store.
 */
#include "support/StoreFixture.h"

#include "model/sqlite/SqliteDatabase.h"

#include <QProcess>
#include <QRandomGenerator>

#include <cstdio>

// The writer runs in a child process that the test kills with SIGKILL at a
// random moment, often in the middle of a save.
TEST(StoreCrashWriter, DISABLED_SavesUntilKilled)
{
    TestEnvironment env;
    CLRCoreDataController store(qEnvironmentVariable("NIVRA_CRASH_STORE"));
    collaborate(store);
    store.setup();
    ASSERT_TRUE(store.ready());
    CLRManagedObjectContext *context = store.managedObjectContext();
    // Numbering continues from the stored count, so titles stay unique across rounds.
    const int first = context->countForFetchRequest({});
    CLRTask *previous = nullptr;
    for (int i = first;; ++i) {
        CLRTask *task = context->insertNewTask();
        task->setTitle(QString::number(i));
        // When i is not a multiple of 3 the task goes under the previous one, so chains of parents
        // build up.
        task->setParent(previous && i % 3 ? previous : nullptr);
        task->setLaterDate(env.clock().currentDateTime().addSecs(i));
        if (previous)
            previous->setSubtasksCount(previous->subtasksCount() + 1);
        ASSERT_TRUE(store.saveContext());
        std::printf("%d\n", i); // reported only once the save has returned
        std::fflush(stdout);
        previous = task;
    }
}

TEST_F(StoreFixture, AKilledProcessNeverCorruptsTheStoreNorLosesASavedChange)
{
    // The fixture's own store is closed so that only the child process writes to the folder.
    controller.reset();
    // NIVRA_CRASH_SEED=<seed> repeats a run: the kill moments come from the seed.
    bool seeded = false;
    quint32 seed = qEnvironmentVariable("NIVRA_CRASH_SEED").toUInt(&seeded);
    if (!seeded)
        seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    std::printf("kill -9 test seed: %u (NIVRA_CRASH_SEED=%u repeats it)\n", seed, seed);
    std::fflush(stdout);
    QStringList saved;
    for (int round = 0; round < 4; ++round) {
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NIVRA_CRASH_STORE"), storeFolder());
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=StoreCrashWriter.DISABLED_SavesUntilKilled"),
                      QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(writer.waitForStarted());
        // Between 5 and 64 printed lines; the seed fixes the sequence.
        const int killAfter = 5 + random.bounded(60);
        QByteArray output;
        // Also stops if the writer exits on its own.
        while (output.count('\n') < killAfter && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(5000);
            output += writer.readAllStandardOutput();
        }
        writer.kill();
        writer.waitForFinished();
        // Lines printed right before the kill are still collected.
        output += writer.readAllStandardOutput();
        for (const QByteArray &line : output.split('\n')) {
            bool isNumber = false;
            line.toInt(&isNumber);
            if (isNumber) // the test framework prints too
                saved << QString::fromLatin1(line);
        }
    }
    // More than 20 saves across the rounds keep the final check from being vacuous.
    ASSERT_GT(saved.size(), 20);

    SqliteDatabase db;
    ASSERT_TRUE(db.open(storeFolder() + QStringLiteral("/Nivra.sqlite"), false));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // foreign_key_check returns no rows when every reference holds, hence a null scalar.
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA foreign_key_check")), QVariant());
    db.close();
    openStore();
    ASSERT_TRUE(controller->ready());
    QSet<QString> stored;
    for (CLRTask *task : context()->executeFetchRequest({}).toList())
        stored.insert(task->title());
    for (const QString &title : saved)
        EXPECT_TRUE(stored.contains(title)) << "saved but lost: " << title.toStdString();
}
