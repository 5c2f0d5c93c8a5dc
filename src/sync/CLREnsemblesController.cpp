/*
 * Runs sync for the app by starting each step as a child process of the same executable in machine
 * mode and reacting to what it prints. Local saves and folder changes restart a debounce timer,
 * and a poll timer asks a server every minute; all of them call syncWithCompletion. That call
 * starts a step only while sync is on, no password is awaited, nothing is detaching and no step
 * runs. readStepOutput turns the child's stdout into progress, done and error lines. stepFinished
 * then uses the error kind to ask for a password, attach again or back off, and after a successful
 * step that changed the store it merges those changes into the open store.
 */
#include "sync/CLREnsemblesController.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "settings/CLROptionsController.h"
#include "sync/CLRSyncEngine.h"
#include "sync/SyncMachineLines.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QProcess>

#include <algorithm>

namespace {

constexpr int debounceMs = 2000;      // a burst of saves is one step
constexpr int pollMs = 60 * 1000;     // a server has no push: ask every minute
constexpr int retryMs = 5000;         // the first retry after a failed step
constexpr int longestRetryMs = 300 * 1000;
constexpr int detachRetryMs = 3000;   // steps asked for while detaching
constexpr int fatalRetryMs = 5000;    // attach again after the collection was lost
constexpr int soundIntervalSecs = 60; // at most one sync sound a minute
constexpr int quitProgressSecs = 5;   // recent progress: worth waiting for at quit

// Options key that records whether the first-sync notice was shown, so optIn emits it only once
// per installation.
const QString firstSyncKey = QStringLiteral("FirstSync");

} // namespace

// m_program defaults to the running executable, so steps run this same binary unless setProgram
// replaces it before the first step.
CLREnsemblesController::CLREnsemblesController(CLRCoreDataController &store, CLROptionsController &options,
                                               QObject *parent)
    : QObject(parent), m_store(store), m_options(options), m_program(QCoreApplication::applicationFilePath())
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] { syncWithCompletion(); });
    // The poll timer repeats; listenAndSync starts it only for a server back end, and a folder is
    // watched instead.
    m_poll.setInterval(pollMs);
    connect(&m_poll, &QTimer::timeout, this, [this] { syncWithCompletion(); });
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_on)
            syncWithCompletion();
    });
}

// The step is disconnected from this object before the kill, so its finished signal cannot reach
// stepFinished while the controller is being destroyed; the wait is bounded to one second.
CLREnsemblesController::~CLREnsemblesController()
{
    if (m_step) {
        m_step->disconnect(this);
        m_step->kill();
        m_step->waitForFinished(1000);
    }
}

// At launch sync starts only when the option is on; otherwise the controller stays Off until
// optIn.
void CLREnsemblesController::setup()
{
    nivraLog(QStringLiteral("Ensembles Setup"));
    if (m_options.iCloudEnabled()) {
        initialize();
        listenAndSync();
    }
}

// State is Idle when the store has synced before and Attaching when it never has, so the status
// line can say it is the first sync.
void CLREnsemblesController::initialize()
{
    nivraLog(QStringLiteral("Ensembles Init"));
    m_on = true;
    m_retryMs = 0;
    m_waitingForPassword = false;
    setState(CLRSyncEngine::lastSync(m_store).isValid() ? State::Idle : State::Attaching);
}

// Turning sync on starts a step at once; the notice depends on a persisted flag, so it is emitted
// only the first time.
void CLREnsemblesController::optIn()
{
    nivraLog(QStringLiteral("Outin"));
    initialize();
    listenAndSync();
    if (!m_options.userDefault(firstSyncKey).toBool()) {
        m_options.setUserDefault(firstSyncKey, true);
        emit firstSyncNoticeNeeded();
    }
}

// Order matters: listening stops and m_on goes false before the step is killed, so nothing starts
// a new one. The step is disconnected before the kill, so stepFinished does not run for it or
// schedule a retry.
void CLREnsemblesController::optOut()
{
    nivraLog(QStringLiteral("Outout"));
    stopListening();
    m_on = false;
    m_retry.stop();
    if (m_step) {
        setState(State::Detaching);
        m_step->disconnect(this);
        m_step->kill(); // a step killed at any moment leaves store and server consistent
        m_step->waitForFinished(2000);
        m_step->deleteLater();
    }
    // Forgotten, not undone: the server keeps its items for the other devices.
    if (!CLRSyncEngine::forget(m_store))
        nivraLog(QStringLiteral("Could not forget the sync state of the store"));
    // With the typed password gone, later steps start without --password-stdin.
    m_password.clear();
    m_lastError.clear();
    setState(State::Off);
}

