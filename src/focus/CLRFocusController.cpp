/*
 * Runs the focus/relax timer of the current task: a one-second QTimer calls secondElapsed, which
 * compares the stored phase start with the phase length and calls switchEvent once the time is up.
 * Public operations pair begin or halt with finish, which saves the store and asks the hub to
 * reschedule the focus notifications. setState emits stateChanged and raises the end-of-phase
 * alert through the presenter, whose answer comes back through alertHandler to snooze, startFocus
 * or startRelax. The task is held by its object ID and looked up in the context on every call.
 */
#include "focus/CLRFocusController.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "focus/CLRFocusTimeLeft.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRFocusSeconds.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "notifications/CLRNotificationsController.h"
#include "sound/CLRSoundController.h"

#include <QPointer>

#include <cmath>

namespace {
constexpr int tickMilliseconds = 1000;
constexpr int secondsPerMinute = 60;
// Titles longer than this many characters are cut to it and given "..." in currentTaskShortName.
constexpr qsizetype shortNameLength = 12;

double secondsSince(const QDateTime &date)
{
    // Fractional seconds, negative when the date is still ahead of the clock.
    return double(date.msecsTo(Clock::now())) / 1000.0;
}
} // namespace

CLRFocusController::CLRFocusController(CLRCoreDataController &store, CLRSoundController &sounds,
                                       CLRNotificationsController *hub, QObject *parent)
    : QObject(parent), m_store(store), m_sounds(sounds), m_hub(hub)
{
    m_timer.setInterval(tickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &CLRFocusController::secondElapsed);
}

CLRTask *CLRFocusController::currentTask() const
{
    // An identity-map lookup, no query: the tick reads the task every second.
    const CLRManagedObjectContext *context = m_store.managedObjectContext();
    return context && m_currentTaskId ? context->registeredTask(*m_currentTaskId) : nullptr;
}

bool CLRFocusController::taskIsRunning() const
{
    const CLRTask *task = currentTask();
    // Running means the task holds a valid phase start date; halt clears it.
    return task && task->focusStartingDate().isValid();
}

CLRTask *CLRFocusController::topTask() const
{
    CLRManagedObjectContext *context = m_store.managedObjectContext();
    if (!context)
        return nullptr;
    CLRTask *top = CLRTask::doTopTask(context);
    return top ? top : CLRTask::anyTask(context);
}

void CLRFocusController::setCurrentTask(CLRTask *task)
{
    const std::optional<qint64> id = task ? std::optional<qint64>(task->objectID()) : std::nullopt;
    if (id == m_currentTaskId)
        return;
    m_currentTaskId = id;
    emit currentTaskChanged();
}

void CLRFocusController::consolidateTopTask()
{
    CLRTask *candidate = topTask();
    // Checked before setCurrentTask, so taskIsRunning still reads the old task: a timer running on
    // a task that is no longer on top is paused, with its elapsed time stored.
    if (candidate != currentTask() && taskIsRunning())
        halt(false);
    // A task with a zero focus or relax length gets the 50 and 10 minute defaults, and its stored
    // focus elapsed is cleared.
    if (candidate &&
        (focusSeconds(candidate->focusTime()) == 0 || focusSeconds(candidate->relaxTime()) == 0)) {
        candidate->setFocusTime(defaultFocusTime);
        candidate->setRelaxTime(defaultRelaxTime);
        candidate->setFocusElapsed(std::nullopt);
    }
    setCurrentTask(candidate);
    finish();
}

void CLRFocusController::resumeCurrentTaskIfNeeded()
{
    CLRTask *task = topTask();
    setCurrentTask(task);
    if (task && task->focusStartingDate().isValid()) {
        // begin(false) keeps the stored start date, so the time that passed while the app was
        // closed still counts; a timer whose time is all over has its focus elapsed reset and is
        // stopped.
        if (catchUp(*task)) {
            begin(false);
            finish();
            return;
        }
        task->setElapsedFocus(0);
    }
    if (task)
        task->stopFocus();
    m_timer.stop();
    finish();
}

bool CLRFocusController::catchUp(CLRTask &task)
{
    const QDateTime started = task.focusStartingDate();
    const QDateTime now = Clock::now();
    const int focusTime = focusSeconds(task.focusTime());
    const int relaxTime = focusSeconds(task.relaxTime());
    // While the break is the current phase it goes on only if its end is still ahead.
    if (!task.focusIsActive())
        return started.addSecs(relaxTime) > now;
    if (started.addSecs(focusTime) > now)
        return true;
    // Example: focus 50 min, relax 10 min, started 55 min ago; the focus ended 5 min ago, so the
    // break start moves to that moment, 300 s of relax are stored and the state becomes FocusDone,
    // which raises the break alert.
    if (started.addSecs(focusTime + relaxTime) <= now)
        return false;
    // The focus phase ended unwatched and the break is still on: it began when the focus ended.
    const QDateTime breakStart = started.addSecs(focusTime);
    task.setFocusStartingDate(breakStart);
    task.setElapsedRelax(secondsSince(breakStart));
    setState(CLRFocusStateFocusDone);
    return true;
}

