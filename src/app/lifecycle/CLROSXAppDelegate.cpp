#include "app/lifecycle/CLROSXAppDelegate.h"

#include "analytics/CLRAnalyticsController.h"
#include "app/commands/CLRAppMenuController.h"
#include "app/lifecycle/CLRMainWindow.h"
#include "app/lifecycle/CLRStoreDamageDialog.h"
#include "app/outline/CLROutlineViewController.h"
#include "app/window/CLRCoreViewController.h"
#include "app/window/CLRMainListViewController.h"
#include "app/window/CLRTabViewController.h"
#include "app/window/CLRWindowCollaborators.h"
#include "appearance/CLRColorsController.h"
#include "base/BuildInfo.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "focus/CLRFocusController.h"
#include "focus/views/CLRDestressFullScreenWindowController.h"
#include "focus/views/CLRFocusTimerFullScreenWindowController.h"
#include "ical/CLRRemindersImport.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRMoreTimeController.h"
#include "model/CLRPasteBoardController.h"
#include "model/CLRRecurringController.h"
#include "model/CLRTask.h"
#include "model/CLRTaskCollaborators.h"
#include "model/CLRUndoManager.h"
#include "notifications/CLRBadgeController.h"
#include "notifications/CLRFocusRelaxNotificationsController.h"
#include "notifications/CLRNotificationResponder.h"
#include "notifications/CLRNotificationsController.h"
#include "platform/linux/LauncherEntryBadge.h"
#include "platform/linux/LinuxNotificationCenter.h"
#include "platform/linux/OpenALAudioEngine.h"
#include "preferences/CLRFeedbackMail.h"
#include "preferences/CLROSXOptionsController.h"
#include "preferences/CLRPreferencesController.h"
#include "settings/CLROptionsController.h"
#include "sound/CLRSoundController.h"
#include "sync/CLREnsemblesController.h"
#include "time/CLRTimeController.h"
#include "welcome/CLRWelcomeViewController.h"

#include <QApplication>
#include <QDBusConnection>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <functional>

namespace {
constexpr int storeBusyTimeoutMs = 100;
constexpr int saveRetryIntervalMs = 1000;
constexpr int quitBusyTimeoutMs = 5000;
constexpr int quitSyncTimeoutMs = 10000;
// Long enough for the window's first paint to come first.
constexpr int storeCheckDelayMs = 1000;
// The window manager has placed the window by then.
constexpr int alwaysOnTopDelayMs = 300;
} // namespace

CLROSXAppDelegate::CLROSXAppDelegate(QObject *parent)
    : QObject(parent), m_store(CLRCoreDataController::sharedController())
{
}

CLROSXAppDelegate::~CLROSXAppDelegate()
{
    // Task operations and settings must not reach parts that are going away.
    CLRTaskCollaborators &collaborators = m_store->collaborators();
    collaborators = CLRTaskCollaborators{collaborators.options, collaborators.time};
}

void CLROSXAppDelegate::applicationWillFinishLaunching()
{
    CLROptionsController *options = CLROptionsController::sharedController();
    m_audio = std::make_unique<OpenALAudioEngine>();
    m_sounds = std::make_unique<CLRSoundController>(*options, *m_audio);
    // The window never waits long for another writer: a refused save stays pending
    // (the lists still show it) and is tried again shortly.
    m_store->setBusyTimeout(storeBusyTimeoutMs);
    // Sync is set up as the store opens, and follows the sync switch from then on.
    m_sync = std::make_unique<CLREnsemblesController>(*m_store, *options);
    m_store->setSyncControl(m_sync.get());
    connect(options, &CLROptionsController::syncSwitching, m_sync.get(),
            [sync = m_sync.get()](bool on) { on ? sync->optIn() : sync->optOut(); });
    CLRTaskCollaborators &collaborators = m_store->collaborators();
    collaborators.options = options;
    collaborators.time = CLRTimeController::sharedController();
    collaborators.sync = m_sync.get();
    m_store->setup();
    m_store->managedObjectContext()->setSaveRetryInterval(saveRetryIntervalMs);
}

