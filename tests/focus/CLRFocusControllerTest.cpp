/*
 * Replays tables of clock moves and controller calls on a timed task from the focus fixture. Each
 * run checks the timer state, the task's elapsed fields and start time, whether the task runs and
 * the timer ticks, and the sound cues played. Other tests cover a new top task taking over, the
 * dials that set elapsed time, the progress fraction, phases of no length, having no task, the
 * short name, and stopping the timer through task operations.
 */
#include "FocusFixture.h"

#include "model/CLRTaskCollaborators.h"

#include <ostream>

namespace {

using Act = void (*)(CLRFocusController &);

// One user or timer event, after the clock has moved on by `after` seconds.
struct Step
{
    // Seconds the clock is advanced before act runs.
    qint64 after;
    Act act;
};

// Captureless lambdas convert to plain function pointers, which lets these be constexpr Act
// values.
constexpr Act start = [](CLRFocusController &f) { f.start(); };
constexpr Act toggle = [](CLRFocusController &f) { f.startPauseToggle(); };
constexpr Act tick = [](CLRFocusController &f) { f.secondElapsed(); };
constexpr Act snooze5 = [](CLRFocusController &f) { f.snooze(5); };
constexpr Act snooze15 = [](CLRFocusController &f) { f.snooze(15); };

// Cue names as the recording engine reports them in effectNames.
const QString focusCue = QStringLiteral("Default-Focus.caf");
const QString relaxCue = QStringLiteral("Default-Relax.caf");
const QString pauseCue = QStringLiteral("Default-FocusPause.caf");

// A never-timed 50-minute focus with the given break, started at 09:00.
struct TimerCase
{
    const char *name;
    int relaxTime;
    std::vector<Step> steps;
    CLRFocusState state;
    // nullopt expects the field to be unset.
    std::optional<double> focusElapsed, relaxElapsed;
    std::optional<qint64> startedAgo; // null: not running
    bool ticking;
    QStringList cues;
};

void PrintTo(const TimerCase &c, std::ostream *os)
{
    *os << c.name;
}

// Focus ends at the first tick after its 3000 s; the break ends at a tick 600 s later.
const std::vector<Step> focusEnds = {{0, start}, {3000, tick}};
const std::vector<Step> breakEnds = {{0, start}, {3000, tick}, {600, tick}};

// Takes the left table by value and appends the right one, so shared prefixes extend without
// changing the originals.
std::vector<Step> operator+(std::vector<Step> steps, const std::vector<Step> &more)
{
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// clang-format off
const TimerCase timerCases[] = {
    {"NeverTimedStartsNow", 600, {{0, start}},
     CLRFocusStateFocusing, std::nullopt, std::nullopt, 0, true, {focusCue}},
    {"PauseAt17Minutes", 600, {{0, toggle}, {1020, toggle}},
     CLRFocusStatePaused, 1020, -1, std::nullopt, false, {focusCue, pauseCue}},
    {"StartAfterPauseGoesBackByTheElapsedTime", 600, {{0, toggle}, {1020, toggle}, {300, toggle}},
     CLRFocusStateFocusing, 1020, -1, 1020, true, {focusCue, pauseCue, focusCue}},
    {"TickBeforeTheEndChangesNothing", 600, {{0, start}, {2999, tick}},
     CLRFocusStateFocusing, std::nullopt, std::nullopt, 2999, true, {focusCue}},
    {"FocusEndsIntoTheBreak", 600, focusEnds,
     CLRFocusStateFocusDone, -1, 0, 0, true, {focusCue}},
    {"PauseDuringTheBreakRecordsTheBreak", 600, focusEnds + std::vector<Step>{{120, toggle}},
     CLRFocusStatePaused, -1, 120, std::nullopt, false, {focusCue, pauseCue}},
    {"BreakEnds", 600, breakEnds,
     CLRFocusStateRelaxDone, 0, -1, std::nullopt, false, {focusCue, focusCue}},
    {"FocusEndsWithoutBreak", 0, focusEnds,
     CLRFocusStateFocusDoneNoRelax, 0, -1, std::nullopt, false, {focusCue}},
    {"SnoozeAfterTheBreakGivesMoreBreak", 600, breakEnds + std::vector<Step>{{0, snooze15}},
     CLRFocusStateRelaxing, -1, -300, -300, true, {focusCue, focusCue, relaxCue}},
    {"SnoozedBreakLastsItsMinutes", 600, breakEnds + std::vector<Step>{{0, snooze15}, {899, tick}},
     CLRFocusStateRelaxing, -1, -300, 599, true, {focusCue, focusCue, relaxCue}},
    {"SnoozedBreakEndsAfterItsMinutes", 600, breakEnds + std::vector<Step>{{0, snooze15}, {900, tick}},
     CLRFocusStateRelaxDone, 0, -1, std::nullopt, false, {focusCue, focusCue, relaxCue, focusCue}},
    {"SnoozeAtTheBreakGivesMoreFocus", 600, focusEnds + std::vector<Step>{{0, snooze5}},
     CLRFocusStateFocusing, 2700, -1, 2700, true, {focusCue, focusCue}},
    {"SnoozeWithoutBreakGivesMoreFocus", 0, focusEnds + std::vector<Step>{{0, snooze5}},
     CLRFocusStateFocusing, 2700, -1, 2700, true, {focusCue, focusCue}},
};
// clang-format on

class TimerTest : public FocusFixture, public ::testing::WithParamInterface<TimerCase>
{
};

TEST_P(TimerTest, EndsInItsStateWithItsFieldsAndCues)
{
    const TimerCase &c = GetParam();
    // Worked rows: after 1020 s of focus and a 300 s pause, starting again puts the start 1020 s
    // back, skipping the pause. Snoozing 15 minutes after the break sets relaxElapsed to 600 - 900
    // = -300 with the start 300 s ahead. So 899 s later the start is 599 s ago and the break goes
    // on, and at 900 s it ends.
    CLRTask *task = timedTask(3000, c.relaxTime);
    for (const Step &step : c.steps) {
        env.clock().advance(step.after);
        step.act(*focus);
    }
    EXPECT_EQ(focus->state(), c.state);
    EXPECT_EQ(task->focusElapsed(), c.focusElapsed);
    EXPECT_EQ(task->relaxElapsed(), c.relaxElapsed);
    EXPECT_EQ(startedAgo(*task), c.startedAgo);
    // A task counts as running exactly when it has a start time.
    EXPECT_EQ(focus->taskIsRunning(), c.startedAgo.has_value());
    EXPECT_EQ(focus->timerIsActive(), c.ticking);
    EXPECT_EQ(engine.effectNames(), c.cues);
    EXPECT_FALSE(context()->hasChanges()) << "every change is saved";
}

INSTANTIATE_TEST_SUITE_P(FocusTimer, TimerTest, ::testing::ValuesIn(timerCases),
                         [](const auto &info) { return std::string(info.param.name); });

using CLRFocusControllerTest = FocusFixture;

TEST_F(CLRFocusControllerTest, ANewTopTaskPausesTheTimedOneAndGetsDefaultLengths)
{
    CLRTask *first = timedTask();
    focus->start();
    env.clock().advance(1200);
    CLRTask *next = doTask(QStringLiteral("Call the bank"), at(10, 7));
    // The new Do task takes the top; the timed one is paused with its 1200 s kept and its start
    // cleared, and the new task gets a 3000 s focus and a 600 s break.
    focus->consolidateTopTask();

    EXPECT_EQ(focus->currentTask(), next);
    EXPECT_EQ(focus->state(), CLRFocusStatePaused);
    EXPECT_FALSE(first->focusStartingDate().isValid());
    EXPECT_EQ(first->focusElapsed(), 1200);
    EXPECT_EQ(first->relaxElapsed(), -1);
    EXPECT_EQ(next->focusTime(), 3000);
    EXPECT_EQ(next->relaxTime(), 600);
    EXPECT_EQ(engine.effectNames(), QStringList({focusCue, pauseCue}));
}

TEST_F(CLRFocusControllerTest, OpeningTheDashboardKeepsAStillTopTaskRunning)
{
    CLRTask *task = timedTask(1500, 300);
    focus->start();
    env.clock().advance(60);
    // The same task still on top keeps running from its original start.
    focus->consolidateTopTask();
    EXPECT_EQ(focus->state(), CLRFocusStateFocusing);
    EXPECT_EQ(startedAgo(*task), 60);
    EXPECT_EQ(task->focusTime(), 1500);
}

TEST_F(CLRFocusControllerTest, ANoBreakTaskGetsDefaultLengthsWhenTheDashboardOpens)
{
    CLRTask *task = timedTask(1500, 0);
    task->setFocusElapsed(400);
    // A task with no break is reset to the default lengths and its elapsed focus cleared, even
    // though it is not running.
    focus->consolidateTopTask();
    EXPECT_EQ(task->focusTime(), 3000);
    EXPECT_EQ(task->relaxTime(), 600);
    EXPECT_EQ(task->focusElapsed(), std::nullopt);
}

struct DialCase
{
    const char *name;
    bool focusDial;
    int focusTime, relaxTime;
    // Fraction of the dial left, from 1.0 untouched to 0.0 full.
    float remaining;
    std::optional<double> focusElapsed, relaxElapsed;
};

void PrintTo(const DialCase &c, std::ostream *os)
{
    *os << c.name;
}

// clang-format off
const DialCase dialCases[] = {
    {"HalfFocusSnapsUpToTheNextMinute", true,  3000, 600, 0.5f,  1560, -1},
    {"UntouchedFocusDialIsZero",        true,  3000, 600, 1.0f,  0,    -1},
    {"FullFocusDialEndsAtTheNextTick",  true,  3000, 600, 0.0f,  3060, -1},
    {"QuarterBreak",                    false, 3000, 600, 0.75f, -1,   180},
    {"BreakDialWithoutBreakResetsFocus", false, 3000, 0,  0.5f,  0,    -1},
    {"FocusOfNoLengthGivesAMinute",     true,  0,    600, 0.5f,  60,   -1},
};
// clang-format on

class DialTest : public FocusFixture, public ::testing::WithParamInterface<DialCase>
{
};

TEST_P(DialTest, SetsTheElapsedTimeInWholeMinutes)
{
    const DialCase &c = GetParam();
    CLRTask *task = timedTask(c.focusTime, c.relaxTime);
    // Each dial sets elapsed to the next whole minute past the used part. Half of 3000 s is 1500,
    // giving 1560, and a quarter of 600 s is 150, giving 180. A full focus dial gives 3060 and a
    // focus of no length 60, while an untouched dial stays at 0.
    c.focusDial ? focus->setFocusElapsed(c.remaining) : focus->setRelaxElapsed(c.remaining);
    EXPECT_EQ(task->focusElapsed(), c.focusElapsed);
    EXPECT_EQ(task->relaxElapsed(), c.relaxElapsed);
    // The dial's change is saved at once.
    EXPECT_FALSE(context()->hasChanges());
}

INSTANTIATE_TEST_SUITE_P(FocusDials, DialTest, ::testing::ValuesIn(dialCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CLRFocusControllerTest, ADialMovesARunningPhaseToItsNewElapsedTime)
{
    CLRTask *task = timedTask();
    focus->start();
    env.clock().advance(90);
    focus->setFocusElapsed(0.5f);
    // The running start moves from 90 s ago to 1560 s ago, so progress is 1560 / 3000 = 0.52.
    EXPECT_EQ(startedAgo(*task), 1560);
    EXPECT_FLOAT_EQ(focus->normalizedProgress(), 0.52f);
}

struct ProgressCase
{
    const char *name;
    // nullopt leaves a field unset, as on a never-timed task.
    std::optional<double> focusTime, relaxTime, focusElapsed, relaxElapsed;
    std::optional<qint64> runningFor; // null: paused
    float progress;
};

void PrintTo(const ProgressCase &c, std::ostream *os)
{
    *os << c.name;
}

// clang-format off
const ProgressCase progressCases[] = {
    {"PausedHalfwayThroughFocus",  3000, 600, 1500, -1,  std::nullopt, 0.5f},
    {"RunningQuarterOfTheBreak",   3000, 600, -1,   0,   150,          0.25f},
    {"RunningPastTheEndIsNotClamped", 3000, 600, 0, -1,  3600,         1.2f},
    {"FocusOfNoLengthIsComplete",  0,    600, 0,    -1,  std::nullopt, 1.0f},
    {"RunningFocusOfNoLengthIsComplete", 0, 600, 0, -1,  10,           1.0f},
    {"BreakOfNoLengthIsComplete",  3000, 0,   -1,   0,   std::nullopt, 1.0f},
    {"NeverTimedTaskOfNoLength",   std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1.0f},
};
// clang-format on

class ProgressTest : public FocusFixture, public ::testing::WithParamInterface<ProgressCase>
{
};

TEST_P(ProgressTest, IsTheElapsedFractionOfTheCurrentPhase)
{
    const ProgressCase &c = GetParam();
    CLRTask *task = timedTask(c.focusTime, c.relaxTime);
    task->setFocusElapsed(c.focusElapsed);
    task->setRelaxElapsed(c.relaxElapsed);
    // A running phase is modelled by a start time runningFor seconds ago.
    if (c.runningFor)
        task->setFocusStartingDate(env.clock().currentDateTime().addSecs(-*c.runningFor));
    // Worked rows: 1500 of 3000 s paused gives 0.5, 150 s into a 600 s break gives 0.25, and 3600
    // s into 3000 s gives 1.2; any phase of no length counts as complete, 1.0.
    EXPECT_FLOAT_EQ(focus->normalizedProgress(), c.progress);
}

INSTANTIATE_TEST_SUITE_P(FocusProgress, ProgressTest, ::testing::ValuesIn(progressCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CLRFocusControllerTest, APhaseOfNoLengthEndsAtTheFirstTick)
{
    CLRTask *task = timedTask(0, 600);
    focus->start();
    // No clock advance is needed: with zero length the first tick already finds the focus over and
    // moves into the break.
    focus->secondElapsed();
    EXPECT_EQ(focus->state(), CLRFocusStateFocusDone);
    EXPECT_EQ(task->relaxElapsed(), 0);
}

TEST_F(CLRFocusControllerTest, WithoutATaskNothingIsTimed)
{
    // With no task in the fixture, resuming finds nothing and the calls below change nothing.
    focus->resumeCurrentTaskIfNeeded();
    EXPECT_EQ(focus->currentTask(), nullptr);
    focus->secondElapsed();
    focus->setFocusElapsed(0.5f);
    EXPECT_EQ(focus->normalizedProgress(), 0.0f);
    EXPECT_EQ(focus->currentTaskShortName(), QString());
    EXPECT_FALSE(focus->taskIsRunning());
}

TEST_F(CLRFocusControllerTest, ShortNameKeepsTwelveCharacters)
{
    CLRTask *task = timedTask();
    task->setTitle(QStringLiteral("Twelve chars"));
    EXPECT_EQ(focus->currentTaskShortName(), QStringLiteral("Twelve chars"));
    task->setTitle(QStringLiteral("Thirteen char"));
    // Past twelve characters the first twelve are kept and three dots added.
    EXPECT_EQ(focus->currentTaskShortName(), QStringLiteral("Thirteen cha..."));
}

// Task operations stop the timer through the collaborators, as the app wires them.
class FocusStoppingTest : public FocusFixture
{
protected:
    void SetUp() override
    {
        FocusFixture::SetUp();
        // Wires the fixture's controller into the collaborators so task operations can reach the
        // timer; TearDown clears it before the base fixture tears down.
        controller->collaborators().focus = focus.get();
    }
    void TearDown() override
    {
        controller->collaborators().focus = nullptr;
        FocusFixture::TearDown();
    }
};

TEST_F(FocusStoppingTest, CompletingOrMovingTheTimedTaskStopsTheTimer)
{
    // Each pass makes a fresh timed task and applies one operation through a member function
    // pointer.
    for (auto operation : {&CLRTask::complete, &CLRTask::moveToOrganize}) {
        CLRTask *task = timedTask();
        focus->start();
        (task->*operation)();
        // The stop is queued, so queued work must run before the checks.
        runQueued();
        EXPECT_FALSE(task->focusStartingDate().isValid());
        EXPECT_FALSE(focus->timerIsActive());
    }
}

TEST_F(FocusStoppingTest, AnotherTaskLeavingDoLeavesTheTimerRunning)
{
    CLRTask *timed = timedTask();
    focus->start();
    CLRTask *other = doTask(QStringLiteral("Water the plants"), at(10, 12));
    // A start time of its own shows whether completing this task touches its timing.
    other->setFocusStartingDate(at(10, 8));
    other->complete();
    runQueued();
    EXPECT_TRUE(focus->taskIsRunning());
    EXPECT_TRUE(other->focusStartingDate().isValid()) << "only the Do top task is stopped";
    EXPECT_EQ(focus->currentTask(), timed);
}

TEST_F(FocusStoppingTest, RemovingTheTimedTaskLeavesNoTaskToTick)
{
    CLRTask *task = timedTask();
    focus->start();
    task->remove();
    runQueued();
    EXPECT_EQ(focus->currentTask(), nullptr);
    env.clock().advance(3000);
    // With no current task, a tick past the 3000 s focus end changes nothing.
    focus->secondElapsed();
    EXPECT_EQ(focus->state(), CLRFocusStateFocusing);
}

} // namespace
