/*
 * Builds a preferences controller over a settings file inside the test environment, with recorders
 * in place of the Reminders import and the sync controller, so tests can check what the panes
 * asked for. SetUp installs this fixture's options as the shared controller and routes its sync
 * switching to the recorder before the preferences controller is built. TearDown undoes these
 * steps in reverse order.
 */
#pragma once

#include "support/TestEnvironment.h"

#include "appearance/CLRColorsController.h"
#include "model/CLRSyncControl.h"
#include "preferences/CLRPreferencePane.h"
#include "preferences/CLRPreferencesController.h"
#include "preferences/CLRPreferencesWindow.h"
#include "preferences/CLRRemindersImporting.h"
#include "settings/CLROptionsController.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

#include <memory>

// Counts the imports the Reminders pane starts.
class RecordingRemindersImport : public CLRRemindersImporting
{
public:
    // Each call adds one, so a test can tell how many imports a single action started.
    void catchSiriReminders() override { ++imports; }
    int imports = 0;
};

// Records what the settings ask of the sync controller.
class RecordingSyncControl : public CLRSyncControl
{
public:
    void optIn() override { calls << QStringLiteral("optIn"); }
    void optOut() override { calls << QStringLiteral("optOut"); }
    // Setup is not recorded, so calls holds only the opt-in and opt-out requests, in order.
    void setup() override {}
    QStringList calls;
};

// The preferences window over the test's own settings, shown offscreen.
class PreferencesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CLROptionsController::setSharedController(&options);
        QObject::connect(&options, &CLROptionsController::syncSwitching,
                         [this](bool on) { on ? sync.optIn() : sync.optOut(); });
        preferences = std::make_unique<CLRPreferencesController>(options, colors, &reminders);
    }
    void TearDown() override
    {
        // The preferences controller goes first, while the shared controller it was built over is
        // still installed; disconnecting then drops the lambda that captures this fixture.
        preferences.reset();
        options.disconnect();
        CLROptionsController::setSharedController(nullptr);
    }

    CLRPreferencesWindow *showPreferences()
    {
        preferences->show();
        CLRPreferencesWindow *window = preferences->preferences();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
    template <typename Control> Control *control(const QString &pane, const QString &name)
    {
        CLRPreferencePane *found = showPreferences()->pane(pane);
        // Null when no pane has that name, or when the pane has no child of that type and object
        // name.
        return found ? found->findChild<Control *>(name) : nullptr;
    }

public:
    // The table of pane cases reads the recorders.
    TestEnvironment env;
    // Declared after env because its path comes from env; members are built in declaration order,
    // so colors also gets an options object that is already constructed.
    CLROptionsController options{env.path(QStringLiteral("config/nivra/nivra.conf"))};
    CLRColorsController colors{options};
    RecordingRemindersImport reminders;
    RecordingSyncControl sync;
    std::unique_ptr<CLRPreferencesController> preferences;
};