void CLROSXAppDelegate::applicationDidFinishLaunching(bool showWindow)
{
    CLROptionsController *options = CLROptionsController::sharedController();
    CLRManagedObjectContext *context = m_store->managedObjectContext();

    // The notification schedule, the focus timer and the badge, before any window observes them.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    m_notificationCenter = std::make_unique<LinuxNotificationCenter>(bus, Clock::shared(), m_audio.get());
    m_hub = std::make_unique<CLRNotificationsController>(m_notificationCenter.get(), context, *m_sounds,
                                                         *options, *CLRTimeController::sharedController());
    // The phase ends of the task the timer times, which is made next.
    m_focusNotifications = std::make_unique<CLRFocusRelaxNotificationsController>(
        *m_notificationCenter, *m_sounds, *options,
        [this]() -> const CLRTask * { return m_focus ? m_focus->currentTask() : nullptr; });
    m_hub->setFocusNotifications(m_focusNotifications.get());
    m_focus = std::make_unique<CLRFocusController>(*m_store, *m_sounds, m_hub.get());
    m_launcherBadge = std::make_unique<LauncherEntryBadge>(bus);
    m_badge = std::make_unique<CLRBadgeController>(*m_launcherBadge, context, *options);
    CLRTaskCollaborators &collaborators = m_store->collaborators();
    collaborators.notifications = m_hub.get();
    collaborators.focus = m_focus.get();
    connect(options, &CLROptionsController::hourNotificationsChanged, this,
            [this] { m_hub->rescheduleAll(); });

    m_colors = std::make_unique<CLRColorsController>(*options);
    m_window = std::make_unique<CLRMainWindow>(
        CLRWindowCollaborators{*m_store, *options, *m_colors, *CLRTimeController::sharedController(),
                               *CLRRecurringController::sharedController(), *m_focus, m_hub.get()});
    m_appMenuController = std::make_unique<CLRAppMenuController>(
        context, m_window.get(),
        CLRAppMenuController::Collaborators{*m_window->coreViewController(), *options, *m_sounds,
                                            *CLRPasteBoardController::sharedController(),
                                            *CLRTimeController::sharedController(),
                                            *CLRMoreTimeController::sharedController()});
    m_window->coreViewController()->setAppMenuController(m_appMenuController.get());
    // A reschedule that follows a sync merge reloads the Do list, once the lists exist.
    CLRTabViewController *tabs = m_window->coreViewController()->tabViewController();
    const auto installDoList = [this, tabs] {
        m_store->collaborators().doList = tabs->doViewController()->outlineViewController();
    };
    if (tabs->doViewController())
        installDoList();
    else
        connect(tabs, &CLRTabViewController::listsCreated, this, installDoList, Qt::SingleShotConnection);
    connect(m_appMenuController.get(), &CLRAppMenuController::quitRequested, this, &CLROSXAppDelegate::quit);
    connect(m_window.get(), &CLRMainWindow::quitRequested, this, &CLROSXAppDelegate::quit);
    createTrayIcon();
    // The two full-screen windows live as long as the app: the focus alert and the breathing exercise.
    m_focusDoneWindowController =
        std::make_unique<CLRFocusTimerFullScreenWindowController>(*m_sounds, *m_colors);
    m_focus->setAlertPresenter(m_focusDoneWindowController.get());
    m_destressWindowController = std::make_unique<CLRDestressFullScreenWindowController>(*m_sounds);
    connect(m_appMenuController.get(), &CLRAppMenuController::destressRequested, this,
            [this](int seconds) { m_destressWindowController->showDestress({}, seconds); });

    // The application entries: always on top, preferences, feedback.
    m_alwaysOnTop = std::make_unique<CLROSXOptionsController>(*options, m_window.get());
    m_alwaysOnTop->bindMenuItem(m_appMenuController->action("alwaysOnTopItem"));
    m_preferences = std::make_unique<CLRPreferencesController>(*options, *m_colors, this, m_sync.get());
    connect(m_appMenuController.get(), &CLRAppMenuController::preferencesRequested, this,
            &CLROSXAppDelegate::showPreferencesWindow);
    // "Quit" answers on the next turn of the event loop, once the question has closed.
    connect(m_preferences.get(), &CLRPreferencesController::quitRequested, this, &CLROSXAppDelegate::quit,
            Qt::QueuedConnection);
    connect(m_appMenuController.get(), &CLRAppMenuController::feedbackRequested, this,
            [this, options](CLRFeedbackMail::Form form) {
                CLRFeedbackMail::send(form, *options, BuildInfo::versionText(), m_window.get());
            });

    connectSync();
    nivraLog(QStringLiteral("DONE"));
    QTimer::singleShot(alwaysOnTopDelayMs, m_alwaysOnTop.get(),
                       qOverload<>(&CLROSXOptionsController::refreshAlwaysOnTop));
    if (m_store->ready()) {
        CLRTask::recoverLostReordered(context);
        CLRTask::removeAbandonedNewTask(context);
        CLRTask::initializeRefreshTimer(context);
    }
    CLRMainWindow *window = m_window.get();
    m_responder = std::make_unique<CLRNotificationResponder>(
        context, *m_hub, [window] { return window->isVisible() && window->isActiveWindow(); },
        [this] { showMainWindow(); });
    m_notificationCenter->setDelegate(m_responder.get());

    connect(context, &CLRManagedObjectContext::didSave, this, [this] { m_badge->setCorrectBadge(); });
    CLRCoreViewController *core = m_window->coreViewController();
    connect(context, &CLRManagedObjectContext::unsavedChangesChanged, core, [core, this](bool unsaved) {
        if (unsaved)
            m_titleBeforeUnsaved = core->winTitle();
        core->setWindowTitle(unsaved ? tr("Changes not saved yet") : m_titleBeforeUnsaved);
    });
    if (CLRUndoManager *undo = context->undoManager())
        connect(undo, &CLRUndoManager::undoRefused, core, &CLRCoreViewController::showImmediateMessage);
    // Another process (the command line) changed the store: the lists already follow; the rest catches up.
    connect(m_store, &CLRCoreDataController::externalChangesMerged, this, [this] {
        m_badge->setCorrectBadge();
        m_hub->rescheduleAll();
        m_focus->resumeCurrentTaskIfNeeded();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &CLROSXAppDelegate::applicationWillTerminate);

    if (showWindow)
        m_window->bringForward();
    // The badge and the schedule read every due task; the window comes first.
    // The activation that showing it brings waits as well, and does that work once.
    m_window->afterFirstPaint([this, options] {
        m_notificationCenter->removeAllDeliveredNotifications();
        if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
            applicationDidBecomeActive();
        } else {
            m_badge->setCorrectBadge();
            m_hub->rescheduleAll();
        }
        options->userDidEnterTheApp();
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                applicationDidBecomeActive();
            else
                applicationDidResignActive();
        });
        // Delivered notifications have been read once the user is at the main window. The
        // focus alert, which comes up with the notification of its phase end, leaves them.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
            if (focus && focus == m_window->windowHandle())
                m_notificationCenter->removeAllDeliveredNotifications();
        });
    });
    // A start in the tray (at login) opens no window, the welcome neither.
    if (showWindow && CLRWelcomeViewController::shouldShow(*options))
        showWelcomeController();
    m_analytics = std::make_unique<CLRAnalyticsController>(context);
    m_analytics->launchWithOptions();
    if (!m_store->loadErrorMessage().isEmpty()) {
        // Told once; Nivra keeps running so the user can still look around, but saves nothing.
        QTimer::singleShot(0, window, [this] {
            m_window->bringForward();
            if (m_store->isDamaged())
                CLRStoreDamageDialog::ask(m_window.get(), m_store,
                                          tr("The store %1 was not opened: %2")
                                              .arg(m_store->storeURL(), m_store->loadFailure().cause()));
            else
                QMessageBox::critical(m_window.get(), QStringLiteral("Nivra"), m_store->loadErrorMessage());
        });
    }
    // Damage met while running stops the writes; the user decides what becomes of the file.
    connect(m_store, &CLRCoreDataController::storeDamaged, this, [this](const QString &message) {
        // Retrying saves into a store that takes no more writes only repeats the failure.
        m_store->managedObjectContext()->setSaveRetryInterval(0);
        m_window->bringForward();
        CLRStoreDamageDialog::ask(m_window.get(), m_store, message);
    });
    // The whole store is checked once the window is up, on a thread of its own.
    QTimer::singleShot(storeCheckDelayMs, m_store, &CLRCoreDataController::verifyInBackground);
    if (m_store->ready()) {
        m_reminders = std::make_unique<CLRRemindersImport>(context);
        m_reminders->setListImport(std::bind_front(&CLREnsemblesController::takeReminders, m_sync.get()));
    }
    catchSiriReminders();
}

