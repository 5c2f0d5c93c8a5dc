#include "preferences/CLRLaunchAtLoginController.h"
#include "settings/CLROptionsController.h"
#include "support/AccessibleNames.h"
#include "support/TestEnvironment.h"
#include "welcome/CLRWelcomeViewController.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QTest>

class CLRWelcomeViewControllerTest : public ::testing::Test
{
protected:
    // Opens the window of a build, ticks the box as asked and closes it.
    void openAndClose(const QString &build, bool dontShow)
    {
        CLRWelcomeViewController welcome(options, build);
        welcome.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
        // The fading cover lets clicks through to the box under it.
        auto *box = welcome.findChild<QCheckBox *>("dontShow");
        const QPoint onBox = box->mapTo(&welcome, QPoint(8, box->height() / 2));
        EXPECT_TRUE(welcome.backView()->isVisible());
        EXPECT_EQ(welcome.childAt(onBox), box);
        if (dontShow)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        EXPECT_EQ(welcome.dontShow(), dontShow);
        welcome.close();
    }

    TestEnvironment env;
    CLROptionsController options{env.path("config/nivra/nivra.conf")};
};

// Per build: shown until closed with the box ticked; a new build shows it again.
TEST_F(CLRWelcomeViewControllerTest, TheDoNotShowFlagHoldsForOneBuild)
{
    EXPECT_TRUE(CLRWelcomeViewController::shouldShow(options, "142"));
    openAndClose("142", false);
    EXPECT_EQ(options.userDefault("142"), QVariant(false));
    EXPECT_TRUE(CLRWelcomeViewController::shouldShow(options, "142"));

    openAndClose("142", true);
    CLROptionsController restarted(options.fileName());
    EXPECT_FALSE(CLRWelcomeViewController::shouldShow(restarted, "142"));
    EXPECT_TRUE(CLRWelcomeViewController::shouldShow(options, "143"));
}

TEST_F(CLRWelcomeViewControllerTest, ShowsTheVersionAndTheNotesOrNothingWhenTheyAreMissing)
{
    const CLRWelcomeViewController welcome(options, "142");
    EXPECT_EQ(welcome.versionString(), QString("Nivra %1 (142) release notes").arg(NIVRA_VERSION));
    EXPECT_FALSE(welcome.infoString().isEmpty());

    const CLRWelcomeViewController withoutNotes(options, "142", env.path("missing.txt"));
    EXPECT_TRUE(withoutNotes.infoString().isEmpty());
    EXPECT_EQ(withoutNotes.backView()->palette().color(QPalette::Window), QColor(33, 34, 35));
}

// The notes are a bare text box: it is named for screen readers.
TEST_F(CLRWelcomeViewControllerTest, EveryControlHasAName)
{
    const CLRWelcomeViewController welcome(options, "142");
    EXPECT_EQ(namelessControls(&welcome).join(", ").toStdString(), "");
}

// Starting at login is offered, not taken: the box starts clear and nothing is
// written until it is ticked.
TEST_F(CLRWelcomeViewControllerTest, OffersToStartAtLoginAndWritesTheEntryOnlyWhenTicked)
{
    CLRWelcomeViewController welcome(options, "142");
    welcome.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
    auto *launch = welcome.findChild<QCheckBox *>("launchAtLogin");
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->text(), "Start Nivra when you log in");
    EXPECT_FALSE(launch->isChecked());
    EXPECT_FALSE(QFileInfo::exists(CLRLaunchAtLoginController::entryPath()));

    launch->click();
    welcome.close();
    EXPECT_TRUE(CLRLaunchAtLoginController().launchAtLogin());
    EXPECT_TRUE(options.launchAtLogin());
}
