/*
 * Drives the full-screen breathing exercise offscreen, with the clock set by hand and each
 * second's tick called directly, so no real time passes. show records the moment the window
 * appears, and tickAt sets the clock to that moment plus an offset before ticking, so every
 * expectation rests on offsets in milliseconds from the showing. The panel's labels, scale
 * animation and timers are found among its children by object name or type, and a recording audio
 * engine keeps the sounds played and the stops. One test follows the countdown into the breaths,
 * one closes the window four ways, and one shows it again.
 */
#include "support/StoreFixture.h"

#include "sound/RecordingAudioEngine.h"

#include "focus/views/CLRDestressFullScreenWindowController.h"
#include "focus/views/CLROSXDestressViewController.h"
#include "sound/CLRSoundController.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <ostream>

namespace {

// The breathing window shown offscreen; the tick is driven by hand with the clock.
class CLRDestressWindowTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // Made after the fixture's own setup and dropped in TearDown before the fixture's
        // teardown, so the window never outlives what the fixture set up; it plays through sounds,
        // which reaches the recording engine.
        windows = std::make_unique<CLRDestressFullScreenWindowController>(sounds);
    }
    void TearDown() override
    {
        windows.reset();
        StoreFixture::TearDown();
    }

    void show(double duration)
    {
        shown = Clock::now();
        // The callback counts closings, and the close tests expect exactly one; the wait makes the
        // window active so keys and focus checks reach it.
        windows->showDestress([this] { ++closed; }, duration);
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows->window()));
    }
    // One tick at the given moment, counted from the showing.
    void tickAt(qint64 msecs)
    {
        env.clock().set(shown.addMSecs(msecs));
        // Only secondElapsed is called, and what it shows follows from the clock set just before,
        // so tickAt(1250) acts as 1.25 s after the showing.
        windows->panel()->secondElapsed();
    }
    QString text(const char *label) const
    {
        return windows->panel()->findChild<QLabel *>(QString::fromLatin1(label))->text();
    }
    QPropertyAnimation *scaleAnimation() const
    {
        // The first animation on the scale property, or null when there is none; the first test
        // asserts it exists before reading it.
        for (QPropertyAnimation *animation : windows->panel()->findChildren<QPropertyAnimation *>())
            if (animation->propertyName() == "scale")
                return animation;
        return nullptr;
    }
    // Something still ticks or moves.
    bool busy() const
    {
        // Timers and animations both count, so the close tests can check that nothing keeps
        // running once the window hides.
        const QList<QTimer *> timers = windows->panel()->findChildren<QTimer *>();
        const QList<QAbstractAnimation *> animations = windows->panel()->findChildren<QAbstractAnimation *>();
        return std::any_of(timers.begin(), timers.end(), [](const QTimer *t) { return t->isActive(); }) ||
               std::any_of(animations.begin(), animations.end(), [](const QAbstractAnimation *a) {
                   return a->state() != QAbstractAnimation::Stopped;
               });
    }

    // Declared before sounds, which takes it by reference when built; members are built in
    // declaration order.
    RecordingAudioEngine engine;
    CLRSoundController sounds{options, engine};
    std::unique_ptr<CLRDestressFullScreenWindowController> windows;
    QDateTime shown;
    int closed = 0;
};

