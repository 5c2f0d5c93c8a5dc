/*
 * Drives the focus timer of a 50/10 task into its alerts and checks the real full-screen alert
 * window: its texts and buttons for each kind of alert, and what each button, key or menu entry
 * answers. The presenter given to the timer is a recorder that passes every alert on to the window
 * and stores each answer before the timer's handler acts, so tests can check both the answers and
 * the timer's resulting state. The clock is advanced by hand and the ticks are called directly;
 * endPhase must run before any window check, since it also waits for the window to become active.
 */
#include "focus/FocusFixture.h"

#include "appearance/CLRColorsController.h"
#include "focus/views/CLRFocusTimerFullScreenWindowController.h"
#include "focus/views/CLRFocusTimerViewController.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <ostream>

namespace {

// Hands each alert to the real window and records every answer the window gives
// before the focus timer's own handler acts on it.
class AnswerRecorder final : public CLRFocusAlertPresenting
{
public:
    explicit AnswerRecorder(CLRFocusAlertPresenting &window) : m_window(window) {}
    // The window gets only the wrapping lambda, which captures this, so the recorder must outlive
    // any alert the window still holds.
    void showFocusRelax(CLRFocusAlertHandler handler, CLRFocusAlertType show, double optionalTime) override
    {
        m_window.showFocusRelax(
            [this, handler](CLRFocusAlertResult result, int minutes) {
                answers.emplace_back(result, minutes);
                handler(result, minutes);
            },
            show, optionalTime);
    }

    // Result and minutes of each answer, in the order the window gave them.
    std::vector<std::pair<CLRFocusAlertResult, int>> answers;

private:
    CLRFocusAlertPresenting &m_window;
};

// The focus timer of a 50/10 task with the real alert window, shown offscreen.
class FocusWindowFixture : public FocusFixture
{
protected:
    void SetUp() override
    {
        FocusFixture::SetUp();
        windows = std::make_unique<CLRFocusTimerFullScreenWindowController>(cues, colors);
        recorder = std::make_unique<AnswerRecorder>(*windows);
        // From here on the timer's alerts pass through the recorder to the window.
        focus->setAlertPresenter(recorder.get());
        task = timedTask();
        focus->start();
    }
    void TearDown() override
    {
        // The window goes first, while the recorder its pending handler points into still exists;
        // members alone would destroy the recorder before it.
        windows.reset();
        FocusFixture::TearDown();
    }

