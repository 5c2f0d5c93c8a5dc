#include "ShellFixture.h"

#include "base/Translations.h"
#include "time/CLRTimeController.h"

// A German desktop user sees the window in German: the Do sections and the
// snooze choices of the menu come from the built-in translation.
class CLRGermanWindowTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        TestEnvironment::setLocale("de_DE.UTF-8");
        ShellFixture::SetUp();
    }

    Translations german{QLocale(QStringLiteral("de_DE"))};
};

TEST_F(CLRGermanWindowTest, DoSectionsAndSnoozeChoicesAreGerman)
{
    ASSERT_TRUE(german.isInstalled());
    CLRTask *now = newTask("Alpha");
    CLRTask *tomorrow = newTask("Beta", nullptr, 1);
    now->setLaterDate(CLRTimeController::sharedController()->dateWithSnooze(CLRSnoozeDoNow));
    tomorrow->setLaterDate(CLRTimeController::sharedController()->dateWithSnooze(CLRSnoozeTomorrow));
    showWindow();

    EXPECT_EQ(commands->action("snoozeTomorrow")->text(), "Morgen");
    EXPECT_EQ(commands->action("snoozeNextWeek")->text(), "Nächste Woche");
    press(1, Qt::Key_2, Qt::AltModifier);
    CLRTaskOutlineModel *doRows = outline(2)->model();
    EXPECT_EQ(doRows->indexForTask(now).parent().data().toString(), "Jetzt erledigen");
    EXPECT_EQ(doRows->indexForTask(tomorrow).parent().data().toString(), "Morgen");
    EXPECT_EQ(CLRCoreViewController::tabTitle(2), "Erinnerungen");
}

// Key names in the menu are Qt's words, from Qt's own German translation (qt6-translations-l10n).
TEST_F(CLRGermanWindowTest, MenuKeysAreNamedInGerman)
{
    ASSERT_TRUE(german.isInstalled());
    showWindow();
    EXPECT_EQ(commands->action("preferencesItem")->shortcut().toString(QKeySequence::NativeText), "Strg+,");
    EXPECT_TRUE(commands->action("completeItem")->text().endsWith("\tLeertaste"))
        << commands->action("completeItem")->text().toStdString();
    EXPECT_TRUE(commands->action("removeItem")->text().endsWith("\tEntf"))
        << commands->action("removeItem")->text().toStdString();
}
