/*
 * The always-on-top menu action must set Qt::WindowStaysOnTopHint and keep the window shown. A new
 * options controller on the same settings file must start with the action checked.
 */
#include "preferences/CLROSXOptionsController.h"
#include "settings/CLROptionsController.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QWidget>

// The menu entry keeps the window above others, and a restart finds it so again.
TEST(CLROSXOptionsControllerTest, AlwaysOnTopSurvivesARestart)
{
    TestEnvironment env;
    const QString settings = env.path("config/nivra/nivra.conf");
    {
        CLROptionsController options(settings);
        QWidget window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        CLROSXOptionsController alwaysOnTop(options, &window);
        QAction entry;
        alwaysOnTop.bindMenuItem(&entry);
        EXPECT_FALSE(entry.isChecked());
        entry.trigger();
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Changing the level does not hide the window.
        EXPECT_TRUE(window.isVisible());
    }

    CLROptionsController options(settings);
    QWidget window;
    CLROSXOptionsController alwaysOnTop(options, &window);
    QAction entry;
    alwaysOnTop.bindMenuItem(&entry);
    EXPECT_TRUE(entry.isChecked());
    // Binding only restores the checked state; the flag reaches the window once refreshAlwaysOnTop
    // runs.
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    alwaysOnTop.refreshAlwaysOnTop();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    entry.trigger();
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // A fresh controller on the same file shows that switching off was saved and not only applied.
    EXPECT_FALSE(CLROptionsController(settings).userDefault("ALWAYS_ON_TOP").toBool());
}
