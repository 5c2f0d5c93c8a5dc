#include "AppProcess.h"

#include "platform/linux/XdgDesktopEntry.h"
#include "preferences/CLRLaunchAtLoginController.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QProcess>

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

    ASSERT_EQ(exec.first(), QStringLiteral(NIVRA_BINARY));
    QProcess nivra;
    QByteArray log;
    EXPECT_TRUE(startApp(nivra, exec.mid(1), log)) << log.toStdString();
    EXPECT_TRUE(log.contains("DONE"));
    nivra.kill();
    nivra.waitForFinished();
}
