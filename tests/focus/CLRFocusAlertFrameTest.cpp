/*
 * Checks the focus alert's display state in two tables. Frames taken some time after prepare give
 * the subtitle, the progress and whether the alert is over. Each kind of alert gives its title,
 * restart button and result, and a last test prepares a Plain alert over a focus-again one.
 */
#include "support/TestEnvironment.h"

#include "focus/CLRFocusAlert.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FrameCase
{
    const char *name;
    CLRFocusAlertType type;
    // Break length in seconds; 0 for focus-again alerts and for a focus without a break, which
    // count up instead.
    double time;
    // How long after the shown moment the frame is taken.
    qint64 msecsShown;
    const char *subtitle;
    double progress;
    bool over;
};

// gtest uses this to name the case in failure messages instead of dumping its bytes.
void PrintTo(const FrameCase &c, std::ostream *os)
{
    *os << c.name;
}

constexpr auto breakAlert = CLRFocusAlertTypeBreak;
constexpr auto focusAlert = CLRFocusAlertTypeFocusAgain;

// clang-format off
const FrameCase frameCases[] = {
    {"FocusAgainCountsUp",       focusAlert, 0,   42000,  "42 seconds ago",  0,     false},
    {"BreakStartsFull",          breakAlert, 600, 0,      "10:00 left",      0,     false},
    {"BreakCountsWholeSecondsLeft", breakAlert, 600, 100, "10:00 left",      0,     false},
    {"BreakWithAMinuteLeft",     breakAlert, 600, 540000, "1:00 left",       0.9,   false},
    {"BreakUnderAMinute",        breakAlert, 600, 555000, "45 seconds left", 0.925, false},
    {"BreakLastSecond",          breakAlert, 600, 599500, "1 seconds left",  0.998, false},
    {"BreakMinutesAndSeconds",   breakAlert, 900, 146000, "12:34 left",      0.162, false},
    {"BreakOver",                breakAlert, 600, 600000, "",                1,     true},
    {"BreakLongOver",            breakAlert, 600, 900000, "",                1,     true},
    // A focus phase without a break leaves the timer stopped: the alert stays
    // up, counting, until the user snoozes or hides it.
    {"NoBreakCountsUp",          breakAlert, 0,   12000,  "12 seconds ago",  0,     false},
    {"PlainCountsUp",            CLRFocusAlertTypePlain, 0, 5000, "5 seconds ago", 0, false},
};
// clang-format on

class CLRFocusAlertFrameTest : public ::testing::TestWithParam<FrameCase>
{
protected:
    TestEnvironment env;
};

TEST_P(CLRFocusAlertFrameTest, ShowsTheCountOfTheMoment)
{
    const FrameCase &c = GetParam();
    CLRFocusAlert alert;
    const QDateTime shown = Clock::now();
    alert.prepare(c.type, c.time, shown);
    // Worked rows: 540000 ms of a 600 s break leaves 60 s, shown as 1:00 with progress 0.9; 146000
    // ms of 900 s leaves 754 s, shown as 12:34; after only 100 ms the 599.9 s left still read
    // 10:00, so a part second counts as a whole one.
    const CLRFocusAlert::Frame frame = alert.frame(shown.addMSecs(c.msecsShown));
    EXPECT_EQ(frame.subtitle, QString::fromUtf8(c.subtitle));
    // A tolerance of 0.001 lets the table give progress to three decimals, such as 0.162 for
    // 146000 ms of 900 s.
    EXPECT_NEAR(frame.progress, c.progress, 0.001);
    EXPECT_EQ(frame.over, c.over);
}

// Each case's name becomes the test's name, so names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Frames, CLRFocusAlertFrameTest, ::testing::ValuesIn(frameCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct KindCase
{
    const char *name;
    CLRFocusAlertType type;
    double time;
    const char *title;
    bool offersRestart;
    const char *restartTitle;
    CLRFocusAlertResult restartResult;
    bool countsDownBreak;
};

void PrintTo(const KindCase &c, std::ostream *os)
{
    *os << c.name;
}

// clang-format off
const KindCase kindCases[] = {
    {"Break",      breakAlert, 600, "Enjoy your break!",    true,  "Restart relax", CLRFocusAlertResultRestartRelax, true},
    {"FocusAgain", focusAlert, 0,   "Time to focus again!", true,  "Focus now",     CLRFocusAlertResultFocusNow,     false},
    {"NoBreak",    breakAlert, 0,   "Enjoy your break!",    false, "Restart relax", CLRFocusAlertResultRestartRelax, false},
};
// clang-format on

class CLRFocusAlertKindTest : public ::testing::TestWithParam<KindCase>
{
protected:
    TestEnvironment env;
};

TEST_P(CLRFocusAlertKindTest, TitlesAndAnswers)
{
    const KindCase &c = GetParam();
    CLRFocusAlert alert;
    alert.prepare(c.type, c.time, Clock::now());
    EXPECT_EQ(alert.title(), QString::fromUtf8(c.title));
    EXPECT_EQ(alert.offersRestart(), c.offersRestart);
    EXPECT_EQ(alert.restartTitle(), QString::fromUtf8(c.restartTitle));
    EXPECT_EQ(alert.restartResult(), c.restartResult);
    EXPECT_EQ(alert.countsDownBreak(), c.countsDownBreak);
    // All three kinds refresh, unlike Plain below.
    EXPECT_TRUE(alert.refreshes());
}

INSTANTIATE_TEST_SUITE_P(Kinds, CLRFocusAlertKindTest, ::testing::ValuesIn(kindCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CLRFocusAlertPlainTest, KeepsTheTitleBeforeAndDoesNotRefresh)
{
    TestEnvironment env;
    CLRFocusAlert alert;
    alert.prepare(focusAlert, 0, Clock::now());
    // Plain replaces the kind but leaves the title set by the focus-again alert before it.
    alert.prepare(CLRFocusAlertTypePlain, 0, Clock::now());
    EXPECT_EQ(alert.title(), "Time to focus again!");
    EXPECT_FALSE(alert.refreshes());
    EXPECT_FALSE(alert.offersRestart());
}

} // namespace