// m_listening keeps a repeated call from connecting didSave a second time. A step is asked for on
// every call, even when listening was already set up.
void CLREnsemblesController::listenAndSync()
{
    if (!m_listening) {
        m_listening = true;
        connect(m_store.managedObjectContext(), &CLRManagedObjectContext::didSave, this, [this] {
            nivraLog(QStringLiteral("LOCAL SAVE"));
            m_debounce.start();
        });
        if (m_options.syncFolder().isEmpty())
            m_poll.start();
        else
            watchFolder();
    }
    syncWithCompletion();
}

// Does nothing unless listening is on, a folder is set and no watcher already watches a directory.
// A watcher whose addPath failed because the folder did not exist yet is replaced on the next
// call, and stepFinished makes that call after each successful step.
void CLREnsemblesController::watchFolder()
{
    // The first step makes the folder: watched from then on.
    const QString folder = m_options.syncFolder();
    if (!m_listening || folder.isEmpty() || (m_watcher && !m_watcher->directories().isEmpty()))
        return;
    m_watcher = std::make_unique<QFileSystemWatcher>();
    if (!m_watcher->addPath(folder))
        return;
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
        nivraLog(QStringLiteral("CLOUD CHANGE"));
        m_debounce.start();
    });
}

// Returns at once when not listening. Otherwise it drops only the didSave connection to this
// object, the watcher and two timers; the retry timer keeps running.
void CLREnsemblesController::stopListening()
{
    if (!m_listening)
        return;
    m_listening = false;
    disconnect(m_store.managedObjectContext(), &CLRManagedObjectContext::didSave, this, nullptr);
    m_watcher.reset();
    m_poll.stop();
    m_debounce.stop();
}

// Checks in order. When sync is off or a password is awaited, done is answered at once. While
// detaching, the same call is retried after 3 s. While a step runs, the call is dropped and done
// is neither queued nor called. Only a call that starts a step queues done and counts in
// m_syncStarts.
void CLREnsemblesController::syncWithCompletion(const std::function<void()> &done)
{
    if (!m_on || m_waitingForPassword) {
        if (done)
            done();
        return;
    }
    if (m_state == State::Detaching) {
        nivraLog(QStringLiteral("DELEECH"));
        QTimer::singleShot(detachRetryMs, this, [this, done] { syncWithCompletion(done); });
        return;
    }
    if (m_step) // a step runs: it carries what this one would
        return;
    if (done)
        m_completions.push_back(done);
    ++m_syncStarts;
    nivraLog(QStringLiteral("MERGE"));
    startStep({});
}

// The wipe runs as an ordinary step with --wipe. startStep does not read m_on, and m_on is false
// again before the step ends, so stepFinished treats the end as sync off: success sets Off, and no
// failure leads to another step.
void CLREnsemblesController::deleteCloudContainer()
{
    const QStringList wipe{QStringLiteral("--wipe")};
    m_options.setICloudEnabled(false); // opts out first
    stopListening();
    m_on = true; // long enough for the wipe's own step
    startStep(wipe);
    m_on = false;
}

// When sync is on, restarting listening switches between the poll timer and the folder watcher as
// the new back end needs, and starts a step.
void CLREnsemblesController::backEndChanged()
{
    m_lastError.clear();
    if (!m_on)
        return emit stateChanged();
    stopListening();
    listenAndSync();
}

// Runs --check beside any step. The answer is positive only when the first output line reads as a
// Checked line, whose first count gives the number of items.
void CLREnsemblesController::testConnection(const std::function<void(bool, const QString &)> &answer)
{
    if (!hasBackEnd())
        return answer(false, tr("Choose a server or a folder to sync with."));
    runOnAccount({QStringLiteral("--check")}, [answer](const QStringList &lines, const QString &error) {
        const SyncMachineLines::Line first = SyncMachineLines::read(lines.value(0));
        if (first.kind == SyncMachineLines::Line::Kind::Checked)
            return answer(true, tr("Connected: %n items there.", nullptr, first.counts.value(0)));
        answer(false, error);
    });
}

