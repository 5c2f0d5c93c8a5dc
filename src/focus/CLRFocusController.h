#pragma once

#include "focus/CLRFocusAlertPresenting.h"
#include "focus/CLRFocusState.h"
#include "model/CLRFocusStopping.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class CLRCoreDataController;
class CLRNotificationsController;
class CLRSoundController;
class CLRTask;

// The focus/relax timer of the Do top task. Lengths, elapsed times and the start
// of the running phase live on the task, so a running timer survives a restart
// and travels with the task through sync; only the state lives here. Every
// change saves and has the focus notifications scheduled again.
class CLRFocusController final : public QObject, public CLRFocusStopping
{
    Q_OBJECT
    Q_PROPERTY(CLRFocusState state READ state NOTIFY stateChanged)
public:
    static constexpr int defaultFocusTime = 50 * 60;
    static constexpr int defaultRelaxTime = 10 * 60;

    // hub may be null: then no focus notifications are asked for.
    CLRFocusController(CLRCoreDataController &store, CLRSoundController &sounds,
                       CLRNotificationsController *hub, QObject *parent = nullptr);

    // The alert raised at the end of a phase; until one is installed the request is logged.
    void setAlertPresenter(CLRFocusAlertPresenting *presenter) { m_alert = presenter; }

    // The task being timed, normally the Do top task; null when it is gone.
    CLRTask *currentTask() const;
    CLRFocusState state() const { return m_state; }
    bool taskIsRunning() const;
    // Whether the one-second tick is scheduled.
    bool timerIsActive() const { return m_timer.isActive(); }

    // When the Do dashboard opens: the Do top task becomes the current task.
    void consolidateTopTask();
    // After a launch or a merge: continues, closes or clears a timer that ran unwatched.
    void resumeCurrentTaskIfNeeded();

    void startPauseToggle();
    void start();
    // changingDate: the running phase restarts from its stored elapsed time;
    // without it the stored start date stands.
    void startChangingDate(bool changingDate);
    void pause();
    // A silent pause stops the tick only; otherwise the elapsed time is recorded.
    void pause(bool silent);
    // The tick: ends the phase when its time is up.
    void secondElapsed();
    void switchEvent();
    void startFocus();
    void startRelax();
    // Gives the phase that has just ended exactly that many minutes more.
    void snooze(int minutes);
    // From a dial: remaining is the fraction of the phase left; snaps to whole minutes.
    void setFocusElapsed(float remaining);
    void setRelaxElapsed(float remaining);

    // The elapsed fraction of the current phase, unclamped; a phase of no length is complete.
    float normalizedProgress() const;
    QString currentTaskShortName() const;

    void stopIfTop(CLRTask *task) override;

signals:
    void stateChanged(CLRFocusState state);
    // Another task is being timed (or none).
    void currentTaskChanged();

private:
    // The steps of the operations; each public operation saves and asks for
    // the notifications once, at its end.
    void begin(bool changingDate);
    void halt(bool silent);
    void finish();
    void setCurrentTask(CLRTask *task);
    // Brings a timer that ran unwatched up to now; false when all its time is over.
    bool catchUp(CLRTask &task);
    void setElapsedFromDial(bool focus, float remaining);
    void setState(CLRFocusState state);
    void raiseAlert(CLRFocusState state);
    CLRFocusAlertHandler alertHandler(bool restarts);
    // The Do top task, or any task when Do is empty.
    CLRTask *topTask() const;
    // Seconds from the dial position, in whole minutes of the phase.
    static int dialElapsed(int phaseLength, float remaining);

    CLRCoreDataController &m_store;
    CLRSoundController &m_sounds;
    CLRNotificationsController *m_hub;
    CLRFocusAlertPresenting *m_alert = nullptr;
    // By identity, so that a deleted task is never read.
    std::optional<qint64> m_currentTaskId;
    CLRFocusState m_state = CLRFocusStateIdle;
    QTimer m_timer;
};
