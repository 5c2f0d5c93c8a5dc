#include "platform/linux/XdgDesktopEntry.h"
#include "preferences/CLRLaunchAtLoginController.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

// The entry written for launch at login is run as a desktop would run it at login:
// Nivra comes up in the background and keeps running.
TEST(CLRLaunchAtLoginStartTest, TheAutostartEntryStartsNivraInTheBackground)
{
    TestEnvironment env;
    CLRLaunchAtLoginController controller(QStringLiteral(NIVRA_BINARY));
    controller.setLaunchAtLogin(true);
    const QStringList exec = XdgDesktopEntry::execArguments(
        XdgDesktopEntry::read(CLRLaunchAtLoginController::entryPath()).value("Exec"));
    ASSERT_EQ(exec.size(), 2);
    EXPECT_EQ(exec.at(1), "--background");

    QProcess nivra;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    nivra.setProcessEnvironment(environment);
    nivra.start(exec.first(), exec.mid(1));
    ASSERT_TRUE(nivra.waitForStarted());
    QByteArray log;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            log += nivra.readAllStandardError();
            return log.contains("CIPA") || nivra.state() != QProcess::Running;
        },
        20000));
    EXPECT_EQ(nivra.state(), QProcess::Running) << log.toStdString();
    EXPECT_TRUE(log.contains("DONE"));
    nivra.kill();
    nivra.waitForFinished();
}
