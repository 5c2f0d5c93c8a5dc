#include "PreferencesFixture.h"

#include "preferences/CLRLaunchAtLoginController.h"
#include "support/AccessibleNames.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace {

// Answers the next modal question with the button of that text; counts the questions.
class QuestionAnswerer
{
public:
    explicit QuestionAnswerer(const QString &answer) : m_answer(answer)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++questions;
            texts << box->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == m_answer)
                    button->click();
            }
        });
        m_timer.start();
    }
    int questions = 0;
    QStringList texts;

private:
    QString m_answer;
    QTimer m_timer;
};

} // namespace

using CLRPreferencesWindowTest = PreferencesFixture;

TEST_F(CLRPreferencesWindowTest, EightPanesInOrderUnderAToolbarOfOneChoice)
{
    CLRPreferencesWindow *window = showPreferences();
    QStringList titles;
    QStringList icons;
    for (CLRPreferencePane *pane : window->panes()) {
        titles << pane->preferenceTitle();
        icons << pane->preferenceIcon();
        // Each icon is Nivra's own, whatever the desktop's icon theme holds.
        const auto *button = window->findChild<QToolButton *>(pane->preferenceIdentifier());
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->icon().pixmap(64).isNull()) << pane->preferenceIcon().toStdString();
    }
    EXPECT_EQ(titles, (QStringList{"Sync", "Soft Time", "Notifications", "Reminders", "Misc", "Colors",
                                   "Sounds", "Others"}));
    EXPECT_EQ(icons, (QStringList{"sync", "time", "notifs", "siri", "misc", "colors", "sounds", "others"}));
    EXPECT_EQ(window->currentPane()->preferenceIdentifier(), "CLROSXOptionsViewControllerSync");

    auto *colors = window->findChild<QToolButton *>("CLROSXOptionsViewControllerColors");
    ASSERT_TRUE(colors);
    QTest::mouseClick(colors, Qt::LeftButton);
    EXPECT_EQ(window->currentPane()->preferenceTitle(), "Colors");
    EXPECT_TRUE(colors->isChecked());
    EXPECT_FALSE(window->findChild<QToolButton *>("CLROSXOptionsViewControllerSync")->isChecked());
}

TEST_F(CLRPreferencesWindowTest, EscapeClosesAndTheFrameIsRememberedAcrossRestarts)
{
    CLRPreferencesWindow *window = showPreferences();
    window->resize(700, 520);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());

    // The same window comes back with its panes as they were.
    preferences->show();
    EXPECT_EQ(preferences->preferences(), window);

    window->close();
    preferences = std::make_unique<CLRPreferencesController>(options, colors, &reminders);
    EXPECT_EQ(showPreferences()->size(), QSize(700, 520));
}

// The Do list's filter is read at start-up: leaving the pane after a change offers a restart,
// and keeps offering it until the user quits.
TEST_F(CLRPreferencesWindowTest, ChangingHideNonTodayAsksToQuitEachTimeThePaneIsLeft)
{
    QSignalSpy quits(preferences.get(), &CLRPreferencesController::quitRequested);
    auto *hide = control<QCheckBox>("CLROSXOptionsViewControllerMisc", "hideNonTodayReminders");
    CLRPreferencesWindow *window = preferences->preferences();
    window->selectPane(4);

    {
        QuestionAnswerer later("Restart Later");
        window->selectPane(5); // untouched: no question
        window->selectPane(4);
        EXPECT_EQ(later.questions, 0);
        hide->setChecked(true);
        window->close();
        EXPECT_EQ(later.questions, 1);
        EXPECT_EQ(later.texts.value(0), "Quit Nivra?");
        showPreferences();
        window->close();
        EXPECT_EQ(later.questions, 2);
    }
    EXPECT_EQ(quits.size(), 0);

    QuestionAnswerer quit("Quit");
    showPreferences();
    window->selectPane(0);
    EXPECT_EQ(quit.questions, 1);
    EXPECT_EQ(quits.size(), 1);
}

// A field is named by the label of its form row; a switch or a button by its own text.
TEST_F(CLRPreferencesWindowTest, EveryControlOfEveryPaneHasAName)
{
    EXPECT_EQ(namelessControls(showPreferences()).join(", ").toStdString(), "");
}

// Opening the window and every pane writes no autostart entry; the switch shows the
// entry as it is, also when it changes elsewhere, and only a flip writes it.
TEST_F(CLRPreferencesWindowTest, LookingWritesNoAutostartEntryAndTheSwitchShowsTheRealOne)
{
    CLRPreferencesWindow *window = showPreferences();
    for (int pane = 0; pane < window->panes().size(); ++pane)
        window->selectPane(pane);
    auto *launch = window->pane("CLROSXOptionsViewControllerMisc")->findChild<QCheckBox *>("launchAtLogin");
    ASSERT_TRUE(launch);
    EXPECT_FALSE(launch->isChecked());
    window->close();
    EXPECT_FALSE(QFileInfo::exists(CLRLaunchAtLoginController::autostartFolder()));
    EXPECT_FALSE(options.launchAtLogin());

    CLRLaunchAtLoginController elsewhere;
    elsewhere.setLaunchAtLogin(true);
    EXPECT_TRUE(QTest::qWaitFor([launch] { return launch->isChecked(); }, 5000));
    launch->click();
    EXPECT_FALSE(elsewhere.launchAtLogin());
    EXPECT_FALSE(options.launchAtLogin());
}
