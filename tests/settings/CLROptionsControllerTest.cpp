/*
 * Tests the settings controller against its file on disk: every option's default, that each set
 * reaches the file at once and survives a restart, how writes from a second controller are seen,
 * the days-in-app count, the one-time top-bar label switch, and the order of sync and notification
 * signals relative to the stored value. A table of Option entries wraps each getter and setter
 * pair as QVariant functions, so one loop can drive every setting. Most disk checks read a
 * snapshot copy of the file instead of the live one. Recording fakes capture the stored value at
 * the moment each signal handler runs.
 */
#include "settings/CLROptionsController.h"

#include "model/CLRNotificationScheduling.h"
#include "model/CLRSyncControl.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimeZone>

#include <sys/stat.h>

#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// One setting as the user sees it: its key, its default, and how to get and set it.
struct Option
{
    // The settings key, used both to read the raw file and to label failing expectations.
    const char *key;
    // Wrapped with the getter's own type, so its QVariant type decides how otherThan changes it.
    QVariant defaultValue;
    std::function<QVariant(CLROptionsController &)> get;
    std::function<void(CLROptionsController &, const QVariant &)> set;
};

// T is taken from the getter's return type and must match the default's type exactly, so unsigned
// settings need a literal like 0u; Arg is the setter's parameter, which may be a const reference.
template <typename T, typename Arg>
Option option(const char *key, T defaultValue, T (CLROptionsController::*get)(),
              void (CLROptionsController::*set)(Arg))
{
    // decay_t strips const and reference from Arg, so a setter taking const QString & reads the
    // variant as a plain QString.
    return {key, QVariant::fromValue(defaultValue),
            [get](CLROptionsController &c) { return QVariant::fromValue((c.*get)()); },
            [set](CLROptionsController &c, const QVariant &v) { (c.*set)(v.value<std::decay_t<Arg>>()); }};
}

