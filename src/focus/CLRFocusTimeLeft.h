#pragma once

#include <QDateTime>

class CLRTask;

// The length of the task's current phase, in whole seconds.
int currentPhaseLength(const CLRTask &task);
// Seconds left of the task's current phase at `now`, negative past its end: from
// the running phase's start, or from the time stored while it is stopped. Every
// display of the time left reads it here, so that they never disagree.
double focusSecondsLeft(const CLRTask &task, const QDateTime &now);
