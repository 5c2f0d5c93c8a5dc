#pragma once

#include "model/CLRSyncChangeTracking.h"
#include "model/CLRSyncControl.h"
#include "sync/SyncMachineLines.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFileSystemWatcher;
class QProcess;
class CLRCoreDataController;
class CLROptionsController;

// Keeps the store in step with the user's other devices: decides when sync is
// on, runs sync steps (each one `nivra sync --machine` on the same store, so
// the network and the merge never block the window and a crash of either
// leaves the other whole), retries failed steps, and after a step that
// brought changes brings the lists up to date.
class CLREnsemblesController : public QObject, public CLRSyncControl, public CLRSyncChangeTracking
{
    Q_OBJECT
public:
    enum class State { Off, Attaching, Idle, Merging, Detaching };

    CLREnsemblesController(CLRCoreDataController &store, CLROptionsController &options, QObject *parent = nullptr);
    ~CLREnsemblesController() override;

    // The `nivra` executable that runs the steps; the running one by default.
    void setProgram(const QString &program) { m_program = program; }

    void setup() override;
    void optIn() override;
    void optOut() override;
    void initialize();
    void listenAndSync();
    void stopListening();
    // One sync step; `done` runs when it ends (not when a step is already running).
    void syncWithCompletion(const std::function<void()> &done = {});
    // Turns sync off and removes Nivra's items from the server or folder.
    void deleteCloudContainer();
    // The server or folder changed in the preferences: listen to the new one.
    void backEndChanged();
    // Reaches the server or folder without syncing; `answer` gets whether it
    // worked and what to tell the user.
    void testConnection(const std::function<void(bool reached, const QString &message)> &answer);
    // A task list on the sync server, for the reminders import to take from.
    struct TaskList
    {
        QString url;
        QString name;
        bool isSync = false; // the list the store syncs with: never a reminders source
    };
    // The sync server's task lists; or none and what to tell the user.
    void findTaskLists(
        const std::function<void(const std::vector<TaskList> &lists, const QString &error)> &answer);
    // Takes the open items of a task list on the sync server into Do; `done`
    // gets the tasks made, or -1 when it failed (logged).
    void takeReminders(const QString &list, const std::function<void(int imported)> &done);
    // The password the user typed after the server refused the kept one; used
    // for this run's steps and kept in the keyring by the first that works.
    void setPassword(const QString &password);

    bool wereChanges() const override { return m_wereChanges; }
    void setWereChanges(bool changes) override { m_wereChanges = changes; }
    State state() const { return m_state; }
    QDateTime lastProgressDate() const { return m_lastProgressDate; }
    int syncStarts() const { return m_syncStarts; }
    // One line for the preferences: off, syncing, the last sync or the last error.
    QString stateText() const;
    // At quit: while sync is on and a step made progress in the last five
    // seconds (or none has reported yet), runs a step and waits for it, never
    // longer than `timeoutMs`.
    void mergeBeforeQuit(int timeoutMs);

signals:
    void stateChanged();
    void progressed(double fraction);
    // A step brought changes into the store; the lists reload and the focus timer
    // takes up its task again.
    void mergedChangesSaved();
    // Changes arrived, and the last sync sound is long enough ago to play it again.
    void syncSoundDue();
    // Shown once per installation, the first time sync is turned on.
    void firstSyncNoticeNeeded();
    // The server refused the password: ask the user once (no retry until then).
    void passwordNeeded(const QString &message);

private:
    QStringList stepArguments(const QStringList &mode) const;
    // Runs `nivra sync --machine` with `mode` beside the steps; `answer` gets
    // its output lines, or none and the error it ended with.
    void runOnAccount(const QStringList &mode,
                      const std::function<void(const QStringList &lines, const QString &error)> &answer);
    bool hasBackEnd() const;
    void watchFolder();
    void startStep(const QStringList &mode);
    void readStepOutput();
    void stepFinished();
    void applyMergedSave();
    void retryLater(int milliseconds);
    void setState(State state);

    CLRCoreDataController &m_store;
    CLROptionsController &m_options;
    QString m_program;
    State m_state = State::Off;
    bool m_on = false;
    bool m_listening = false;
    bool m_wereChanges = false;
    bool m_waitingForPassword = false;
    int m_syncStarts = 0;
    int m_retryMs = 0;
    QString m_password;
    QString m_lastError;
    QDateTime m_lastProgressDate;
    QDateTime m_lastSoundDate;
    QPointer<QProcess> m_step;
    QByteArray m_stepOutput;
    std::optional<SyncMachineLines::Line> m_stepError; // the step's "error" line
    bool m_stepChangedStore = false;
    std::vector<std::function<void()>> m_completions;
    QTimer m_debounce;
    QTimer m_poll;
    QTimer m_retry;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
};