// Keys and defaults written out from the settings table, independently of the controller's own table.
std::vector<Option> allOptions()
{
    using C = CLROptionsController;
    // Each key appears once; the loops in the tests rely on this table alone, so a setting missing
    // here is never checked.
    return {
        option("CLR_DAY_STARTS_H", 8, &C::dayStartsH, &C::setDayStartsH),
        option("CLR_DAY_STARTS_M", 0, &C::dayStartsM, &C::setDayStartsM),
        option("CLR_DAY_ENDS_H", 3, &C::dayEndsH, &C::setDayEndsH),
        option("CLR_DAY_ENDS_M", 0, &C::dayEndsM, &C::setDayEndsM),
        option("CLR_AFTERNOON_H", 18, &C::afternoonH, &C::setAfternoonH),
        option("CLR_AFTERNOON_M", 0, &C::afternoonM, &C::setAfternoonM),
        option("CLR_EVENING_H", 22, &C::eveningH, &C::setEveningH),
        option("CLR_EVENING_M", 0, &C::eveningM, &C::setEveningM),
        option("CLR_WEEK_STARTS_DAY", 2, &C::weekStartsDay, &C::setWeekStartsDay),
        option("CLR_WEEKEND_STARTS_DAY", 7, &C::weekendStartsDay, &C::setWeekendStartsDay),
        option("CLR_LATER_HOURS", 2, &C::laterHours, &C::setLaterHours),
        option("CLR_SOMEDAY_MONTHS", 2, &C::somedayMonths, &C::setSomedayMonths),
        option("CLR_SOUNDS_ENABLED", true, &C::soundsEnabled, &C::setSoundsEnabled),
        option("CLR_CURRENT_SOUND_THEME", 0, &C::currentSoundTheme, &C::setCurrentSoundTheme),
        option("CLR_COMMUNITY_CONGRATULATIONS", 2, &C::communityCongratulations,
               &C::setCommunityCongratulations),
        option("CLR_NOTIFICATIONS_ENABLED", true, &C::notificationsEnabled, &C::setNotificationsEnabled),
        option("CLR_NOTIFICATION_SOUNDS", 1, &C::notificationSounds, &C::setNotificationSounds),
        option("CLR_HOUR_NOTIFS", false, &C::hourNotifications, &C::setHourNotifications),
        option("CLR_FOCUS_RELAX_NOTIFS", true, &C::focusRelaxNotifs, &C::setFocusRelaxNotifs),
        option("CLR_BADGE_TYPE", 1, &C::badgeType, &C::setBadgeType),
        option("CLR_MORNING_REPORTS", true, &C::morningReports, &C::setMorningReports),
        option("CLR_MORNING_REPORTS_H", 7, &C::morningReportsH, &C::setMorningReportsH),
        option("CLR_MORNING_REPORTS_M", 55, &C::morningReportsM, &C::setMorningReportsM),
        option("CLR_EVENING_REPORTS", true, &C::eveningReports, &C::setEveningReports),
        option("CLR_EVENING_REPORTS_H", 22, &C::eveningReportsH, &C::setEveningReportsH),
        option("CLR_EVENING_REPORTS_M", 10, &C::eveningReportsM, &C::setEveningReportsM),
        option("CLR_CURRENT_COLOR_THEME", 4, &C::currentColorTheme, &C::setCurrentColorTheme),
        option("CLR_DIM_NON_TODAY_TASKS", 1, &C::dimNonTodayTasks, &C::setDimNonTodayTasks),
        option("CLR_REMOVE_WHEN_COMPLETE", true, &C::removeTasksWhenCompleting,
               &C::setRemoveTasksWhenCompleting),
        option("CLR_REMOVE_WHEN_ADDING_REMINDER", true, &C::removeTasksWhenAddingReminder,
               &C::setRemoveTasksWhenAddingReminder),
        option("CLR_TOP_BAR_LABELS", true, &C::topBarLabels, &C::setTopBarLabels),
        option("CLR_AUTO_CHANGED_ICON_TYPE", false, &C::autoChangedTopBarIconType,
               &C::setAutoChangedTopBarIconType),
        option("CLR_TOP_BAR_ICON_TYPE", 0, &C::topBarIconType, &C::setTopBarIconType),
        option("CLR_FONT_SIZE", 17, &C::fontSize, &C::setFontSize),
        option("CLR_FONT_BOLD", false, &C::fontBold, &C::setFontBold),
        option("CLR_ASK_FOR_DELETING", true, &C::askForDeleting, &C::setAskForDeleting),
        option("CLR_SCHEDULE_AFTER_ADDING", true, &C::scheduleAfterAdding, &C::setScheduleAfterAdding),
        option("CLR_AUTO_MOVE_FORWARD", true, &C::autoMoveForward, &C::setAutoMoveForward),
        // Off until the user opts in: nothing starts at login unasked.
        option("CLR_LAUNCH_AT_LOGIN", false, &C::launchAtLogin, &C::setLaunchAtLogin),
        option("CLR_REMINDERS_CATCH", false, &C::remindersCatch, &C::setRemindersCatch),
        option("CLR_SHOW_SYNC_PROGRESS", true, &C::showSyncProgress, &C::setShowSyncProgress),
        option("CLR_DROPBOX_ENABLED", false, &C::dropboxEnabled, &C::setDropboxEnabled),
        option("CLR_ICLOUD_ENABLED", false, &C::iCloudEnabled, &C::setICloudEnabled),
        option("CLR_USER_NAME", QStringLiteral("Stranger"), &C::userName, &C::setUserName),
        option("CLR_TUTORIAL_STEP", 0u, &C::currentTutorialStep, &C::setCurrentTutorialStep),
        option("CLR_SLEEP_SCREEN", true, &C::disableScreenSleeping, &C::setDisableScreenSleeping),
        option("CLR_SPRING_BOUNCE", false, &C::springBounce, &C::setSpringBounce),
        option("CLR_VIBRATE", true, &C::vibrate, &C::setVibrate),
        option("CLR_BLUR_BG_ON_TASK_EDIT", true, &C::blurBackgroundOnTaskEdit,
               &C::setBlurBackgroundOnTaskEdit),
        option("CLR_EDGE_SWIPE", false, &C::edgeSwipe, &C::setEdgeSwipe),
        option("CLR_SHOW_TOUCHES", false, &C::showTouches, &C::setShowTouches),
        option("CLR_PREDICTIVE_KEYBOARD", true, &C::predictiveKeyboard, &C::setPredictiveKeyboard),
        option("CLR_DEFAULT_LANGUAGE", 0, &C::defaultLanguage, &C::setDefaultLanguage),
        option("CLR_SHOW_REMINDER_HOURS", false, &C::showReminderHour, &C::setShowReminderHour),
        option("CLR_PUSH_DOWN_ACTION_TYPE", 1, &C::pushDownActionType, &C::setPushDownActionType),
        option("CLR_RIGHT_SWIPE_COMPLETES", false, &C::rightSwipeCompletes, &C::setRightSwipeCompletes),
    };
}

