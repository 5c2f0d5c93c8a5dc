#include "focus/CLRBreathingExercise.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {
// "Starting in: 3s". The whole part plus one, so the count never shows 0s;
// capped so the first moment shows the full count rather than one more.
QString countText(const QString &label, double seconds, double total)
{
    const qint64 shown = std::min(static_cast<qint64>(seconds) + 1, static_cast<qint64>(std::ceil(total)));
    return QStringLiteral("%1: %2s").arg(label).arg(shown);
}

// The dot shrinks during the countdown, so it asks for a breath out.
QString titleFor(CLRBreathingState state)
{
    return state == CLRBreathingState::BreathingIn ? CLRBreathingExercise::tr("Breathe in...")
                                                   : CLRBreathingExercise::tr("Breathe out...");
}

double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return from.msecsTo(to) / 1000.0;
}
} // namespace

CLRBreathingPhase CLRBreathingExercise::phase(CLRBreathingState state)
{
    switch (state) {
    case CLRBreathingState::BreathingIn:
        return {state, 8, 0.2, 1.0, 0.4};
    case CLRBreathingState::BreathingOut:
        return {state, 12, 1.0, 0.2, 1.0};
    case CLRBreathingState::Countdown:
        break;
    }
    return {CLRBreathingState::Countdown, countdownSeconds, 1.0, 0.2, 1.0};
}

CLRBreathingState CLRBreathingExercise::stateAfter(CLRBreathingState state)
{
    return state == CLRBreathingState::BreathingIn ? CLRBreathingState::BreathingOut
                                                   : CLRBreathingState::BreathingIn;
}

void CLRBreathingExercise::start(const QDateTime &now, double duration)
{
    m_state = CLRBreathingState::Countdown;
    m_duration = duration;
    m_startingDate = now.addSecs(countdownSeconds);
    m_nextChange = QDateTime();
}

CLRBreathingExercise::Step CLRBreathingExercise::firstStep() const
{
    Step step;
    step.title = titleFor(CLRBreathingState::Countdown);
    step.subtitle = countText(tr("Starting in"), countdownSeconds, countdownSeconds);
    step.began = phase(CLRBreathingState::Countdown);
    step.msecsToNextChange = countdownSeconds * 1000;
    return step;
}

CLRBreathingExercise::Step CLRBreathingExercise::tick(const QDateTime &now)
{
    Step step;
    if (m_state == CLRBreathingState::Countdown) {
        const double toStart = secondsBetween(now, m_startingDate);
        if (toStart >= 0) {
            step.title = titleFor(m_state);
            step.subtitle = countText(tr("Starting in"), toStart, countdownSeconds);
            return step;
        }
        setupNextBreatheStateChange(now, step);
    }
    const double left = secondsBetween(now, m_startingDate.addMSecs(static_cast<qint64>(m_duration * 1000)));
    step.subtitle = countText(tr("Time left"), left, m_duration);
    if (left < 0) {
        step.finished = true;
        return step;
    }
    if (now >= m_nextChange)
        setupNextBreatheStateChange(now, step);
    step.title = titleFor(m_state);
    return step;
}

void CLRBreathingExercise::setupNextBreatheStateChange(const QDateTime &now, Step &step)
{
    m_state = stateAfter(m_state);
    const CLRBreathingPhase next = phase(m_state);
    // Each breath is timed from where the last one was due, so late ticks do
    // not stretch the rhythm; after a long stall (a suspend) it starts afresh.
    const QDateTime due = m_nextChange.isValid() ? m_nextChange : m_startingDate;
    m_nextChange = due.addSecs(next.seconds);
    if (m_nextChange <= now)
        m_nextChange = now.addSecs(next.seconds);
    step.began = next;
    step.msecsToNextChange = now.msecsTo(m_nextChange);
}