    // The focus phase ends; with afterBreak the break that follows ends too.
    void endPhase(bool afterBreak)
    {
        // 3000 is the whole focus phase, so this tick ends it and the break alert shows; 600 below
        // is the whole break.
        env.clock().advance(3000);
        focus->secondElapsed();
        if (afterBreak) {
            // Hidden first, so the wait below sees the window brought back by the end of the break
            // rather than the one still showing.
            windows->window()->hide();
            env.clock().advance(600);
            focus->secondElapsed();
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows->window()));
    }
    template <typename T> T *child(const char *name) const
    {
        return windows->panel()->findChild<T *>(QString::fromLatin1(name));
    }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    bool refreshing() const
    {
        const QList<QTimer *> timers = windows->panel()->findChildren<QTimer *>();
        return std::any_of(timers.begin(), timers.end(), [](const QTimer *t) { return t->isActive(); });
    }
    // Picks an entry of the snooze button's menu with the keyboard, as a user would.
    void pickSnooze(int entry)
    {
        // Queued before the click, so it runs once the click has opened the snooze menu; the first
        // Down only selects the first entry, so entry 0 takes one Down. An ASSERT inside the
        // lambda returns only from the lambda.
        QTimer::singleShot(0, [entry] {
            QWidget *menu = QApplication::activePopupWidget();
            ASSERT_TRUE(menu);
            for (int i = 0; i <= entry; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(child<QPushButton>("snoozeButton"), Qt::LeftButton);
    }

    CLRColorsController colors{options};
    std::unique_ptr<CLRFocusTimerFullScreenWindowController> windows;
    std::unique_ptr<AnswerRecorder> recorder;
    CLRTask *task = nullptr;
};

using CLRFocusTimerWindowTest = FocusWindowFixture;

TEST_F(CLRFocusTimerWindowTest, TheEndOfAFocusPhaseShowsTheBreakWithItsCountdown)
{
    endPhase(false);
    EXPECT_TRUE(windows->window()->isVisible());
    EXPECT_EQ(text("titleLabel"), "Enjoy your break!");
    EXPECT_EQ(text("subtitleLabel"), "10:00 left");
    EXPECT_EQ(child<QPushButton>("restartButton")->text(), "Restart relax");
    EXPECT_EQ(child<QPushButton>("restartButton")->accessibleName(), "Restart relax");
    EXPECT_EQ(child<QPushButton>("snoozeButton")->accessibleName(), "Snooze");
    EXPECT_EQ(child<QPushButton>("hideButton")->accessibleName(), "Hide");
    EXPECT_TRUE(child<QWidget>("progressLine")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("restartButton"))
        << "the keyboard is on the default button";
    EXPECT_TRUE(refreshing());

    // 146 s into the 600 s break, 454 s remain, shown as 7:34.
    env.clock().advance(146);
    windows->panel()->frameElapsed();
    EXPECT_EQ(text("subtitleLabel"), "7:34 left");

    // 454 more make 600: the break ends on this frame, the window closes itself, and no answer is
    // recorded.
    env.clock().advance(454);
    windows->panel()->frameElapsed();
    EXPECT_FALSE(windows->window()->isVisible()) << "the break is over";
    EXPECT_FALSE(refreshing());
    EXPECT_TRUE(recorder->answers.empty());
}

TEST_F(CLRFocusTimerWindowTest, TheEndOfABreakAsksToFocusAgain)
{
    endPhase(true);
    EXPECT_EQ(text("titleLabel"), "Time to focus again!");
    EXPECT_EQ(text("subtitleLabel"), "0 seconds ago");
    EXPECT_EQ(child<QPushButton>("restartButton")->text(), "Focus now");
    EXPECT_FALSE(child<QWidget>("progressLine")->isVisible());
    // After the break the subtitle counts up from the break's end instead of down.
    env.clock().advance(42);
    windows->panel()->frameElapsed();
    EXPECT_EQ(text("subtitleLabel"), "42 seconds ago");
}

using Answers = std::vector<std::pair<CLRFocusAlertResult, int>>;
// The window follows each answer with a dismissal carrying 0 minutes, so every expected list ends
// with it.
const auto dismissed = std::pair(CLRFocusAlertResultDismissed, 0);

TEST_F(CLRFocusTimerWindowTest, AFocusPhaseWithoutBreakWaitsForTheAnswer)
{
    // With no relax time the end of focus opens no break: no restart button, no progress line, and
    // the keyboard starts on Hide.
    task->setRelaxTime(0.0);
    endPhase(false);
    ASSERT_EQ(focus->state(), CLRFocusStateFocusDoneNoRelax);
    EXPECT_FALSE(child<QPushButton>("restartButton")->isVisible()) << "there is no break to restart";
    EXPECT_FALSE(child<QWidget>("progressLine")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("hideButton"));
    // Unlike the break, this alert stays up as time passes, counting up until answered; a snooze
    // sends the timer back to focusing.
    env.clock().advance(600);
    windows->panel()->frameElapsed();
    EXPECT_TRUE(windows->window()->isVisible());
    EXPECT_EQ(text("subtitleLabel"), "600 seconds ago");
    pickSnooze(0);
    EXPECT_EQ(recorder->answers, (Answers{{CLRFocusAlertResultSnooze, 1}, dismissed}));
    EXPECT_EQ(focus->state(), CLRFocusStateFocusing);
}

// Snooze1, Snooze5 and Snooze15 pick menu entries 0, 1 and 2; Return presses the default button,
// Restart relax during the break and Focus now after it.
enum class Act { Return, Snooze1, Snooze5, Snooze15, Hide, Escape };

// Hide and Escape close without an answer, leaving the timer in FocusDone or RelaxDone; a snooze
// after the break keeps it relaxing.
struct AnswerCase
{
    const char *name;
    bool afterBreak;
    Act act;
    std::vector<std::pair<CLRFocusAlertResult, int>> answers;
    CLRFocusState state;
};

void PrintTo(const AnswerCase &c, std::ostream *os)
{
    *os << c.name;
}

// clang-format off
const AnswerCase answerCases[] = {
    {"BreakRestartRelax", false, Act::Return,   {{CLRFocusAlertResultRestartRelax, 0}, dismissed}, CLRFocusStateRelaxing},
    {"BreakSnooze1",      false, Act::Snooze1,  {{CLRFocusAlertResultSnooze, 1}, dismissed},       CLRFocusStateFocusing},
    {"BreakSnooze5",      false, Act::Snooze5,  {{CLRFocusAlertResultSnooze, 5}, dismissed},       CLRFocusStateFocusing},
    {"BreakSnooze15",     false, Act::Snooze15, {{CLRFocusAlertResultSnooze, 15}, dismissed},      CLRFocusStateFocusing},
    {"BreakHide",         false, Act::Hide,     {},                                                CLRFocusStateFocusDone},
    {"BreakEscape",       false, Act::Escape,   {},                                                CLRFocusStateFocusDone},
    {"FocusNow",          true,  Act::Return,   {{CLRFocusAlertResultFocusNow, 0}, dismissed},     CLRFocusStateFocusing},
    {"MoreRelax",         true,  Act::Snooze5,  {{CLRFocusAlertResultSnooze, 5}, dismissed},       CLRFocusStateRelaxing},
    {"FocusAgainEscape",  true,  Act::Escape,   {},                                                CLRFocusStateRelaxDone},
};
// clang-format on

class CLRFocusAlertAnswerTest : public FocusWindowFixture, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(CLRFocusAlertAnswerTest, EachButtonAnswersTheTimer)
{
    const AnswerCase &c = GetParam();
    endPhase(c.afterBreak);
    // Cleared once the alert is up, so only sounds made by the answer count below.
    engine.effects.clear();
    switch (c.act) {
    case Act::Return:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Act::Snooze1:
        pickSnooze(0);
        break;
    case Act::Snooze5:
        pickSnooze(1);
        break;
    case Act::Snooze15:
        pickSnooze(2);
        break;
    case Act::Hide:
        QTest::mouseClick(child<QPushButton>("hideButton"), Qt::LeftButton);
        break;
    case Act::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    }
    EXPECT_EQ(recorder->answers, c.answers);
    EXPECT_EQ(focus->state(), c.state);
    // Whatever the act, the window ends hidden with none of its timers left running.
    EXPECT_FALSE(windows->window()->isVisible());
    EXPECT_FALSE(refreshing());
    EXPECT_EQ(engine.effectNames().contains("Default-Dismiss.caf"), !c.answers.empty())
        << "an answer closes with the dismiss sound; hiding is silent";
}

// Each case is named by its name field in the test names.
INSTANTIATE_TEST_SUITE_P(Answers, CLRFocusAlertAnswerTest, ::testing::ValuesIn(answerCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