// A value of the same kind that differs from the default.
QVariant otherThan(const QVariant &value)
{
    // Dispatches on the stored type, so each option gets a value its setter accepts: 8 becomes 11,
    // true becomes false, the tutorial step 0u becomes 5, and the user name becomes "Ada".
    switch (value.typeId()) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
        return value.toInt() + 3;
    case QMetaType::UInt:
        return value.toUInt() + 5;
    default:
        // Strings are the only other type in the table; "Ada" differs from the default user name
        // "Stranger".
        return QStringLiteral("Ada");
    }
}

std::string text(const QVariant &value)
{
    // QSettings returns an invalid QVariant for a missing key, so "<absent>" marks a key that was
    // never written; valid values compare by their string form, so 11 and "11" read from disk
    // match.
    return value.isValid() ? value.toString().toStdString() : "<absent>";
}

std::string text(const QStringList &list)
{
    // An empty list gives the empty string, which is what the directory checks compare against.
    return list.join(QLatin1Char(',')).toStdString();
}

class CLROptionsControllerTest : public ::testing::Test
{
protected:
    // A copy of the settings file as it is on disk now: what a process started after a crash would
    // read. (Controllers in one process share Qt's parsed copy of a file, so a copy is the honest test.)
    QString snapshot()
    {
        // A counter gives each copy a new name: QFile::copy does not overwrite an existing file,
        // and a fresh path also keeps Qt from handing back an earlier parsed copy.
        const QString copy = env.path(QStringLiteral("snapshot-%1.conf").arg(++m_snapshots));
        QFile::copy(file, copy);
        return copy;
    }

    std::string storedOnDisk(const char *key)
    {
        // Reading a snapshot shows what the file holds now, not what a controller in this process
        // has cached.
        return text(QSettings(snapshot(), QSettings::IniFormat).value(QLatin1String(key)));
    }

    void writeFile(const QByteArray &contents)
    {
        // A fresh environment has no config directory, and the controller's file must sit at this
        // path.
        QDir().mkpath(env.path(QStringLiteral("config/nivra")));
        QFile out(file);
        // ASSERT is allowed here because the function returns void; on failure the test stops
        // before the controller reads a missing file.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents);
    }

    TestEnvironment env;
    // Built after env in declaration order, and file after dir, since each depends on the one
    // before.
    const QString dir = env.path(QStringLiteral("config/nivra"));
    const QString file = dir + QStringLiteral("/nivra.conf");

private:
    // Only grows, so no two snapshots in one test share a name.
    int m_snapshots = 0;
};

TEST_F(CLROptionsControllerTest, FreshFileGivesDefaultsAndReadingWritesNothing)
{
    {
        // The inner scope destroys the controller before the directory is listed, so the listing
        // also covers anything written on destruction.
        CLROptionsController options(file);
        for (const Option &o : allOptions())
            EXPECT_EQ(text(o.get(options)), text(o.defaultValue)) << o.key;
        // No entry has been recorded yet, so this is a first launch and zero days have passed.
        EXPECT_TRUE(options.firstAppLaunch());
        EXPECT_EQ(options.numberOfDaysInApp(), 0);
    }
    // Hidden and System are included so lock or temporary files would also show; an empty listing
    // means reading wrote nothing.
    EXPECT_EQ(text(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System)), "");
}

