#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

// Every plain setting: type, getter, setter, key, default. One row each; the
// getters and setters below are generated from this table.
// clang-format off
#define CLR_PLAIN_OPTIONS(X) \
    X(int,  dayStartsH,               setDayStartsH,               "CLR_DAY_STARTS_H",                8) \
    X(int,  dayStartsM,               setDayStartsM,               "CLR_DAY_STARTS_M",                0) \
    X(int,  dayEndsH,                 setDayEndsH,                 "CLR_DAY_ENDS_H",                  3) \
    X(int,  dayEndsM,                 setDayEndsM,                 "CLR_DAY_ENDS_M",                  0) \
    X(int,  afternoonH,               setAfternoonH,               "CLR_AFTERNOON_H",                 18) \
    X(int,  afternoonM,               setAfternoonM,               "CLR_AFTERNOON_M",                 0) \
    X(int,  eveningH,                 setEveningH,                 "CLR_EVENING_H",                   22) \
    X(int,  eveningM,                 setEveningM,                 "CLR_EVENING_M",                   0) \
    X(int,  weekStartsDay,            setWeekStartsDay,            "CLR_WEEK_STARTS_DAY",             2) \
    X(int,  weekendStartsDay,         setWeekendStartsDay,         "CLR_WEEKEND_STARTS_DAY",          7) \
    X(int,  laterHours,               setLaterHours,               "CLR_LATER_HOURS",                 2) \
    X(int,  somedayMonths,            setSomedayMonths,            "CLR_SOMEDAY_MONTHS",              2) \
    X(bool, soundsEnabled,            setSoundsEnabled,            "CLR_SOUNDS_ENABLED",              true) \
    X(int,  currentSoundTheme,        setCurrentSoundTheme,        "CLR_CURRENT_SOUND_THEME",         0) \
    X(int,  communityCongratulations, setCommunityCongratulations, "CLR_COMMUNITY_CONGRATULATIONS",   2) \
    X(bool, notificationsEnabled,     setNotificationsEnabled,     "CLR_NOTIFICATIONS_ENABLED",       true) \
    X(int,  notificationSounds,       setNotificationSounds,       "CLR_NOTIFICATION_SOUNDS",         1) \
    X(bool, focusRelaxNotifs,         setFocusRelaxNotifs,         "CLR_FOCUS_RELAX_NOTIFS",          true) \
    X(int,  badgeType,                setBadgeType,                "CLR_BADGE_TYPE",                  1) \
    X(bool, morningReports,           setMorningReports,           "CLR_MORNING_REPORTS",             true) \
    X(int,  morningReportsH,          setMorningReportsH,          "CLR_MORNING_REPORTS_H",           7) \
    X(int,  morningReportsM,          setMorningReportsM,          "CLR_MORNING_REPORTS_M",           55) \
    X(bool, eveningReports,           setEveningReports,           "CLR_EVENING_REPORTS",             true) \
    X(int,  eveningReportsH,          setEveningReportsH,          "CLR_EVENING_REPORTS_H",           22) \
    X(int,  eveningReportsM,          setEveningReportsM,          "CLR_EVENING_REPORTS_M",           10) \
    X(int,  currentColorTheme,        setCurrentColorTheme,        "CLR_CURRENT_COLOR_THEME",         4) \
    X(int,  dimNonTodayTasks,         setDimNonTodayTasks,         "CLR_DIM_NON_TODAY_TASKS",         1) \
    X(bool, removeTasksWhenCompleting,     setRemoveTasksWhenCompleting,     "CLR_REMOVE_WHEN_COMPLETE",        true) \
    X(bool, removeTasksWhenAddingReminder, setRemoveTasksWhenAddingReminder, "CLR_REMOVE_WHEN_ADDING_REMINDER", true) \
    X(bool, autoChangedTopBarIconType, setAutoChangedTopBarIconType, "CLR_AUTO_CHANGED_ICON_TYPE",    false) \
    X(int,  topBarIconType,           setTopBarIconType,           "CLR_TOP_BAR_ICON_TYPE",           0) \
    X(int,  fontSize,                 setFontSize,                 "CLR_FONT_SIZE",                   17) \
    X(bool, fontBold,                 setFontBold,                 "CLR_FONT_BOLD",                   false) \
    X(bool, askForDeleting,           setAskForDeleting,           "CLR_ASK_FOR_DELETING",            true) \
    X(bool, scheduleAfterAdding,      setScheduleAfterAdding,      "CLR_SCHEDULE_AFTER_ADDING",       true) \
    X(bool, autoMoveForward,          setAutoMoveForward,          "CLR_AUTO_MOVE_FORWARD",           true) \
    X(bool, launchAtLogin,            setLaunchAtLogin,            "CLR_LAUNCH_AT_LOGIN",             false) \
    X(bool, remindersCatch,           setRemindersCatch,           "CLR_REMINDERS_CATCH",             false) \
    X(QString, remindersFolder,       setRemindersFolder,          "CLR_REMINDERS_FOLDER",            QString()) \
    X(QString, remindersList,         setRemindersList,            "NIVRA_REMINDERS_LIST",            QString()) \
    X(bool, showSyncProgress,         setShowSyncProgress,         "CLR_SHOW_SYNC_PROGRESS",          true) \
    X(QString, syncFolder,            setSyncFolder,               "NIVRA_SYNC_FOLDER",               QString()) \
    X(QString, syncServer,            setSyncServer,               "NIVRA_SYNC_SERVER",               QString()) \
    X(QString, syncUser,              setSyncUser,                 "NIVRA_SYNC_USER",                 QString()) \
    X(QString, syncCollection,        setSyncCollection,           "NIVRA_SYNC_COLLECTION",           QString()) \
    X(bool, disableScreenSleeping,    setDisableScreenSleeping,    "CLR_SLEEP_SCREEN",                true) \
    X(bool, springBounce,             setSpringBounce,             "CLR_SPRING_BOUNCE",               false) \
    X(bool, vibrate,                  setVibrate,                  "CLR_VIBRATE",                     true) \
    X(bool, blurBackgroundOnTaskEdit, setBlurBackgroundOnTaskEdit, "CLR_BLUR_BG_ON_TASK_EDIT",        true) \
    X(bool, edgeSwipe,                setEdgeSwipe,                "CLR_EDGE_SWIPE",                  false) \
    X(bool, showTouches,              setShowTouches,              "CLR_SHOW_TOUCHES",                false) \
    X(bool, predictiveKeyboard,       setPredictiveKeyboard,       "CLR_PREDICTIVE_KEYBOARD",         true) \
    X(int,  defaultLanguage,          setDefaultLanguage,          "CLR_DEFAULT_LANGUAGE",            0) \
    X(bool, showReminderHour,         setShowReminderHour,         "CLR_SHOW_REMINDER_HOURS",         false) \
    X(int,  pushDownActionType,       setPushDownActionType,       "CLR_PUSH_DOWN_ACTION_TYPE",       1) \
    X(bool, rightSwipeCompletes,      setRightSwipeCompletes,      "CLR_RIGHT_SWIPE_COMPLETES",       false) \
    X(bool, blinker2,                 setBlinker2,                 "Blinker2",                        false) \
    X(int,  closeWithoutTray,         setCloseWithoutTray,         "NIVRA_CLOSE_WITHOUT_TRAY",        0) \
    X(QByteArray, mainWindowGeometry, setMainWindowGeometry,       "NIVRA_MAIN_WINDOW_GEOMETRY",      QByteArray()) \
    X(QString, pendingNewTask,        setPendingNewTask,           "NIVRA_PENDING_NEW_TASK",          QString()) \
    X(QString, supportAddress,        setSupportAddress,           "NIVRA_SUPPORT_ADDRESS",           QStringLiteral("support@nivra.org")) \
    X(QString, webSite,               setWebSite,                  "NIVRA_WEB_SITE",                  QStringLiteral("https://nivra.org"))
