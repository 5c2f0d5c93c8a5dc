/*
 * Derives a task's current phase length and time left from its stored fields, for every display to
 * read.
 */
#include "focus/CLRFocusTimeLeft.h"

#include "model/CLRFocusSeconds.h"
#include "model/CLRTask.h"

int currentPhaseLength(const CLRTask &task)
{
    return focusSeconds(task.focusIsActive() ? task.focusTime() : task.relaxTime());
}

double focusSecondsLeft(const CLRTask &task, const QDateTime &now)
{
    const QDateTime started = task.focusStartingDate();
    const bool focus = task.focusIsActive();
    // A running phase counts from its start date to now; a stopped one uses the seconds stored for
    // the current phase.
    const double elapsed = started.isValid()
                               ? double(started.msecsTo(now)) / 1000.0
                               : focusSeconds(focus ? task.focusElapsed() : task.relaxElapsed());
    return currentPhaseLength(task) - elapsed;
}