TEST_F(CLROptionsControllerTest, SetValuesAreFlushedAtOnceUnderTheirKeysAndSurviveARestart)
{
    const std::vector<Option> options = allOptions();
    CLROptionsController writer(file);
    for (const Option &o : options)
        o.set(writer, otherThan(o.defaultValue));

    // Taken while the writer is still alive: every set must already be on disk.
    const QString afterCrash = snapshot();
    const QSettings raw(afterCrash, QSettings::IniFormat);
    CLROptionsController restartedAfterCrash(afterCrash);
    // The second restart reads the live file, to show the value also holds when read through the
    // same path.
    CLROptionsController restarted(file);
    for (const Option &o : options) {
        const std::string expected = text(otherThan(o.defaultValue));
        // Checks the exact key name in the raw file, which a controller reading its own key could
        // not catch.
        EXPECT_TRUE(raw.contains(QLatin1String(o.key))) << o.key;
        EXPECT_EQ(text(o.get(restartedAfterCrash)), expected) << o.key;
        EXPECT_EQ(text(o.get(restarted)), expected) << o.key;
    }
}

TEST_F(CLROptionsControllerTest, ReaderKeepsItsCachedValueWhenAnotherWriterChangesTheFile)
{
    CLROptionsController reader(file);
    CLROptionsController writer(file);
    // The first reads fill the reader's cache before the writer changes anything.
    EXPECT_EQ(reader.dayStartsH(), 8);
    EXPECT_EQ(reader.userName(), QStringLiteral("Stranger"));
    EXPECT_EQ(reader.currentTutorialStep(), 0u);

    writer.setDayStartsH(6);
    writer.setUserName(QStringLiteral("Ada"));
    writer.setCurrentTutorialStep(3);

    // The reader still returns its cached values even though the file now holds 6 and "Ada".
    EXPECT_EQ(reader.dayStartsH(), 8);
    EXPECT_EQ(reader.userName(), QStringLiteral("Stranger"));
    // A tutorial step of 0 counts as not read yet, so the reader picks up 3, and then keeps it.
    EXPECT_EQ(reader.currentTutorialStep(), 3u);
    writer.setCurrentTutorialStep(5);
    EXPECT_EQ(reader.currentTutorialStep(), 3u);

    // A controller over a snapshot reads the file afresh, proving the writer's values did reach
    // disk.
    CLROptionsController fresh(snapshot());
    EXPECT_EQ(fresh.dayStartsH(), 6);
    EXPECT_EQ(fresh.userName(), QStringLiteral("Ada"));
}

TEST_F(CLROptionsControllerTest, DaysInAppCountElapsedWholeDaysAcrossADaylightSavingChange)
{
    // Berlin skips an hour on 2026-03-29: calendar days and elapsed days part ways here.
    TestEnvironment::setTimeZone("Europe/Berlin");
    const QDateTime firstLaunch(QDate(2026, 3, 28), QTime(12, 0), QTimeZone("Europe/Berlin"));
    // The test clock is set before the controller exists, so the first entry is stamped with this
    // instant.
    env.clock().set(firstLaunch);
    CLROptionsController options(file);
    options.userDidEnterTheApp();
    EXPECT_FALSE(options.firstAppLaunch());

    const struct
    {
        qint64 elapsed;
        int days;
    } cases[] = {{0, 0}, {24 * 3600 - 1, 0}, {24 * 3600, 1}, {47 * 3600 + 59 * 60, 1}, {48 * 3600, 2}};
    for (const auto &c : cases) {
        // addSecs moves by real elapsed time, so the added hour of the time change is not counted
        // twice.
        env.clock().set(firstLaunch.addSecs(c.elapsed));
        EXPECT_EQ(options.numberOfDaysInApp(), c.days) << c.elapsed << " s";
    }

    // Entering again later leaves the first instant alone, also for a process started now.
    options.userDidEnterTheApp();
    // The clock is still at 48 h, so 2 days shows that the second entry did not reset the stored
    // first instant.
    EXPECT_EQ(CLROptionsController(snapshot()).numberOfDaysInApp(), 2);
}

