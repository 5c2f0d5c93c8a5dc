/*
 * Drives the preferences window the way the menu opens it and checks that a changed control takes
 * effect in the main window straight away. SetUp builds a preferences controller over the
 * fixture's options and colours; openAndFind wires the menu's request to it, presses Ctrl+Comma
 * and finds a named control in a named pane. Each test changes one control, then checks a snooze
 * date or the lists' palettes.
 */
#include "ShellFixture.h"

#include "preferences/CLRPreferencePane.h"
#include "preferences/CLRPreferencesController.h"
#include "preferences/CLRPreferencesWindow.h"

#include <QComboBox>
#include <QTimeEdit>

// The preferences as a new user meets them: through the menu, changing the
// lists at once.
class CLRPreferencesShellTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        preferences = std::make_unique<CLRPreferencesController>(options, colors);
    }
    void TearDown() override
    {
        preferences.reset();
        ShellFixture::TearDown();
    }
    // Opens the preferences with the key the menu names and finds a control.
    template <typename Control> Control *openAndFind(const char *pane, const char *name)
    {
        // Connected on each call rather than in SetUp, so the key press below is what opens the
        // window.
        QObject::connect(commands.get(), &CLRAppMenuController::preferencesRequested, preferences.get(),
                         &CLRPreferencesController::show);
        QTest::keyClick(window.get(), Qt::Key_Comma, Qt::ControlModifier);
        settle();
        CLRPreferencesWindow *shown = preferences->preferences();
        EXPECT_TRUE(shown && shown->isVisible());
        // Returns null when the window did not appear, so callers assert on the result before
        // using it.
        return shown ? shown->pane(pane)->findChild<Control *>(name) : nullptr;
    }

    std::unique_ptr<CLRPreferencesController> preferences;
};

TEST_F(CLRPreferencesShellTest, ADayStartOfSixMakesTomorrowSix)
{
    CLRTask *alpha = newTask("Alpha");
    showWindow();
    auto *dayStarts = openAndFind<QTimeEdit>("CLROSXOptionsViewControllerTime", "dayStartsDate");
    ASSERT_TRUE(dayStarts);
    dayStarts->setTime(QTime(6, 0));

    select(1, alpha);
    commands->action("snoozeTomorrow")->trigger();
    settle();
    // The expected morning follows from the fixture's clock and the six o'clock day start just
    // set.
    EXPECT_EQ(alpha->laterDate().toLocalTime(), QDateTime(QDate(2026, 3, 11), QTime(6, 0)));
}

TEST_F(CLRPreferencesShellTest, PickingAThemeRecoloursTheThreeListsAtOnce)
{
    showWindow();
    auto *themes = openAndFind<QComboBox>("CLROSXOptionsViewControllerColors", "colorTheme");
    ASSERT_TRUE(themes);
    themes->setCurrentIndex(7);
    // No settle comes between the change and the check, so the palettes must be updated
    // synchronously; mainColorForTab gives each tab's expected base colour for the same theme
    // index.
    for (int tab = 1; tab <= 3; ++tab)
        EXPECT_EQ(list(tab)->palette().color(QPalette::Base), CLRColorsController::mainColorForTab(tab, 7))
            << tab;
}
