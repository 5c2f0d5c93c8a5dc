/*
 * Checks the one-line text for a running focus or relax phase of a task with a 3000 s focus and a
 * 600 s relax, given how much of the phase is left. Each case backdates the phase's start so
 * exactly secondsLeft remain at the current clock time, then compares focusCountdownText, given an
 * already shortened title, with the expected text.
 */
#include "support/StoreFixture.h"

#include "app/window/CLRFocusCountdown.h"

struct CountdownCase
{
    int secondsLeft;
    bool focusPhase;
    bool subtask;
    const char *text;
};

class CLRFocusCountdownTest : public StoreFixture, public ::testing::WithParamInterface<CountdownCase>
{
};

// A 50/10 timer; whole minutes are rounded up once more than 60 seconds are left.
TEST_P(CLRFocusCountdownTest, ShowsWhatIsLeftOfThePhase)
{
    const CountdownCase &c = GetParam();
    CLRTask *parent = newTask("Project");
    CLRTask *task = newTask("Write the report", c.subtask ? parent : nullptr);
    task->setFocusTime(3000);
    task->setRelaxTime(600);
    const int length = c.focusPhase ? 3000 : 600;
    if (c.focusPhase)
        task->setElapsedFocus(0);
    else
        task->setElapsedRelax(0);
    // The start lies length minus secondsLeft seconds back: with 61 left that is 2939 s into the
    // 3000 s phase.
    task->setFocusStartingDate(Clock::now().addSecs(c.secondsLeft - length));
    EXPECT_EQ(focusCountdownText(*task, QStringLiteral("Write the re..."), Clock::now()),
              QString::fromUtf8(c.text));
}

// 120 s gives 2 minutes and 121 s gives 3, since minutes round up; at 60 s or less seconds show,
// negative after an overrun. Without a parent, or while relaxing, the title is left out.
INSTANTIATE_TEST_SUITE_P(
    Phases, CLRFocusCountdownTest,
    ::testing::Values(CountdownCase{61, true, true, "Focusing on Write the re...: 2 minutes left"},
                      CountdownCase{120, true, true, "Focusing on Write the re...: 2 minutes left"},
                      CountdownCase{121, true, true, "Focusing on Write the re...: 3 minutes left"},
                      CountdownCase{60, true, true, "Focusing on Write the re...: 60 seconds left"},
                      CountdownCase{-3, true, true, "Focusing on Write the re...: -3 seconds left"},
                      CountdownCase{754, true, false, "Focusing: 13 minutes left"},
                      CountdownCase{45, false, true, "Relaxing: 45 seconds left"}));