TEST_F(CLROptionsControllerTest, TopBarLabelsSwitchOffOnceOnTheFirstReadFromTheSecondDay)
{
    CLROptionsController options(file);
    options.userDidEnterTheApp();
    // Three days is past the point where the labels switch off, so the first read afterwards
    // triggers the switch.
    env.clock().advance(3 * 86400);

    EXPECT_FALSE(options.topBarLabels());
    // Reading writes both keys: the labels turn off and the auto-changed flag is set so the switch
    // happens only once.
    EXPECT_EQ(storedOnDisk("CLR_TOP_BAR_LABELS"), "false");
    EXPECT_EQ(storedOnDisk("CLR_AUTO_CHANGED_ICON_TYPE"), "true");

    // Once the flag is stored, a later read no longer switches the labels off, so the user's
    // choice stands, also for a new process.
    options.setTopBarLabels(true);
    EXPECT_TRUE(options.topBarLabels());
    EXPECT_TRUE(CLROptionsController(snapshot()).topBarLabels());
}

TEST_F(CLROptionsControllerTest, TopBarLabelsStayOnBeforeTheSecondDay)
{
    CLROptionsController options(file);
    options.userDidEnterTheApp();
    // One second short of two days counts as one whole day, so the switch must not happen yet.
    env.clock().advance(2 * 86400 - 1);

    EXPECT_TRUE(options.topBarLabels());
    // Nothing is written, so the default still applies and a later read can still make the switch.
    EXPECT_EQ(storedOnDisk("CLR_TOP_BAR_LABELS"), "<absent>");
    EXPECT_EQ(storedOnDisk("CLR_AUTO_CHANGED_ICON_TYPE"), "<absent>");
}

TEST_F(CLROptionsControllerTest, NullUserNameIsIgnored)
{
    CLROptionsController options(file);
    // A null QString is ignored, and no key is written for it.
    options.setUserName(QString());
    EXPECT_EQ(options.userName(), QStringLiteral("Stranger"));
    EXPECT_EQ(storedOnDisk("CLR_USER_NAME"), "<absent>");

    options.setUserName(QStringLiteral("Ada"));
    // A null name after a real one keeps the real one, both in memory and on disk.
    options.setUserName(QString());
    EXPECT_EQ(options.userName(), QStringLiteral("Ada"));
    EXPECT_EQ(CLROptionsController(snapshot()).userName(), QStringLiteral("Ada"));
}

// Records each call with the value stored on disk at that moment.
class RecordingSync final : public CLRSyncControl
{
public:
    // stored reads the disk at call time, so each recorded call shows whether the new value was
    // written before or after the signal.
    explicit RecordingSync(std::function<std::string()> stored) : m_stored(std::move(stored)) {}
    void optIn() override { calls.push_back("optIn, stored " + m_stored()); }
    void optOut() override { calls.push_back("optOut, stored " + m_stored()); }
    // Setup records no stored value; the sync tests expect only opt-in and opt-out calls.
    void setup() override { calls.push_back("setup"); }

    std::vector<std::string> calls;

private:
    std::function<std::string()> m_stored;
};

struct SyncSetting
{
    // Used both to read the stored value and as the printed name of each parameter.
    const char *key;
    void (CLROptionsController::*set)(bool);
    bool (CLROptionsController::*get)();
};

// gtest calls this to print the parameter in test output, so failures name the backend key instead
// of raw bytes.
void PrintTo(const SyncSetting &setting, std::ostream *out)
{
    *out << setting.key;
}

class CLROptionsControllerSyncTest : public CLROptionsControllerTest,
                                     public ::testing::WithParamInterface<SyncSetting>
{
};

TEST_P(CLROptionsControllerSyncTest, SyncControllerIsToldBeforeTheValueChanges)
{
    const SyncSetting setting = GetParam();
    // The recorder reads this setting's key, so the same test serves both backends.
    RecordingSync sync([&] { return storedOnDisk(setting.key); });
    CLROptionsController options(file);
    QObject::connect(&options, &CLROptionsController::syncSwitching,
                     [&](bool on) { on ? sync.optIn() : sync.optOut(); });

    (options.*setting.set)(true);
    (options.*setting.set)(false);

    // Opt-in sees nothing stored and opt-out still sees true, so syncSwitching is emitted before
    // the new value is written.
    EXPECT_EQ(sync.calls, (std::vector<std::string>{"optIn, stored <absent>", "optOut, stored true"}));
    // After both switches the last value is on disk and in the controller.
    EXPECT_EQ(storedOnDisk(setting.key), "false");
    EXPECT_FALSE((options.*setting.get)());
}

