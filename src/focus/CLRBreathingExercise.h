#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

enum class CLRBreathingState : unsigned {
    Countdown = 0,
    BreathingIn = 1,
    BreathingOut = 2,
};

// What the dot does during a phase: it moves from one scale to another and
// fades to an opacity, over the phase's length.
struct CLRBreathingPhase
{
    CLRBreathingState state;
    int seconds;
    double fromScale;
    double toScale;
    double opacity;
};

// The guided breathing exercise apart from its widgets: a 3-second countdown,
// then breaths of 8 seconds in and 12 seconds out until the chosen length has
// passed. A tick every quarter second moves it on.
class CLRBreathingExercise
{
    Q_DECLARE_TR_FUNCTIONS(CLRBreathingExercise)

public:
    static constexpr int countdownSeconds = 3;

    // What one tick shows, and the breath it begins.
    struct Step
    {
        QString title;
        QString subtitle;
        // The phase that begins at this tick, and how long its animation has
        // until the next one is due.
        std::optional<CLRBreathingPhase> began;
        qint64 msecsToNextChange = 0;
        // The exercise is over: the window closes.
        bool finished = false;
    };

    // The dot's animation while each state lasts.
    static CLRBreathingPhase phase(CLRBreathingState state);
    // A breath in follows a breath out or the countdown; a breath out follows a breath in.
    static CLRBreathingState stateAfter(CLRBreathingState state);

    // Starts the countdown; duration counts from its end, in seconds.
    void start(const QDateTime &now, double duration);
    // What the panel shows right when the countdown starts.
    Step firstStep() const;
    Step tick(const QDateTime &now);

    CLRBreathingState state() const { return m_state; }
    double duration() const { return m_duration; }
    // When the breathing proper begins: the end of the countdown.
    QDateTime startingDate() const { return m_startingDate; }
    QDateTime nextBreatheStateChange() const { return m_nextChange; }

private:
    void setupNextBreatheStateChange(const QDateTime &now, Step &step);

    CLRBreathingState m_state = CLRBreathingState::Countdown;
    double m_duration = 0;
    QDateTime m_startingDate;
    QDateTime m_nextChange;
};