// A set folder takes precedence over a server, as in stepArguments, so task lists exist only for a
// server-only setup. Lines other than TaskList lines are skipped.
void CLREnsemblesController::findTaskLists(
    const std::function<void(const std::vector<TaskList> &, const QString &)> &answer)
{
    if (m_options.syncServer().isEmpty() || !m_options.syncFolder().isEmpty())
        return answer({}, tr("Task lists come from the sync server: set one in the Sync preferences."));
    runOnAccount({QStringLiteral("--lists")}, [answer](const QStringList &lines, const QString &error) {
        std::vector<TaskList> lists;
        for (const QString &text : lines) {
            const SyncMachineLines::Line line = SyncMachineLines::read(text);
            if (line.kind == SyncMachineLines::Line::Kind::TaskList)
                lists.push_back({line.url, line.text, line.isSync});
        }
        answer(lists, error);
    });
}

// Only the last output line counts: a Done line's first count is the number of tasks made.
// Anything else, including empty output, reports -1.
void CLREnsemblesController::takeReminders(const QString &list, const std::function<void(int)> &done)
{
    if (m_options.syncServer().isEmpty() || !m_options.syncFolder().isEmpty()) {
        nivraLog(QStringLiteral("Reminders: the task list %1 needs sync with its server").arg(list));
        return done(-1);
    }
    runOnAccount({QStringLiteral("--reminders-from"), list},
                 [done](const QStringList &lines, const QString &error) {
                     const SyncMachineLines::Line last = SyncMachineLines::read(lines.value(lines.size() - 1));
                     if (last.kind == SyncMachineLines::Line::Kind::Done)
                         return done(last.counts.value(0));
                     nivraLog(QStringLiteral("Reminders: %1").arg(error));
                     done(-1);
                 });
}

// Each call makes its own process, separate from m_step, so checks and imports can run while a
// step does. Only FailedToStart is handled in errorOccurred, because a process that never started
// emits no finished signal.
void CLREnsemblesController::runOnAccount(
    const QStringList &mode, const std::function<void(const QStringList &, const QString &)> &answer)
{
    auto *probe = new QProcess(this);
    connect(probe, &QProcess::finished, this, [probe, answer] {
        const QStringList lines =
            QString::fromUtf8(probe->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString error = QString::fromUtf8(probe->readAllStandardError()).trimmed();
        probe->deleteLater();
        if (probe->exitCode() == 0)
            return answer(lines, QString());
        // A leading "nivra: " prefix (7 characters) is cut from stderr, so "nivra: no such list"
        // becomes "no such list".
        answer({}, error.startsWith(QLatin1String("nivra: ")) ? error.mid(7) : error);
    });
    connect(probe, &QProcess::errorOccurred, this, [probe, answer](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            probe->deleteLater();
            answer({}, probe->errorString());
        }
    });
    const QStringList arguments = stepArguments(mode);
    probe->start(m_program, arguments);
    // The password goes on stdin rather than the command line; closing the write channel then
    // gives the child end of input.
    if (arguments.contains(QStringLiteral("--password-stdin")))
        probe->write(m_password.toUtf8() + '\n');
    probe->closeWriteChannel();
}

bool CLREnsemblesController::hasBackEnd() const
{
    return !m_options.syncFolder().isEmpty() || !m_options.syncServer().isEmpty();
}

// Clears the wait set by a refused password and starts a step at once when sync is on.
void CLREnsemblesController::setPassword(const QString &password)
{
    m_password = password;
    m_waitingForPassword = false;
    if (m_on)
        syncWithCompletion();
}

QString CLREnsemblesController::stateText() const
{
    switch (m_state) {
    case State::Off:
        return tr("Sync is off.");
    case State::Attaching:
        return tr("Syncing for the first time...");
    case State::Merging:
        return tr("Syncing...");
    case State::Detaching:
        return tr("Turning sync off...");
    case State::Idle:
        break;
    }
    // In Idle, the last error takes precedence over the time of the last sync.
    if (!m_lastError.isEmpty())
        return tr("Last sync failed: %1").arg(m_lastError);
    const QDateTime last = CLRSyncEngine::lastSync(m_store);
    return last.isValid()
               ? tr("Last synced %1.").arg(QLocale().toString(last.toLocalTime(), QLocale::ShortFormat))
               : tr("Not synced yet.");
}

