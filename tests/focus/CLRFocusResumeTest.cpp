/*
 * Checks what resuming the focus timer does at launch with a task whose 50-minute focus and
 * 10-minute relax were left running. Depending on how long ago the phase began, the phase goes on
 * with its start date kept, moves into the break, or is closed. Each ResumeCase is one such
 * launch. The test compares the states the fixture records, the start date, the timer, both
 * elapsed fields, the break alerts raised and the context's pending changes. A second test has
 * resume pick a task even when Do holds none.
 */
#include "FocusFixture.h"

#include <ostream>

namespace {

// A 50/10 timer left running, its phase begun `ago` seconds before the launch.
struct ResumeCase
{
    const char *name;
    // True when the relax phase was the one running; it decides which elapsed field the test
    // zeroes before resuming.
    bool inBreak;
    std::optional<qint64> ago; // null: the timer was not running
    std::vector<CLRFocusState> states;
    std::optional<qint64> startedAgo; // after the resume; null: stopped
    // The elapsed values expected after the resume; the table's -1 and 0 are compared as they
    // stand.
    double focusElapsed, relaxElapsed;
    std::vector<double> breakAlerts; // the times of the break alerts raised
};

void PrintTo(const ResumeCase &c, std::ostream *os)
{
    *os << c.name;
}

// Every time in the table is in seconds. For example, BreakStillOn starts 55 * 60 = 3300 s ago,
// which is 300 s past the 3000 s focus, so the break has run 5 minutes and its alert is set for
// the 600 s relax.
constexpr qint64 minutes = 60;

// clang-format off
const ResumeCase resumeCases[] = {
    {"FocusStillOn",      false, 30 * minutes, {CLRFocusStateFocusing}, 30 * minutes, 0, -1, {}},
    {"BreakStillOn",      false, 55 * minutes, {CLRFocusStateFocusDone, CLRFocusStateRelaxing},
     5 * minutes, -1, 5 * minutes, {600}},
    {"BothPhasesOver",    false, 70 * minutes, {},                      std::nullopt, 0, -1, {}},
    {"FocusJustOver",     false, 60 * minutes, {},                      std::nullopt, 0, -1, {}},
    {"RelaxStillOn",      true,  5 * minutes,  {CLRFocusStateRelaxing}, 5 * minutes, -1, 0, {}},
    {"RelaxOver",         true,  11 * minutes, {},                      std::nullopt, 0, -1, {}},
    {"NotRunning",        false, std::nullopt, {},                      std::nullopt, 0, -1, {}},
};
// clang-format on

class ResumeTest : public FocusFixture, public ::testing::WithParamInterface<ResumeCase>
{
};

TEST_P(ResumeTest, ContinuesOrClosesTheTimer)
{
    const ResumeCase &c = GetParam();
    CLRTask *task = doTask(QStringLiteral("Write the report"), at(10, 8));
    task->setFocusTime(3000);
    task->setRelaxTime(600);
    // Only the running phase's elapsed field is set, which marks which phase was under way.
    c.inBreak ? task->setElapsedRelax(0) : task->setElapsedFocus(0);
    // Without `ago` no start date is set, so the task counts as not running (the NotRunning case).
    if (c.ago)
        task->setFocusStartingDate(env.clock().currentDateTime().addSecs(-*c.ago));

    focus->resumeCurrentTaskIfNeeded();

    EXPECT_EQ(focus->currentTask(), task);
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(startedAgo(*task), c.startedAgo);
    // The timer must be active exactly when the task still has a start date.
    EXPECT_EQ(focus->timerIsActive(), c.startedAgo.has_value());
    EXPECT_EQ(task->focusElapsed(), c.focusElapsed);
    EXPECT_EQ(task->relaxElapsed(), c.relaxElapsed);
    std::vector<double> breakAlerts;
    // Only each request's time is compared; its handler and type are not checked here.
    for (const RecordingAlert::Request &request : alerts.requests)
        breakAlerts.push_back(request.time);
    EXPECT_EQ(breakAlerts, c.breakAlerts);
    // Resuming must leave the context with no pending changes.
    EXPECT_FALSE(context()->hasChanges());
}

INSTANTIATE_TEST_SUITE_P(FocusResume, ResumeTest, ::testing::ValuesIn(resumeCases),
                         [](const auto &info) { return std::string(info.param.name); });

using CLRFocusResumeTest = FocusFixture;

// The task is created without being put in Do, yet resume still makes it the current task.
TEST_F(CLRFocusResumeTest, PicksAnyTaskWhenDoIsEmpty)
{
    CLRTask *task = newTask(QStringLiteral("Someday maybe"));
    focus->resumeCurrentTaskIfNeeded();
    EXPECT_EQ(focus->currentTask(), task);
}

} // namespace