void CLROSXAppDelegate::connectSync()
{
    m_appMenuController->addApplicationAction("syncNowItem", tr("Sync Now"), [this] {
        if (!CLROptionsController::sharedController()->iCloudEnabled()) {
            showPreferencesWindow();
            return;
        }
        m_sync->syncWithCompletion();
    });
    // What a step brought in shows in all three lists.
    connect(m_sync.get(), &CLREnsemblesController::syncSoundDue, this, [this] { m_sounds->playCloudSync(); });
    connect(m_sync.get(), &CLREnsemblesController::mergedChangesSaved, this, [this] {
        m_focus->resumeCurrentTaskIfNeeded();
        CLRTabViewController *tabs = m_window->coreViewController()->tabViewController();
        for (int tab = 1; tab <= 3; ++tab) {
            if (CLRMainListViewController *list = tabs->mainListViewController(tab))
                list->outlineViewController()->showData();
        }
    });
    connect(m_sync.get(), &CLREnsemblesController::firstSyncNoticeNeeded, this, [this] {
        QMessageBox notice(QMessageBox::Information, QStringLiteral("Nivra"), tr("First sync in progress..."),
                           QMessageBox::Ok, m_window.get());
        notice.setInformativeText(tr("Please wait a few minutes for the sync to start fully working."));
        notice.exec();
    });
    connect(m_sync.get(), &CLREnsemblesController::passwordNeeded, this, [this](const QString &message) {
        bool given = false;
        const QString password = QInputDialog::getText(
            m_window.get(), tr("Sync"),
            tr("%1\nPassword for %2 at %3:")
                .arg(message, CLROptionsController::sharedController()->syncUser(),
                     QUrl(CLROptionsController::sharedController()->syncServer()).host()),
            QLineEdit::Password, QString(), &given);
        if (given && !password.isEmpty())
            m_sync->setPassword(password);
    });
}

