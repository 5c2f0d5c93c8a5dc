#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTest>

// A logout or `kill` ends Nivra as its Quit does: the process exits normally
// and closes its store, so no -wal file is left for the next start to check.
TEST(CLRTerminationTest, TerminatingTheAppQuitsItAndClosesTheStore)
{
    TestEnvironment env;
    QProcess nivra;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    nivra.setProcessEnvironment(environment);
    nivra.start(QStringLiteral(NIVRA_BINARY), {QStringLiteral("--background")});
    ASSERT_TRUE(nivra.waitForStarted());
    QByteArray log;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            log += nivra.readAllStandardError();
            return log.contains("CIPA") || nivra.state() != QProcess::Running;
        },
        20000));
    const QString store = env.path(QStringLiteral("data/org.nivra.Nivra/Nivra.sqlite"));
    ASSERT_TRUE(QFile::exists(store + QStringLiteral("-wal"))) << log.toStdString();

    nivra.terminate();
    ASSERT_TRUE(nivra.waitForFinished(20000));
    EXPECT_EQ(nivra.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(nivra.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(store + QStringLiteral("-wal")));
}