// Returns when sync is off, or when the last progress report is five seconds old or older; with no
// report yet it syncs. The local event loop lets the step's signals arrive during quit.
void CLREnsemblesController::mergeBeforeQuit(int timeoutMs)
{
    if (!m_options.iCloudEnabled() || !m_on)
        return;
    const QDateTime now = Clock::now();
    if (m_lastProgressDate.isValid() && m_lastProgressDate.secsTo(now) >= quitProgressSecs)
        return;
    QEventLoop wait;
    bool finished = false;
    syncWithCompletion([&] {
        finished = true;
        wait.quit();
    });
    // If a step was already running, done was dropped, but the wait below still follows that
    // step's finished signal.
    if (!m_step || finished)
        return;
    // The loop ends at whichever comes first, the step's finished signal or timeoutMs.
    connect(m_step, &QProcess::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &wait, &QEventLoop::quit);
    wait.exec();
    // Whatever is left is dropped with the process: a step stopped at any point
    // leaves store and server consistent for the next one.
    m_completions.clear();
}

// A folder takes precedence over a server. For example, a server with a collection and a typed
// password gives --store <url> sync --machine --server <s> --user <u> --collection <c>
// --password-stdin, followed by the mode such as --check.
QStringList CLREnsemblesController::stepArguments(const QStringList &mode) const
{
    QStringList arguments{QStringLiteral("--store"), m_store.storeURL(), QStringLiteral("sync"),
                          QStringLiteral("--machine")};
    if (!m_options.syncFolder().isEmpty()) {
        arguments << QStringLiteral("--folder") << m_options.syncFolder();
    } else {
        arguments << QStringLiteral("--server") << m_options.syncServer() << QStringLiteral("--user")
                  << m_options.syncUser();
        if (!m_options.syncCollection().isEmpty())
            arguments << QStringLiteral("--collection") << m_options.syncCollection();
        if (!m_password.isEmpty())
            arguments << QStringLiteral("--password-stdin");
    }
    return arguments + mode;
}

// Without a back end no process runs and the state stays as it was; the error shows in stateText.
// Per-step buffers are reset so output from the previous step cannot carry over. FailedToStart
// goes to stepFinished because such a process emits no finished signal.
void CLREnsemblesController::startStep(const QStringList &mode)
{
    if (!hasBackEnd()) {
        m_lastError = tr("Choose a server or a folder to sync with.");
        emit stateChanged();
        return;
    }
    setState(CLRSyncEngine::lastSync(m_store).isValid() ? State::Merging : State::Attaching);
    m_stepOutput.clear();
    m_stepError.reset();
    m_stepChangedStore = false;
    m_step = new QProcess(this);
    m_step->setProcessChannelMode(QProcess::SeparateChannels);
    connect(m_step, &QProcess::readyReadStandardOutput, this, &CLREnsemblesController::readStepOutput);
    connect(m_step, &QProcess::finished, this, &CLREnsemblesController::stepFinished);
    connect(m_step, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            stepFinished();
    });
    const QStringList arguments = stepArguments(mode);
    m_step->start(m_program, arguments);
    if (arguments.contains(QStringLiteral("--password-stdin")))
        m_step->write(m_password.toUtf8() + '\n');
    m_step->closeWriteChannel();
}

// stdout arrives in arbitrary chunks, so bytes wait in m_stepOutput until a newline and a line
// split across two reads is parsed once whole. A piece with no newline yet waits for the next
// read. For repeated Done or Error lines, the last one wins.
void CLREnsemblesController::readStepOutput()
{
    m_stepOutput += m_step->readAllStandardOutput();
    qsizetype end;
    while ((end = m_stepOutput.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_stepOutput.left(end));
        m_stepOutput.remove(0, end + 1);
        const SyncMachineLines::Line read = SyncMachineLines::read(line);
        if (read.kind == SyncMachineLines::Line::Kind::Progress) {
            nivraLog(QStringLiteral("%1 PROGRESS").arg(read.fraction, 0, 'f', 6));
            m_lastProgressDate = Clock::now();
            emit progressed(read.fraction);
        } else if (read.kind == SyncMachineLines::Line::Kind::Done) {
            m_stepChangedStore = read.changedStore();
        } else if (read.kind == SyncMachineLines::Line::Kind::Error) {
            m_stepError = read;
        }
    }
}

