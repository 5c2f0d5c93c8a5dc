// The sync controller runs its steps as `nivra sync --machine` on the app's
// store: what another device wrote shows in the lists, failures are retried,
// and the first-sync notice comes once.
#include "support/RadicaleServer.h"
#include "support/StoreFixture.h"

#include "base/Log.h"
#include "sync/CLREnsemblesController.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

class CLRSyncControllerTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        options.setSyncFolder(folder());
        sync = std::make_unique<CLREnsemblesController>(*controller, options);
        sync->setProgram(QStringLiteral(NIVRA_BINARY));
        setNivraLogObserver([this](const QString &line) { log << line; });
    }
    void TearDown() override
    {
        setNivraLogObserver(nullptr);
        sync.reset();
        StoreFixture::TearDown();
    }
    QString folder() const { return env.path(QStringLiteral("cloud")); }
    // Runs one step once the one under way (if any) ended, and waits for it.
    void step()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return sync->state() == CLREnsemblesController::State::Idle; }, 20000));
        bool done = false;
        sync->syncWithCompletion([&] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000)) << log.join('\n').toStdString();
    }
    // The same folder seen from another device: a second store and the command line.
    void onOtherDevice(const QStringList &arguments)
    {
        QProcess nivra;
        nivra.start(QStringLiteral(NIVRA_BINARY),
                    QStringList{"--store", env.path("other/Nivra.sqlite")} + arguments);
        ASSERT_TRUE(nivra.waitForFinished(20000));
        ASSERT_EQ(nivra.exitCode(), 0) << nivra.readAllStandardError().toStdString();
    }

    std::unique_ptr<CLREnsemblesController> sync;
    QStringList log;
};

TEST_F(CLRSyncControllerTest, TurningSyncOnCarriesTheStoreAndTellsTheUserOnce)
{
    newTask("Mine");
    runQueued();
    QSignalSpy notice(sync.get(), &CLREnsemblesController::firstSyncNoticeNeeded);
    sync->optIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QDir(folder()).entryList({"*.ics"}).size() == 1; }, 20000))
        << log.join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sync->state() == CLREnsemblesController::State::Idle; }, 20000));
    EXPECT_TRUE(log.contains("Outin"));
    EXPECT_TRUE(log.contains("MERGE"));
    EXPECT_TRUE(log.contains("COMPLETED MERGE"));
    EXPECT_TRUE(sync->lastProgressDate().isValid());
    sync->optOut();
    sync->optIn();
    EXPECT_EQ(notice.count(), 1);
    EXPECT_EQ(sync->state(), CLREnsemblesController::State::Attaching); // opting out forgot the attachment
}

TEST_F(CLRSyncControllerTest, WhatAnotherDeviceWroteShowsAfterAStep)
{
    sync->optIn();
    step();
    onOtherDevice({"add", "From the phone"});
    onOtherDevice({"sync", "--machine", "--folder", folder()});
    QSignalSpy merged(sync.get(), &CLREnsemblesController::mergedChangesSaved);
    log.clear();
    step();
    EXPECT_EQ(merged.count(), 1);
    EXPECT_TRUE(sync->wereChanges());
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList{"From the phone"});
    // The first merged save of a run plays no sound.
    EXPECT_TRUE(log.contains("MERGED SAVE"));
    EXPECT_TRUE(log.contains("Skipping sound"));
}

TEST_F(CLRSyncControllerTest, AFailedStepIsRetriedLaterNotInALoop)
{
    // A file where the folder should be: every step fails.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    sync->optIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains("MERGE AGAIN!"); }, 20000)) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("Error in leech: ").size(), 1);
    QTest::qWait(1000); // the retry waits five seconds
    EXPECT_EQ(sync->syncStarts(), 1);
    EXPECT_FALSE(sync->stateText().isEmpty());
}

TEST_F(CLRSyncControllerTest, QuittingWaitsForAStepOnlySoLong)
{
    // A step that never ends (a server that hangs): the quit goes on without it.
    const QString hanging = env.path("hanging-step");
    QFile script(hanging);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec sleep 60\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    sync->setProgram(hanging);
    options.setICloudEnabled(true);
    sync->optIn();
    sync->mergeBeforeQuit(300);
    EXPECT_EQ(sync->state(), CLREnsemblesController::State::Attaching); // still under way
}

TEST_F(CLRSyncControllerTest, ARefusedPasswordIsAskedForOnceAndTheAnswerIsUsed)
{
    RadicaleServer server;
    const QString error = server.start();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    options.setSyncFolder(QString());
    options.setSyncServer(server.url().toString());
    options.setSyncUser(server.user());
    // No keyring in the test: the step falls back on the environment, here a wrong password.
    qputenv("NIVRA_SYNC_PASSWORD", "wrong horse");
    QSignalSpy asked(sync.get(), &CLREnsemblesController::passwordNeeded);
    sync->optIn();
    ASSERT_TRUE(asked.wait(20000)) << log.join('\n').toStdString();
    QTest::qWait(500);
    sync->syncWithCompletion(); // a local save, the minute's poll: no new step until the user answered
    QTest::qWait(500);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(sync->syncStarts(), 1);
    EXPECT_FALSE(asked.at(0).at(0).toString().contains("wrong horse"));

    qunsetenv("NIVRA_SYNC_PASSWORD");
    sync->setPassword(server.password());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sync->syncStarts() == 2 && sync->state() == CLREnsemblesController::State::Idle; },
                                20000));
    EXPECT_TRUE(sync->stateText().startsWith("Last synced")) << sync->stateText().toStdString();
}

} // namespace
