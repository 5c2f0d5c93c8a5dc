#include "AppProcess.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

// A logout or `kill` ends Nivra as its Quit does: the process exits normally
// and closes its store, so no -wal file is left for the next start to check.
TEST(CLRTerminationTest, TerminatingTheAppQuitsItAndClosesTheStore)
{
    TestEnvironment env;
    QProcess nivra;
    QByteArray log;
    ASSERT_TRUE(startApp(nivra, {QStringLiteral("--background")}, log)) << log.toStdString();
    const QString store = env.path(QStringLiteral("data/org.nivra.Nivra/Nivra.sqlite"));
    ASSERT_TRUE(QFile::exists(store + QStringLiteral("-wal"))) << log.toStdString();

    nivra.terminate();
    ASSERT_TRUE(nivra.waitForFinished(20000));
    EXPECT_EQ(nivra.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(nivra.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(store + QStringLiteral("-wal")));
}