void CLRFocusController::startPauseToggle()
{
    if (taskIsRunning())
        pause();
    else
        start();
}

void CLRFocusController::start()
{
    startChangingDate(true);
}

void CLRFocusController::startChangingDate(bool changingDate)
{
    begin(changingDate);
    finish();
}

void CLRFocusController::begin(bool changingDate)
{
    CLRTask *task = currentTask();
    const bool hasRelax = task && focusSeconds(task->relaxTime()) != 0;
    if (changingDate && task) {
        // A silent halt only stops the tick and clears the start date, so the stored elapsed time
        // is the one restarted from.
        if (taskIsRunning())
            halt(true);
        // Example: 600 s of focus elapsed gives a start date 600 s before now, so ten minutes
        // already count.
        const bool focus = task->focusIsActive() || !hasRelax;
        task->setFocusStartingDate(
            Clock::now().addSecs(-focusSeconds(focus ? task->focusElapsed() : task->relaxElapsed())));
    }
    // Any other case, including no task at all, is treated as focusing.
    if (task && !task->focusIsActive() && hasRelax) {
        setState(CLRFocusStateRelaxing);
        m_sounds.playFocusEnd();
    } else {
        setState(CLRFocusStateFocusing);
        m_sounds.playFocusStart();
    }
    // The tick starts even with no task; secondElapsed then returns at once.
    m_timer.start();
}

void CLRFocusController::pause()
{
    pause(false);
}

void CLRFocusController::pause(bool silent)
{
    halt(silent);
    finish();
}

void CLRFocusController::halt(bool silent)
{
    m_timer.stop();
    CLRTask *task = currentTask();
    // Read before it is cleared, so the elapsed time can still be measured from it.
    const QDateTime started = task ? task->focusStartingDate() : QDateTime();
    if (task)
        task->setFocusStartingDate(QDateTime());
    // A silent halt skips the sound, the elapsed time and the Paused state.
    if (silent)
        return;
    m_sounds.playFocusPause();
    // A timer that was not running leaves the stored time as it was.
    if (started.isValid()) {
        const double elapsed = secondsSince(started);
        task->focusIsActive() ? task->setElapsedFocus(elapsed) : task->setElapsedRelax(elapsed);
    }
    setState(CLRFocusStatePaused);
}

void CLRFocusController::finish()
{
    m_store.saveContext();
    if (m_hub)
        m_hub->rescheduleFocus();
}

void CLRFocusController::secondElapsed()
{
    // A tick that arrives after a pause stops the timer.
    if (m_state == CLRFocusStatePaused) {
        m_timer.stop();
        return;
    }
    const CLRTask *task = currentTask();
    // A task with no relax time stored is never moved on by the tick.
    if (!task || !task->relaxTime())
        return;
    const int length = focusSeconds(task->focusIsActive() ? task->focusTime() : task->relaxTime());
    const QDateTime started = task->focusStartingDate();
    // Without a start date the whole length remains, so a stopped phase never switches.
    const double remaining = started.isValid() ? length - secondsSince(started) : length;
    if (remaining <= 0)
        switchEvent();
}

void CLRFocusController::switchEvent()
{
    CLRTask *task = currentTask();
    if (!task)
        return;
    const bool hasRelax = focusSeconds(task->relaxTime()) != 0;
    // The phase that ended decides: a focus with a break starts the break at once; a focus without
    // one resets to 0 and stops; a break stops and makes the focus current again.
    if (task->focusIsActive() && hasRelax) {
        // The tick runs on, now timing the break.
        task->setFocusStartingDate(Clock::now());
        task->setElapsedRelax(0);
        setState(CLRFocusStateFocusDone);
    } else if (task->focusIsActive()) {
        task->setElapsedFocus(0);
        halt(true);
        setState(CLRFocusStateFocusDoneNoRelax);
    } else {
        halt(true);
        m_sounds.playFocusStart();
        task->setElapsedFocus(0);
        setState(CLRFocusStateRelaxDone);
    }
    finish();
}

void CLRFocusController::startFocus()
{
    if (CLRTask *task = currentTask())
        task->setElapsedFocus(0);
    start();
}

void CLRFocusController::startRelax()
{
    if (CLRTask *task = currentTask())
        task->setElapsedRelax(0);
    start();
}

void CLRFocusController::snooze(int minutes)
{
    if (CLRTask *task = currentTask()) {
        const int relaxTime = focusSeconds(task->relaxTime());
        // Example: a 600 s break snoozed 5 minutes stores 300 s elapsed, and start() restarts from
        // it, leaving 300 s.
        const int more = secondsPerMinute * minutes;
        // The focus phase is current again after a break has ended, so the break gets the time.
        if (task->focusIsActive() && relaxTime != 0)
            task->setElapsedRelax(relaxTime - more);
        else
            task->setElapsedFocus(focusSeconds(task->focusTime()) - more);
    }
    start();
}