// clang-format on

// The single owner of the user's settings. Values are read from the settings
// file on first use and then served from a cache; every set writes the file at
// once (atomically: a crash mid-write leaves the previous file). Defaults are
// produced by the getters and never written.
class CLROptionsController : public QObject
{
    Q_OBJECT

public:
    // Settings in the given file (tests); the default is $XDG_CONFIG_HOME/nivra/nivra.conf.
    explicit CLROptionsController(const QString &settingsFile = QString());
    ~CLROptionsController();
    CLROptionsController(const CLROptionsController &) = delete;
    CLROptionsController &operator=(const CLROptionsController &) = delete;

    static CLROptionsController *sharedController();
    // Replaces the shared instance (start-up and tests); the caller keeps ownership.
    static void setSharedController(CLROptionsController *controller);


#define CLR_DECLARE_OPTION(type, getter, setter, key, defaultValue)                                          \
    type getter();                                                                                           \
    void setter(type value);
    CLR_PLAIN_OPTIONS(CLR_DECLARE_OPTION)
#undef CLR_DECLARE_OPTION

    // Settings whose getters or setters do more than the plain form.
    bool hourNotifications();
    void setHourNotifications(bool value);
    bool dropboxEnabled();
    void setDropboxEnabled(bool value);
    bool iCloudEnabled();
    void setICloudEnabled(bool value);
    bool topBarLabels();
    void setTopBarLabels(bool value);
    QString userName();
    void setUserName(const QString &value); // a null string is ignored
    uint currentTutorialStep();
    void setCurrentTutorialStep(uint value);
    // The user's goal under "goal string"; nothing until one is stored (an empty goal is one).
    std::optional<QString> goalString();
    void setGoalString(const QString &value);

    // A key outside the table, read from the file at each call and written at once (the
    // always-on-top switch, the welcome window's flag under the build number).
    QVariant userDefault(const QString &key) const;
    void setUserDefault(const QString &key, const QVariant &value);

    bool firstAppLaunch() const;
    void userDidEnterTheApp();
    int numberOfDaysInApp() const;

    // The file the settings live in.
    QString fileName() const;
    // Grows with every set: results derived from settings can tell they are stale.
    quint64 generation() const
    {
        return m_generation;
    }

signals:
    // A sync switch is about to change: sync opts in or out before the value is stored.
    void syncSwitching(bool on);
    // The hourly nudges were switched, and the value is stored.
    void hourNotificationsChanged();

private:
    QVariant cachedValue(const char *key, const QVariant &defaultValue);
    void storeValue(const char *key, const QVariant &value);
    // Writes the changed settings to the file, which only its owner may read.
    void saveSettings();

    std::unique_ptr<QSettings> m_settings;
    QHash<QString, QVariant> m_cache;
    std::optional<QString> m_userName;
    uint m_tutorialStep = 0;
    quint64 m_generation = 0;
};