// Once m_step is cleared below, a second call for the same step returns here.
void CLREnsemblesController::stepFinished()
{
    if (!m_step)
        return;
    readStepOutput();
    const bool failed = m_step->exitStatus() != QProcess::NormalExit || m_step->exitCode() != 0 ||
                        m_step->error() == QProcess::FailedToStart;
    const QString stderrText = QString::fromUtf8(m_step->readAllStandardError()).trimmed();
    m_step->deleteLater();
    m_step = nullptr;
    // Read before the setState(Idle) below, so the log can tell a failed first attach from a
    // failed merge.
    const bool attaching = m_state == State::Attaching;
    if (failed) {
        // A step that died without saying why is retried like a transient fault.
        const CLRCloudError::Kind kind = m_stepError ? m_stepError->errorKind : CLRCloudError::Kind::Transient;
        QString message = m_stepError ? m_stepError->text : QString();
        // The message comes from the error line if it has text, else from stderr, else from a
        // fixed text.
        if (message.isEmpty())
            message = stderrText.isEmpty() ? tr("the sync step stopped") : stderrText;
        nivraLog((attaching ? QStringLiteral("Error in leech: %1") : QStringLiteral("Error in merge: %1")).arg(message));
        m_lastError = message;
        setState(State::Idle);
        // A refused password never retries. A lost collection or rejected token retries after 5 s
        // even with sync off, and the retry timer then ignores it. Other kinds back off only while
        // sync is on.
        if (kind == CLRCloudError::Kind::CredentialsRefused) {
            // Asked once; the next step waits for the user's answer.
            m_waitingForPassword = true;
            m_password.clear();
            emit passwordNeeded(message);
        } else if (kind == CLRCloudError::Kind::CollectionGone || kind == CLRCloudError::Kind::TokenRejected) {
            retryLater(fatalRetryMs); // the step forgot the lost collection: this attaches afresh
        } else if (m_on) {
            nivraLog(QStringLiteral("MERGE AGAIN!"));
            // Back-off doubles per consecutive failure: 5, 10, 20, 40, 80, 160 s, then capped at
            // 300 s from the seventh failure on. A success resets it to 0.
            m_retryMs = m_retryMs == 0 ? retryMs : std::min(m_retryMs * 2, longestRetryMs);
            retryLater(m_retryMs);
        }
    } else {
        m_lastError.clear();
        m_retryMs = 0;
        setState(m_on ? State::Idle : State::Off);
        // A successful step may have made the folder, so watching is tried again.
        watchFolder();
        if (m_stepChangedStore)
            applyMergedSave();
    }
    // Completions are taken out first, so a done that starts another sync queues into an empty
    // list. Clearing after the move is needed because a moved-from vector is only valid, not
    // necessarily empty.
    const std::vector<std::function<void()>> completions = std::move(m_completions);
    m_completions.clear();
    for (const std::function<void()> &done : completions)
        done();
    nivraLog(QStringLiteral("COMPLETED MERGE"));
}

// The sound plays only when an earlier sound time exists and is at least 60 s old. The first merge
// of a run is silent, and a merge 30 s after the last still resets the clock without sound. The
// store merges the external changes before the Do tasks refresh and listeners are told.
void CLREnsemblesController::applyMergedSave()
{
    nivraLog(QStringLiteral("MERGED SAVE"));
    const QDateTime now = Clock::now();
    if (m_lastSoundDate.isValid() && m_lastSoundDate.secsTo(now) >= soundIntervalSecs) {
        emit syncSoundDue();
    } else {
        nivraLog(QStringLiteral("Skipping sound"));
    }
    m_lastSoundDate = now;
    setWereChanges(true);
    m_store.mergeExternalChanges();
    CLRTask::refreshDoTasks(m_store.managedObjectContext());
    emit mergedChangesSaved();
}

void CLREnsemblesController::retryLater(int milliseconds)
{
    m_retry.start(milliseconds);
}

// Emits stateChanged on every call, even when the state does not change.
void CLREnsemblesController::setState(State state)
{
    m_state = state;
    emit stateChanged();
}
