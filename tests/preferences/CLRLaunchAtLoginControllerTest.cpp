/*
 * Tests CLRLaunchAtLoginController in a throwaway environment whose XDG_CONFIG_DIRS points at a
 * system folder that the fixture can fill. Switching on twice must leave one entry that starts the
 * test binary with --background. Switching off must cope with a file that is already gone. Edits
 * made by hand must be noticed and judged as the desktop would judge them. A system-wide copy must
 * be masked with Hidden instead of deleted.
 */
#include "preferences/CLRLaunchAtLoginController.h"
#include "platform/linux/XdgDesktopEntry.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class CLRLaunchAtLoginControllerTest : public ::testing::Test
{
protected:
    // This is set before the test body builds any controller, so the system autostart lookup sees
    // only env's folder. TearDown clears it so that no other test inherits it.
    void SetUp() override { qputenv("XDG_CONFIG_DIRS", env.path("system").toUtf8()); }
    void TearDown() override { qunsetenv("XDG_CONFIG_DIRS"); }

    QStringList autostartFiles() const
    {
        return QDir(CLRLaunchAtLoginController::autostartFolder()).entryList(QDir::Files);
    }
    void writeSystemCopy()
    {
        QDir().mkpath(env.path("system/autostart"));
        XdgDesktopEntry entry;
        entry.setValue("Type", "Application");
        entry.setValue("Exec", XdgDesktopEntry::execLine({QCoreApplication::applicationFilePath()}));
        // The system copy runs this test binary, so the controller counts it as a live entry for
        // this program.
        ASSERT_TRUE(entry.write(env.path("system/autostart/org.nivra.Nivra.desktop")));
    }

    TestEnvironment env;
};

TEST_F(CLRLaunchAtLoginControllerTest, OnTwiceLeavesOneValidEntryThatStartsInTheTray)
{
    CLRLaunchAtLoginController controller;
    EXPECT_FALSE(controller.launchAtLogin());
    controller.setLaunchAtLogin(true);
    controller.setLaunchAtLogin(true);
    EXPECT_TRUE(controller.launchAtLogin());
    // The second call must not add a file, so the folder holds exactly the one entry.
    EXPECT_EQ(autostartFiles(), QStringList{"org.nivra.Nivra.desktop"});
    const XdgDesktopEntry entry = XdgDesktopEntry::read(CLRLaunchAtLoginController::entryPath());
    EXPECT_EQ(XdgDesktopEntry::execArguments(entry.value("Exec")),
              (QStringList{QCoreApplication::applicationFilePath(), "--background"}));

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (desktop-file-utils)";
    QProcess validate;
    validate.start(validator, {CLRLaunchAtLoginController::entryPath()});
    ASSERT_TRUE(validate.waitForFinished(10000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    // Empty output is required as well, so warnings printed alongside a zero exit code also fail
    // the test.
    EXPECT_TRUE(validate.readAllStandardOutput().trimmed().isEmpty());
}

TEST_F(CLRLaunchAtLoginControllerTest, OffWhenTheUserAlreadyRemovedItChangesNothing)
{
    CLRLaunchAtLoginController controller;
    controller.setLaunchAtLogin(true);
    // The file is deleted by hand first, so switching off must neither fail nor recreate anything.
    ASSERT_TRUE(QFile::remove(CLRLaunchAtLoginController::entryPath()));
    controller.setLaunchAtLogin(false);
    EXPECT_TRUE(autostartFiles().isEmpty());
    EXPECT_FALSE(controller.launchAtLogin());
}

// What the desktop would do decides: a hidden or disabled entry, or one for a program
// that moved away, does not count.
TEST_F(CLRLaunchAtLoginControllerTest, ChangesByHandAreNoticedAndRead)
{
    CLRLaunchAtLoginController controller;
    controller.setLaunchAtLogin(true);
    QSignalSpy changes(&controller, &CLRLaunchAtLoginController::launchAtLoginChanged);
    const auto edit = [](const QString &key, const QString &value) {
        XdgDesktopEntry entry = XdgDesktopEntry::read(CLRLaunchAtLoginController::entryPath());
        entry.setValue(key, value);
        ASSERT_TRUE(entry.write(CLRLaunchAtLoginController::entryPath()));
    };

    edit("X-GNOME-Autostart-enabled", "false");
    // The change arrives through a signal, so the test waits up to 3 seconds for it instead of
    // reading the state at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes.size() >= 1; }, 3000));
    EXPECT_FALSE(controller.launchAtLogin());

    edit("X-GNOME-Autostart-enabled", "true");
    // An Exec that points at a path that does not exist makes the entry not count, even though it
    // is enabled.
    edit("Exec", "/nowhere/nivra --background");
    EXPECT_FALSE(controller.launchAtLogin());

    controller.setLaunchAtLogin(true);
    EXPECT_TRUE(controller.launchAtLogin());
    const int before = changes.size();
    ASSERT_TRUE(QFile::remove(CLRLaunchAtLoginController::entryPath()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes.size() > before; }, 3000));
    EXPECT_FALSE(controller.launchAtLogin());
}

TEST_F(CLRLaunchAtLoginControllerTest, ASystemWideCopyIsHiddenNotRemoved)
{
    writeSystemCopy();
    CLRLaunchAtLoginController controller;
    EXPECT_TRUE(controller.launchAtLogin());
    controller.setLaunchAtLogin(false);
    EXPECT_FALSE(controller.launchAtLogin());
    EXPECT_TRUE(QFile::exists(env.path("system/autostart/org.nivra.Nivra.desktop")));
    // The entry at entryPath gets Hidden=true, which masks the system copy and leaves that copy in
    // place.
    EXPECT_EQ(XdgDesktopEntry::read(CLRLaunchAtLoginController::entryPath()).value("Hidden"), "true");
    controller.setLaunchAtLogin(true);
    EXPECT_TRUE(controller.launchAtLogin());
}