TEST_F(CLRDestressWindowTest, CountsDownThenBreathesInWithItsSound)
{
    show(60);
    EXPECT_EQ(text("titleLabel"), "Breathe out...");
    EXPECT_EQ(text("subtitleLabel"), "Starting in: 3s");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "stopButton");
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Stop");
    ASSERT_TRUE(scaleAnimation());
    EXPECT_EQ(scaleAnimation()->endValue().toDouble(), 0.2);
    EXPECT_EQ(scaleAnimation()->duration(), 3000);
    EXPECT_TRUE(busy());

    // At 1250 ms, 1.75 s of the 3 s countdown remain and the label reads 2s; no sound plays during
    // the countdown.
    tickAt(1250);
    EXPECT_EQ(text("subtitleLabel"), "Starting in: 2s");
    EXPECT_TRUE(engine.effects.empty());

    // 3250 ms is past the 3 s countdown: breathing begins with one breathe-in sound, and the scale
    // grows from where the countdown left it, 0.2, to 1.0.
    tickAt(3250);
    EXPECT_EQ(text("titleLabel"), "Breathe in...");
    EXPECT_EQ(text("subtitleLabel"), "Time left: 60s");
    ASSERT_EQ(engine.effects.size(), 1u);
    EXPECT_TRUE(engine.effects[0].fileName.startsWith("Default-BreatheIn-"));
    EXPECT_EQ(scaleAnimation()->startValue().toDouble(), 0.2);
    EXPECT_EQ(scaleAnimation()->endValue().toDouble(), 1.0);
    EXPECT_EQ(scaleAnimation()->duration(), 7750) << "the breath in ends 8 s after the countdown";
    EXPECT_EQ(scaleAnimation()->state(), QAbstractAnimation::Running);

    // At 11000 ms, 8 s after the countdown ended at 3000 ms, the breath turns out with its own
    // sound and a 12000 ms animation.
    tickAt(11000);
    EXPECT_EQ(text("titleLabel"), "Breathe out...");
    EXPECT_TRUE(engine.effects.back().fileName.startsWith("Default-BreatheOut-"));
    EXPECT_EQ(scaleAnimation()->duration(), 12000);
}

enum class Close { StopClicked, StopByKeyboard, Escape, TimeUp };

struct CloseCase
{
    const char *name;
    Close how;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CloseCase &c, std::ostream *os)
{
    *os << c.name;
}

class CLRDestressCloseTest : public CLRDestressWindowTest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(CLRDestressCloseTest, ClosesSilencedWithNothingLeftRunning)
{
    show(30);
    tickAt(3250);
    QWidget *stop = windows->panel()->findChild<QPushButton *>(QStringLiteral("stopButton"));
    // Every way is tried once breathing has begun at 3250 ms, so there are sounds to stop.
    switch (GetParam().how) {
    case Close::StopClicked:
        QTest::mouseClick(stop, Qt::LeftButton);
        break;
    case Close::StopByKeyboard:
        // Space reaches the focused widget, which the first test shows is the stop button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        break;
    case Close::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Close::TimeUp:
        // For a 30 s exercise, 33000 ms still shows 1s left; the tick 250 ms later is the one that
        // closes it.
        tickAt(33000);
        ASSERT_TRUE(windows->window()->isVisible()) << "the last second still shows";
        EXPECT_EQ(text("subtitleLabel"), "Time left: 1s");
        tickAt(33250);
        break;
    }
    EXPECT_FALSE(windows->window()->isVisible());
    EXPECT_FALSE(busy());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine.stops, 1) << "the breathing sounds stop";
    // Whichever way closed it, the dismiss sound is the last effect played.
    EXPECT_EQ(engine.effectNames().last(), "Default-Dismiss.caf");
}

// Each case is named by its name field, so a test reads as
// ClosesSilencedWithNothingLeftRunning/Escape and so on.
INSTANTIATE_TEST_SUITE_P(Ways, CLRDestressCloseTest,
                         ::testing::Values(CloseCase{"StopClicked", Close::StopClicked},
                                           CloseCase{"StopByKeyboard", Close::StopByKeyboard},
                                           CloseCase{"Escape", Close::Escape},
                                           CloseCase{"TimeUp", Close::TimeUp}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CLRDestressWindowTest, ShowingAgainStartsFromTheCountdown)
{
    show(30);
    tickAt(3250);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Shown again on the same controller after Escape closed it mid-breath: the exercise starts
    // over at the countdown, not where it stopped.
    show(30);
    EXPECT_EQ(windows->panel()->exercise().state(), CLRBreathingState::Countdown);
    EXPECT_EQ(text("subtitleLabel"), "Starting in: 3s");
    EXPECT_TRUE(busy());
}

} // namespace
