/*
 * Drives the breathing exercise with ticks a quarter second apart from one start moment. It
 * records every step, each phase that began and the tick that finished it. The tests then check
 * breath timings, subtitles, titles and what happens after a long gap between ticks.
 */
#include "support/TestEnvironment.h"

#include "focus/CLRBreathingExercise.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

// A phase that began, at a moment counted from the start of the countdown.
struct Began
{
    qint64 atMsecs;
    CLRBreathingState state;
    // Taken from the step's msecsToNextChange.
    qint64 animationMsecs;
    double toScale;
    double opacity;

    // Defaulted equality lets EXPECT_EQ compare whole vectors of phases.
    bool operator==(const Began &) const = default;
};

void PrintTo(const Began &b, std::ostream *os)
{
    *os << b.atMsecs << "ms state " << unsigned(b.state) << " for " << b.animationMsecs << "ms to scale "
        << b.toScale << " opacity " << b.opacity;
}

// Runs an exercise tick by tick, a quarter second apart, as the panel does.
class CLRBreathingExerciseTest : public ::testing::Test
{
protected:
    // Ticks start at 250 ms, not 0, and stop at untilMsecs or right after the tick that reports
    // finished, since finishedAt is then no longer -1.
    void run(double duration, qint64 untilMsecs)
    {
        const QDateTime shown = Clock::now();
        exercise.start(shown, duration);
        for (qint64 at = 250; at <= untilMsecs && finishedAt < 0; at += 250) {
            const CLRBreathingExercise::Step step = exercise.tick(shown.addMSecs(at));
            steps.push_back({at, step});
            if (step.began)
                began.push_back({at, step.began->state, step.msecsToNextChange, step.began->toScale,
                                 step.began->opacity});
            if (step.finished)
                finishedAt = at;
        }
    }
    // Consecutive equal subtitles collapse into one, so each countdown value appears once however
    // many ticks showed it.
    QStringList subtitles() const
    {
        QStringList texts;
        for (const auto &[at, step] : steps)
            if (texts.isEmpty() || texts.last() != step.subtitle)
                texts << step.subtitle;
        return texts;
    }

    TestEnvironment env;
    CLRBreathingExercise exercise;
    std::vector<std::pair<qint64, CLRBreathingExercise::Step>> steps;
    std::vector<Began> began;
    qint64 finishedAt = -1;
};

constexpr auto in = CLRBreathingState::BreathingIn;
constexpr auto out = CLRBreathingState::BreathingOut;

TEST_F(CLRBreathingExerciseTest, BreathsOfEightSecondsInAndTwelveOutUntilTheTimeIsUp)
{
    run(30, 60000);
    // The countdown ends at 3 s; the first tick after it begins the first breath.
    const std::vector<Began> expected = {
        {3250, in, 7750, 1.0, 0.4},
        {11000, out, 12000, 0.2, 1.0},
        {23000, in, 8000, 1.0, 0.4},
        {31000, out, 12000, 0.2, 1.0},
    };
    // The rhythm counts from the end of the countdown, not from the tick: the first breath in ends
    // at 3000 + 8000 = 11000 ms, so it lasts 11000 - 3250 = 7750 ms; the exercise ends at 3000 +
    // 30000 = 33000 ms and is seen at the next tick, 33250.
    EXPECT_EQ(began, expected);
    EXPECT_EQ(finishedAt, 33250) << "closes at the first tick after 30 s of breathing";
}

TEST_F(CLRBreathingExerciseTest, CountsDownThenCountsTheTimeLeftNeverShowingZero)
{
    // firstStep is read before start, from an exercise that has never run.
    const CLRBreathingExercise::Step first = exercise.firstStep();
    EXPECT_EQ(first.subtitle, "Starting in: 3s");
    EXPECT_EQ(first.title, "Breathe out...");
    ASSERT_TRUE(first.began);
    EXPECT_EQ(first.began->toScale, 0.2) << "the dot shrinks during the countdown";
    EXPECT_EQ(first.msecsToNextChange, 3000);

    run(5, 60000);
    EXPECT_EQ(subtitles(),
              (QStringList{"Starting in: 3s", "Starting in: 2s", "Starting in: 1s", "Time left: 5s",
                           "Time left: 4s", "Time left: 3s", "Time left: 2s", "Time left: 1s"}));
}

TEST_F(CLRBreathingExerciseTest, TheTitleSaysWhatToDo)
{
    run(30, 24000);
    // Only ticks at multiples of 250 ms were recorded; any other moment yields an empty title.
    const auto titleAt = [this](qint64 at) {
        for (const auto &[when, step] : steps)
            if (when == at)
                return step.title;
        return QString();
    };
    EXPECT_EQ(titleAt(2000), "Breathe out...");
    EXPECT_EQ(titleAt(3250), "Breathe in...");
    EXPECT_EQ(titleAt(10750), "Breathe in...");
    EXPECT_EQ(titleAt(11000), "Breathe out...");
    EXPECT_EQ(titleAt(23000), "Breathe in...");
}

TEST_F(CLRBreathingExerciseTest, AfterAStallOneBreathBeginsAndTheRhythmStartsAfresh)
{
    const QDateTime shown = Clock::now();
    exercise.start(shown, 600);
    ASSERT_TRUE(exercise.tick(shown.addMSecs(3250)).began);
    // The machine slept through two breaths.
    const CLRBreathingExercise::Step woken = exercise.tick(shown.addMSecs(40000));
    ASSERT_TRUE(woken.began);
    EXPECT_EQ(woken.began->state, out);
    EXPECT_EQ(woken.msecsToNextChange, 12000);
    // One tick later nothing begins, so the gap produced a single phase, not the missed ones.
    EXPECT_FALSE(exercise.tick(shown.addMSecs(40250)).began);
}

} // namespace
