/*
 * Ends a timed task's focus or break under the fixture's clock and answers the recorded alert
 * request through its handler. It then checks where the answer leaves the timer state and the
 * task's elapsed fields. Further tests cover states that raise no alert, logging without a
 * presenter, an answer after the controller is gone, and the notifications scheduled per phase
 * end.
 */
#include "FocusFixture.h"

#include "base/Log.h"

#include <ostream>

namespace {

// Which phase end a case drives the timer to before answering.
enum class End { Focus, Break, FocusWithoutBreak };

// The user's answer to the alert raised at an end, and where it leaves the timer.
struct AlertCase
{
    const char *name;
    End end;
    CLRFocusAlertType type;
    double time;
    CLRFocusAlertResult result;
    // Passed with the result; in the snooze rows it sets how much more time the timer grants.
    int minutes;
    CLRFocusState state;
    double focusElapsed, relaxElapsed;
};

void PrintTo(const AlertCase &c, std::ostream *os)
{
    *os << c.name;
}

constexpr auto breakAlert = CLRFocusAlertTypeBreak;
constexpr auto focusAlert = CLRFocusAlertTypeFocusAgain;

// clang-format off
const AlertCase alertCases[] = {
    {"BreakFocusNow",        End::Focus, breakAlert, 600, CLRFocusAlertResultFocusNow,     0,  CLRFocusStateFocusing,  0,    -1},
    {"BreakSnooze",          End::Focus, breakAlert, 600, CLRFocusAlertResultSnooze,       5,  CLRFocusStateFocusing,  2700, -1},
    {"BreakRestartRelax",    End::Focus, breakAlert, 600, CLRFocusAlertResultRestartRelax, 0,  CLRFocusStateRelaxing,  -1,   0},
    {"BreakDismissed",       End::Focus, breakAlert, 600, CLRFocusAlertResultDismissed,    0,  CLRFocusStateFocusDone, -1,   0},
    {"FocusAgainFocusNow",   End::Break, focusAlert, 0,   CLRFocusAlertResultFocusNow,     0,  CLRFocusStateFocusing,  0,    -1},
    {"FocusAgainSnooze",     End::Break, focusAlert, 0,   CLRFocusAlertResultSnooze,       15, CLRFocusStateRelaxing,  -1,   -300},
    {"FocusAgainDismissed",  End::Break, focusAlert, 0,   CLRFocusAlertResultDismissed,    0,  CLRFocusStateRelaxDone, 0,    -1},
    {"NoBreakSnooze",        End::FocusWithoutBreak, breakAlert, 0, CLRFocusAlertResultSnooze,  1, CLRFocusStateFocusing, 2940, -1},
    {"NoBreakIgnoresFocusNow", End::FocusWithoutBreak, breakAlert, 0, CLRFocusAlertResultFocusNow, 0,
     CLRFocusStateFocusDoneNoRelax, 0, -1},
    {"NoBreakIgnoresRestartRelax", End::FocusWithoutBreak, breakAlert, 0, CLRFocusAlertResultRestartRelax, 0,
     CLRFocusStateFocusDoneNoRelax, 0, -1},
};
// clang-format on

class AlertTest : public FocusFixture, public ::testing::WithParamInterface<AlertCase>
{
};

TEST_P(AlertTest, TheAnswerActsOnTheTimer)
{
    const AlertCase &c = GetParam();
    // A 3000 s focus with a 600 s break, or no break for End::FocusWithoutBreak, so that alert
    // carries time 0.
    CLRTask *task = timedTask(3000, c.end == End::FocusWithoutBreak ? 0 : 600);
    focus->start();
    env.clock().advance(3000);
    focus->secondElapsed();
    if (c.end == End::Break) {
        env.clock().advance(600);
        focus->secondElapsed();
    }
    // Ending the break raises a second alert after the one at the end of focus, so the last
    // request is the one to answer.
    ASSERT_EQ(alerts.requests.size(), c.end == End::Break ? 2u : 1u);
    const RecordingAlert::Request &request = alerts.requests.back();
    EXPECT_EQ(request.type, c.type);
    EXPECT_EQ(request.time, c.time);

    env.clock().advance(30);
    // Snooze rows: 5 minutes puts focus back to 3000 - 300 = 2700 s elapsed, and 1 minute to 3000
    // - 60 = 2940. Snoozing 15 minutes after the break gives relaxElapsed 600 - 900 = -300. The 30
    // s waited before answering appear in none of these values.
    request.handler(c.result, c.minutes);
    EXPECT_EQ(focus->state(), c.state);
    EXPECT_EQ(task->focusElapsed(), c.focusElapsed);
    EXPECT_EQ(task->relaxElapsed(), c.relaxElapsed);
}

INSTANTIATE_TEST_SUITE_P(FocusAlert, AlertTest, ::testing::ValuesIn(alertCases),
                         [](const auto &info) { return std::string(info.param.name); });

using CLRFocusAlertTest = FocusFixture;

TEST_F(CLRFocusAlertTest, OtherStatesRaiseNoAlert)
{
    timedTask();
    focus->start();
    env.clock().advance(60);
    focus->pause();
    focus->startRelax();
    EXPECT_EQ(states, (std::vector<CLRFocusState>{CLRFocusStateFocusing, CLRFocusStatePaused,
                                                  CLRFocusStateRelaxing}));
    EXPECT_TRUE(alerts.requests.empty());
}

TEST_F(CLRFocusAlertTest, WithoutAnAlertWindowTheRequestIsLogged)
{
    QStringList lines;
    setNivraLogObserver([&lines](const QString &line) { lines << line; });
    // A null presenter makes the controller log the request instead of showing it.
    focus->setAlertPresenter(nullptr);
    timedTask();
    focus->start();
    env.clock().advance(3000);
    focus->secondElapsed();
    setNivraLogObserver(nullptr);
    EXPECT_EQ(lines, QStringList(QStringLiteral("Focus alert 0 for 600 seconds: no alert window")));
}

TEST_F(CLRFocusAlertTest, AnAnswerAfterTheTimerIsGoneDoesNothing)
{
    timedTask();
    focus->start();
    env.clock().advance(3000);
    focus->secondElapsed();
    ASSERT_EQ(alerts.requests.size(), 1u);
    // The controller is destroyed first; the test passes if the stale handler then returns without
    // effect or crash.
    focus.reset();
    alerts.requests.front().handler(CLRFocusAlertResultFocusNow, 0);
}

TEST_F(CLRFocusAlertTest, EachChangeLeavesOneNotificationPerPhaseEndAndAPauseNone)
{
    CLRTask *task = timedTask();
    task->setElapsedFocus(1020);
    focus->start();
    // A second start leaves the schedule as the first left it: one entry for the focus end and one
    // for the break end.
    focus->start();
    // With 1020 s of the 3000 s focus used, 1980 s (33 minutes) remain, and the 600 s break ends
    // 10 minutes after that, as the two expected times reflect.
    EXPECT_EQ(dates(center.scheduled), (QList<QDateTime>{at(10, 9, 33), at(10, 9, 43)}));

    env.clock().set(at(10, 9, 33));
    focus->secondElapsed();
    EXPECT_EQ(dates(center.scheduled), QList<QDateTime>{at(10, 9, 43)})
        << "during the break the break ends where the timer ends it";

    focus->pause();
    EXPECT_TRUE(center.scheduled.isEmpty()) << "a stopped timer announces nothing";
}

} // namespace