void CLRFocusController::setFocusElapsed(float remaining)
{
    setElapsedFromDial(true, remaining);
}

void CLRFocusController::setRelaxElapsed(float remaining)
{
    setElapsedFromDial(false, remaining);
}

void CLRFocusController::setElapsedFromDial(bool focus, float remaining)
{
    CLRTask *task = currentTask();
    if (!task)
        return;
    const int relaxTime = focusSeconds(task->relaxTime());
    // A relax dial on a task without a break resets the focus elapsed instead.
    if (!focus && relaxTime == 0) {
        task->setElapsedFocus(0);
    } else {
        const int length = focus ? focusSeconds(task->focusTime()) : relaxTime;
        const int elapsed = dialElapsed(length, remaining);
        focus ? task->setElapsedFocus(elapsed) : task->setElapsedRelax(elapsed);
        // A running phase has its start moved, so the next tick sees the new elapsed time.
        if (taskIsRunning())
            task->setFocusStartingDate(Clock::now().addSecs(-elapsed));
    }
    m_store.saveContext();
}

int CLRFocusController::dialElapsed(int phaseLength, float remaining)
{
    // A full dial means the phase has just begun.
    if (remaining == 1.0f)
        return 0;
    // Rounded up to the next whole minute, so a full dial ends the phase at the next tick.
    const int minutes = phaseLength / secondsPerMinute;
    // Example: 3000 s (50 minutes) at 0.5 remaining gives trunc(25) + 1 = 26 minutes, 1560 s; at 0
    // it gives 51 minutes, past the phase's end.
    return (int(std::trunc((1.0 - double(remaining)) * minutes)) + 1) * secondsPerMinute;
}

float CLRFocusController::normalizedProgress() const
{
    const CLRTask *task = currentTask();
    if (!task)
        return 0;
    const int length = currentPhaseLength(*task);
    if (length <= 0)
        return 1;
    // Example: length 3000 s with 750 s left gives 0.75; a negative time left gives more than 1.
    return float((length - focusSecondsLeft(*task, Clock::now())) / length);
}

QString CLRFocusController::currentTaskShortName() const
{
    const CLRTask *task = currentTask();
    if (!task)
        return QString();
    const QString title = task->title();
    // A 20-character title gives its first 12 characters followed by three dots.
    return title.size() <= shortNameLength ? title : QStringLiteral("%1...").arg(title.left(shortNameLength));
}

void CLRFocusController::stopIfTop(CLRTask *task)
{
    if (!task)
        return;
    // The task being timed stops even when it has already left the top of Do.
    if (task != currentTask()) {
        task->stopIfTop();
        return;
    }
    task->stopFocus();
    m_timer.stop();
}

void CLRFocusController::setState(CLRFocusState state)
{
    // An unchanged state emits nothing and raises no second alert.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
    raiseAlert(state);
}

void CLRFocusController::raiseAlert(CLRFocusState state)
{
    // FocusDone asks for a break alert that counts down the relax time; RelaxDone asks for the
    // focus-again alert; FocusDoneNoRelax asks for a break alert of no length with no restart; any
    // other state raises none.
    CLRFocusAlertType type = CLRFocusAlertTypeBreak;
    double time = 0;
    bool restarts = true;
    switch (state) {
    case CLRFocusStateFocusDone:
        // The break alert counts down the whole break.
        if (const CLRTask *task = currentTask())
            time = task->relaxTime().value_or(0);
        break;
    case CLRFocusStateRelaxDone:
        type = CLRFocusAlertTypeFocusAgain;
        break;
    case CLRFocusStateFocusDoneNoRelax:
        restarts = false;
        break;
    default:
        return;
    }
    if (m_alert)
        m_alert->showFocusRelax(alertHandler(restarts), type, time);
    else
        nivraLog(
            QStringLiteral("Focus alert %1 for %2 seconds: no alert window").arg(unsigned(type)).arg(time));
}

CLRFocusAlertHandler CLRFocusController::alertHandler(bool restarts)
{
    // The alert may answer long after, or never.
    QPointer<CLRFocusController> self(this);
    return [self, restarts](CLRFocusAlertResult result, int minutes) {
        if (!self)
            return;
        switch (result) {
        case CLRFocusAlertResultSnooze:
            self->snooze(minutes);
            break;
        case CLRFocusAlertResultFocusNow:
            // Without restarts, Focus now and Restart relax are ignored; a snooze still restarts
            // the timer.
            if (restarts)
                self->startFocus();
            break;
        case CLRFocusAlertResultRestartRelax:
            if (restarts)
                self->startRelax();
            break;
        default:
            // Dismissed: the timer stays as it is.
            break;
        }
    };
}