void CLROSXAppDelegate::catchSiriReminders()
{
    if (m_reminders)
        m_reminders->catchSiriReminders();
}

void CLROSXAppDelegate::applicationDidBecomeActive()
{
    m_badge->setCorrectBadge();
    CLRTask::refreshDoTasks(m_store->managedObjectContext());
    catchSiriReminders();
    m_hub->rescheduleAll();
    m_sync->syncWithCompletion();
}

void CLROSXAppDelegate::applicationDidResignActive()
{
    m_badge->setCorrectBadge();
    m_hub->rescheduleAll();
}

void CLROSXAppDelegate::applicationWillTerminate()
{
    if (m_window) {
        m_window->saveGeometryNow();
        m_window->coreViewController()->showQuitSyncMessage();
    }
    // The last chance to save: worth waiting for a store another process holds.
    m_store->setBusyTimeout(quitBusyTimeoutMs);
    if (!m_store->saveContext())
        QMessageBox::critical(
            m_window.get(), QStringLiteral("Nivra"),
            tr("Your latest changes could not be saved: %1.").arg(m_store->lastWriteFailure().cause()));
    // A sync under way carries the last changes out; a logout never waits long for it.
    m_sync->mergeBeforeQuit(quitSyncTimeoutMs);
    m_hub->rescheduleAll();
}

void CLROSXAppDelegate::quit()
{
    // The event loop ends without asking the windows to close: the main window only hides on a close,
    // and a refused close would cancel the quit. Leaving the loop runs applicationWillTerminate.
    QCoreApplication::exit(0);
}

void CLROSXAppDelegate::showMainWindow()
{
    if (m_window)
        m_window->bringForward();
}

void CLROSXAppDelegate::newDocument()
{
    showMainWindow();
    // Started with --new-task, the lists come only once the store is ready: the task waits.
    CLRTabViewController *tabs = m_window ? m_window->coreViewController()->tabViewController() : nullptr;
    if (tabs && !tabs->mainListViewController(1)) {
        connect(tabs, &CLRTabViewController::listsCreated, this, &CLROSXAppDelegate::newDocument,
                Qt::SingleShotConnection);
        return;
    }
    if (m_appMenuController)
        m_appMenuController->taskCommands().addTask();
}

void CLROSXAppDelegate::showPreferencesWindow()
{
    m_preferences->show();
}

void CLROSXAppDelegate::showWelcomeController()
{
    if (!m_welcomeWindowController)
        m_welcomeWindowController =
            std::make_unique<CLRWelcomeViewController>(*CLROptionsController::sharedController());
    m_welcomeWindowController->show();
    m_welcomeWindowController->raise();
    m_welcomeWindowController->activateWindow();
}

void CLROSXAppDelegate::createTrayIcon()
{
    m_trayMenu = new QMenu(m_window.get());
    m_trayMenu->addAction(tr("Show Nivra"), this, &CLROSXAppDelegate::showMainWindow);
    m_trayMenu->addAction(tr("New Task"), this, &CLROSXAppDelegate::newDocument);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(tr("Quit Nivra"), this, &CLROSXAppDelegate::quit);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = new QSystemTrayIcon(QApplication::windowIcon(), this);
    m_tray->setToolTip(QStringLiteral("Nivra"));
    m_tray->setContextMenu(m_trayMenu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason != QSystemTrayIcon::Trigger)
            return;
        if (m_window->isVisible() && m_window->isActiveWindow())
            m_window->close();
        else
            showMainWindow();
    });
    connect(m_launcherBadge.get(), &LauncherEntryBadge::badgeChanged, m_tray,
            [this](const QString &label, bool visible) {
                m_tray->setToolTip(visible && !label.isEmpty() ? tr("Nivra: %1").arg(label)
                                                               : QStringLiteral("Nivra"));
            });
    m_tray->show();
}
