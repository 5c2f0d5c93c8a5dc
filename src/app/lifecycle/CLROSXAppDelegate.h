#pragma once

#include "preferences/CLRRemindersImporting.h"

#include <QObject>
#include <QPointer>

#include <memory>

class CLRAnalyticsController;
class CLRAppMenuController;
class CLRBadgeController;
class CLRColorsController;
class CLRCoreDataController;
class CLRDestressFullScreenWindowController;
class CLRFocusController;
class CLRFocusRelaxNotificationsController;
class CLRFocusTimerFullScreenWindowController;
class CLRMainWindow;
class CLRNotificationResponder;
class CLRNotificationsController;
class CLROSXOptionsController;
class CLRPreferencesController;
class CLRRemindersImport;
class CLRSingleInstance;
class CLRSoundController;
class CLREnsemblesController;
class CLRWelcomeViewController;
class LauncherEntryBadge;
class LinuxNotificationCenter;
class OpenALAudioEngine;
class QMenu;
class QSystemTrayIcon;

// The application's owner: sets the store up before anything else, starts the
// controllers in a fixed order, refreshes the Do list, badge and notification
// schedule whenever Nivra gains or loses focus, and saves and rebuilds the
// schedule one last time on quit. Closing the window leaves Nivra running in
// the tray (without a tray, the window asks once). Every quit (menu, Ctrl+Q,
// tray) ends the process.
class CLROSXAppDelegate : public QObject, public CLRRemindersImporting
{
    Q_OBJECT
public:
    explicit CLROSXAppDelegate(QObject *parent = nullptr);
    ~CLROSXAppDelegate() override;

    void applicationWillFinishLaunching();
    // showWindow false: start in the tray (the launch-at-login entry runs this).
    void applicationDidFinishLaunching(bool showWindow);
    void applicationDidBecomeActive();
    void applicationDidResignActive();
    void applicationWillTerminate();
    // Ends the event loop; applicationWillTerminate saves and rebuilds the schedule on the way out.
    void quit();
    // Brings the main window to the front.
    void showMainWindow();
    void newDocument();
    void showPreferencesWindow();
    void showWelcomeController();
    // Takes the open reminders of the reminders folder into Do (when switched on):
    // at launch, at every activation, and when the preference is turned on.
    void catchSiriReminders() override;

    CLRMainWindow *window() const { return m_window.get(); }
    CLRAppMenuController *appMenuController() const { return m_appMenuController.get(); }
    CLRFocusTimerFullScreenWindowController *focusDoneWindowController() const
    {
        return m_focusDoneWindowController.get();
    }
    CLRDestressFullScreenWindowController *destressWindowController() const
    {
        return m_destressWindowController.get();
    }
    // The tray icon's menu (built also where no tray shows it).
    QMenu *trayMenu() const { return m_trayMenu; }

private:
    // The sync controller's menu entry, notices and what a step that brought changes updates.
    void connectSync();
    void createTrayIcon();

    std::unique_ptr<OpenALAudioEngine> m_audio;
    std::unique_ptr<CLRSoundController> m_sounds;
    CLRCoreDataController *m_store;
    std::unique_ptr<LinuxNotificationCenter> m_notificationCenter;
    std::unique_ptr<CLRNotificationsController> m_hub;
    std::unique_ptr<CLRFocusRelaxNotificationsController> m_focusNotifications;
    std::unique_ptr<CLRFocusController> m_focus;
    std::unique_ptr<LauncherEntryBadge> m_launcherBadge;
    std::unique_ptr<CLRBadgeController> m_badge;
    std::unique_ptr<CLRColorsController> m_colors;
    std::unique_ptr<CLRMainWindow> m_window;
    QString m_titleBeforeUnsaved;
    std::unique_ptr<CLRAppMenuController> m_appMenuController;
    std::unique_ptr<CLRFocusTimerFullScreenWindowController> m_focusDoneWindowController;
    std::unique_ptr<CLRDestressFullScreenWindowController> m_destressWindowController;
    std::unique_ptr<CLRNotificationResponder> m_responder;
    std::unique_ptr<CLROSXOptionsController> m_alwaysOnTop;
    std::unique_ptr<CLRPreferencesController> m_preferences;
    std::unique_ptr<CLRWelcomeViewController> m_welcomeWindowController;
    std::unique_ptr<CLRAnalyticsController> m_analytics;
    std::unique_ptr<CLRRemindersImport> m_reminders;
    std::unique_ptr<CLREnsemblesController> m_sync;
    QMenu *m_trayMenu = nullptr; // owned by the main window
    QPointer<QSystemTrayIcon> m_tray;
};