INSTANTIATE_TEST_SUITE_P(
    Backends, CLROptionsControllerSyncTest,
    ::testing::Values(SyncSetting{"CLR_ICLOUD_ENABLED", &CLROptionsController::setICloudEnabled,
                                  &CLROptionsController::iCloudEnabled},
                      SyncSetting{"CLR_DROPBOX_ENABLED", &CLROptionsController::setDropboxEnabled,
                                  &CLROptionsController::dropboxEnabled}));

class RecordingScheduling final : public CLRNotificationScheduling
{
public:
    explicit RecordingScheduling(std::function<std::string()> stored) : m_stored(std::move(stored)) {}
    // Records the stored value as the rescheduling starts, to show the hour setting was written
    // first.
    void rescheduleAll() override { calls.push_back("rescheduleAll, stored " + m_stored()); }
    void askForPermissionsAndRescheduleAll() override
    {
        calls.push_back("askForPermissionsAndRescheduleAll");
    }

    std::vector<std::string> calls;

private:
    std::function<std::string()> m_stored;
};

TEST_F(CLROptionsControllerTest, HourNotificationsRescheduleEverythingOnceTheValueIsStored)
{
    RecordingScheduling hub([&] { return storedOnDisk("CLR_HOUR_NOTIFS"); });
    CLROptionsController options(file);
    QObject::connect(&options, &CLROptionsController::hourNotificationsChanged, [&] { hub.rescheduleAll(); });

    options.setHourNotifications(true);

    // The signal comes after the write, the opposite order from the sync switch, so rescheduling
    // already sees true.
    EXPECT_EQ(hub.calls, std::vector<std::string>{"rescheduleAll, stored true"});
    EXPECT_TRUE(options.hourNotifications());
}

TEST_F(CLROptionsControllerTest, HandEditedValuesAreReturnedUnchecked)
{
    // Values a user might type by hand: an hour past 23, a weekday past 7, a bool written as 0,
    // and plain text and numbers.
    writeFile("[General]\n"
              "CLR_DAY_STARTS_H=25\n"
              "CLR_WEEK_STARTS_DAY=9\n"
              "CLR_SOUNDS_ENABLED=0\n"
              "CLR_NOTIFICATIONS_ENABLED=false\n"
              "CLR_USER_NAME=Ada\n"
              "CLR_TUTORIAL_STEP=3\n");
    CLROptionsController options(file);

    // Out-of-range values come back as written; the controller does not clamp them.
    EXPECT_EQ(options.dayStartsH(), 25);
    EXPECT_EQ(options.weekStartsDay(), 9);
    // 0 and false both read as false through QVariant's conversion.
    EXPECT_FALSE(options.soundsEnabled());
    EXPECT_FALSE(options.notificationsEnabled());
    EXPECT_EQ(options.userName(), QStringLiteral("Ada"));
    EXPECT_EQ(options.currentTutorialStep(), 3u);
}

ino_t inode(const QString &path)
{
    struct stat info = {};
    // stat returns 0 on success; the inode number tells whether the path now names a different
    // file.
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_ino;
}

TEST_F(CLROptionsControllerTest, EverySetReplacesTheFileAndLeavesNoTemporaryFileBehind)
{
    CLROptionsController options(file);
    // The first set creates the file, so there is an inode to compare against.
    options.setDayStartsH(6);
    const ino_t before = inode(file);
    QFile previous(file);
    // Opened before the next sets, so it keeps pointing at the old file if the file is replaced.
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));

    options.setDayStartsH(7);
    // Two more sets, each of which must go through the same replace step.
    options.setUserName(QStringLiteral("Ada"));

    // A new inode means each write produced a new file that then took the old name.
    EXPECT_NE(inode(file), before);
    // A reader holding the old file still sees it whole: it was replaced, not rewritten in place.
    EXPECT_TRUE(previous.readAll().contains("CLR_DAY_STARTS_H=6"));
    // Only the settings file remains, so the temporary file used for each replace was renamed, not
    // left behind.
    EXPECT_EQ(text(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System)), "nivra.conf");
}

} // namespace
