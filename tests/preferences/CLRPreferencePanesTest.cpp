/*
 * Runs one parameterised test per row of paneCases. Each row names a pane and a control by object
 * name, an action that changes the control, and checks against the options controller and the
 * fixture's fakes. After the change, the checks run on the live controller. They run again on a
 * controller reloaded from the settings file, which is made the shared controller for that run. So
 * each control must both write through at once and persist to the file.
 */
#include "PreferencesFixture.h"

#include "appearance/CLRColorTheme.h"
#include "preferences/CLRLaunchAtLoginController.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include <functional>

namespace {

// One control of one pane: what the user does to it, and what must follow.
struct PaneCase
{
    // Used as the suffix of the test name, so it must be a valid gtest identifier that is unique
    // within the table.
    const char *name;
    const char *pane;
    const char *control;
    std::function<void(QWidget *)> change;
    // Receives the controller to check, first the live one and then the reloaded one, plus the
    // fixture for its fakes.
    std::function<void(CLROptionsController &, const PreferencesFixture &)> expect;
};

std::function<void(QWidget *)> toggle(bool on)
{
    // The target state is captured by value, so each row's action keeps its own.
    return [on](QWidget *w) {
        auto *box = qobject_cast<QAbstractButton *>(w);
        ASSERT_TRUE(box);
        // From the other state, so the change is real whatever the default.
        box->setChecked(!on);
        box->setChecked(on);
    };
}
std::function<void(QWidget *)> pick(int index)
{
    return [index](QWidget *w) {
        auto *box = qobject_cast<QComboBox *>(w);
        ASSERT_TRUE(box);
        // The same approach as toggle: pick(0) first moves to index 1, and pick(5) first moves to
        // index 0. So the change to the target index fires even if that index was already
        // selected.
        box->setCurrentIndex(index == 0 ? 1 : 0);
        box->setCurrentIndex(index);
    };
}
std::function<void(QWidget *)> number(int value)
{
    return [value](QWidget *w) { qobject_cast<QSpinBox *>(w)->setValue(value); };
}
std::function<void(QWidget *)> time(int hour, int minute)
{
    // QTime(hour, minute) leaves the seconds at zero, matching the hour and minute pair that the
    // checks compare.
    return [hour, minute](QWidget *w) { qobject_cast<QTimeEdit *>(w)->setTime(QTime(hour, minute)); };
}
std::function<void(QWidget *)> text(const QString &value)
{
    return [value](QWidget *w) { qobject_cast<QLineEdit *>(w)->setText(value); };
}

using O = CLROptionsController;
using F = PreferencesFixture;

// Combo indexes start at 0, but some stored values do not. Index 0 of weekStarts reads back as day
// 1, and index 5 of weekendStarts as day 6. The sound, badge type and colour theme keep the index
// unchanged. The hide-non-today switch stores 2 when on and 0 when off.
const PaneCase paneCases[] = {
    {"SyncOn", "CLROSXOptionsViewControllerSync", "dropboxEnabled", toggle(true),
     [](O &o, const F &f) {
         EXPECT_TRUE(o.iCloudEnabled());
         // Switching on must set iCloudEnabled, and optIn must be the last call that the fake sync
         // recorded.
         EXPECT_EQ(f.sync.calls.last(), "optIn");
     }},
    {"SyncOff", "CLROSXOptionsViewControllerSync", "dropboxEnabled", toggle(false),
     [](O &o, const F &f) {
         EXPECT_FALSE(o.iCloudEnabled());
         EXPECT_EQ(f.sync.calls.last(), "optOut");
     }},
    {"SyncLine", "CLROSXOptionsViewControllerSync", "showLine", toggle(false),
     [](O &o, const F &) { EXPECT_FALSE(o.showSyncProgress()); }},
    {"WeekStartsFirstEntry", "CLROSXOptionsViewControllerTime", "weekStarts", pick(0),
     [](O &o, const F &) { EXPECT_EQ(o.weekStartsDay(), 1); }},
    {"WeekendStartsFriday", "CLROSXOptionsViewControllerTime", "weekendStarts", pick(5),
     [](O &o, const F &) { EXPECT_EQ(o.weekendStartsDay(), 6); }},
    {"LaterPeriod", "CLROSXOptionsViewControllerTime", "laterPeriod", number(5),
     [](O &o, const F &) { EXPECT_EQ(o.laterHours(), 5); }},
    {"SomedayPeriod", "CLROSXOptionsViewControllerTime", "somedayPeriod", number(7),
     [](O &o, const F &) { EXPECT_EQ(o.somedayMonths(), 7); }},
    {"DayStarts", "CLROSXOptionsViewControllerTime", "dayStartsDate", time(6, 0),
     [](O &o, const F &) { EXPECT_EQ(QTime(o.dayStartsH(), o.dayStartsM()), QTime(6, 0)); }},
    {"DayEnds", "CLROSXOptionsViewControllerTime", "dayEndsDate", time(2, 30),
     [](O &o, const F &) { EXPECT_EQ(QTime(o.dayEndsH(), o.dayEndsM()), QTime(2, 30)); }},
    {"Afternoon", "CLROSXOptionsViewControllerTime", "afternoonDate", time(17, 15),
     [](O &o, const F &) { EXPECT_EQ(QTime(o.afternoonH(), o.afternoonM()), QTime(17, 15)); }},
    {"Evening", "CLROSXOptionsViewControllerTime", "eveningDate", time(21, 45),
     [](O &o, const F &) { EXPECT_EQ(QTime(o.eveningH(), o.eveningM()), QTime(21, 45)); }},
    {"Notifications", "CLROSXOptionsViewControllerNotifications", "notifsEnabled", toggle(false),
     [](O &o, const F &) { EXPECT_FALSE(o.notificationsEnabled()); }},
    {"HourNotifications", "CLROSXOptionsViewControllerNotifications", "hourNotifsEnabled", toggle(true),
     [](O &o, const F &) { EXPECT_TRUE(o.hourNotifications()); }},
    {"NotificationSound", "CLROSXOptionsViewControllerNotifications", "notifSound", pick(2),
     [](O &o, const F &) { EXPECT_EQ(o.notificationSounds(), 2); }},
    {"BadgeType", "CLROSXOptionsViewControllerNotifications", "badgeType", pick(3),
     [](O &o, const F &) { EXPECT_EQ(o.badgeType(), 3); }},
    {"MorningReports", "CLROSXOptionsViewControllerNotifications", "morningReports", toggle(false),
     [](O &o, const F &) { EXPECT_FALSE(o.morningReports()); }},
    {"EveningReports", "CLROSXOptionsViewControllerNotifications", "eveningReports", toggle(false),
     [](O &o, const F &) { EXPECT_FALSE(o.eveningReports()); }},
    {"FocusRelax", "CLROSXOptionsViewControllerNotifications", "focusRelaxNotifications", toggle(false),
     [](O &o, const F &) { EXPECT_FALSE(o.focusRelaxNotifs()); }},
    {"MorningReportTime", "CLROSXOptionsViewControllerNotifications", "morningReportsDate", time(6, 40),
     [](O &o, const F &) { EXPECT_EQ(QTime(o.morningReportsH(), o.morningReportsM()), QTime(6, 40)); }},
    {"EveningReportTime", "CLROSXOptionsViewControllerNotifications", "eveningReportsDate", time(23, 5),
     [](O &o, const F &) { EXPECT_EQ(QTime(o.eveningReportsH(), o.eveningReportsM()), QTime(23, 5)); }},
    {"RemindersOnImportsAtOnce", "CLROSXOptionsViewControllerSiriAndReminders", "siriEnabled", toggle(true),
     [](O &o, const F &f) {
         EXPECT_TRUE(o.remindersCatch());
         // Switching on must import once at once, as counted by the fake reminders.
         EXPECT_EQ(f.reminders.imports, 1);
     }},
    {"RemindersOffImportsNothing", "CLROSXOptionsViewControllerSiriAndReminders", "siriEnabled",
     toggle(false),
     [](O &o, const F &f) {
         EXPECT_FALSE(o.remindersCatch());
         // Only the switch-on that set the state up imported.
         EXPECT_EQ(f.reminders.imports, 1);
     }},
    {"RemindersFolder", "CLROSXOptionsViewControllerSiriAndReminders", "remindersFolder",
     text("/home/ada/tasks"), [](O &o, const F &) { EXPECT_EQ(o.remindersFolder(), "/home/ada/tasks"); }},
    {"AutoMoveForward", "CLROSXOptionsViewControllerMisc", "automoveTaskForward", toggle(false),
     [](O &o, const F &) { EXPECT_FALSE(o.autoMoveForward()); }},
    {"LaunchAtLoginOff", "CLROSXOptionsViewControllerMisc", "launchAtLogin", toggle(false),
     [](O &o, const F &) {
         EXPECT_FALSE(o.launchAtLogin());
         // Switching off must leave no autostart file at all, not merely a disabled one.
         EXPECT_FALSE(QFile::exists(CLRLaunchAtLoginController::entryPath()));
     }},
    {"LaunchAtLoginOn", "CLROSXOptionsViewControllerMisc", "launchAtLogin", toggle(true),
     [](O &o, const F &) {
         EXPECT_TRUE(o.launchAtLogin());
         // A fresh launch-at-login controller reads the autostart folder itself, so this checks
         // the file on disk and not only the stored preference.
         EXPECT_TRUE(CLRLaunchAtLoginController().launchAtLogin());
     }},
    {"FirstName", "CLROSXOptionsViewControllerMisc", "firstName", text("Ada"),
     [](O &o, const F &) { EXPECT_EQ(o.userName(), "Ada"); }},
    {"ScheduleAutomatically", "CLROSXOptionsViewControllerMisc", "scheduleAutomatically", toggle(false),
     [](O &o, const F &) { EXPECT_FALSE(o.scheduleAfterAdding()); }},
    {"ConfirmDeleting", "CLROSXOptionsViewControllerMisc", "confirmDeleting", toggle(false),
     [](O &o, const F &) { EXPECT_FALSE(o.askForDeleting()); }},
    {"HideNonTodayOn", "CLROSXOptionsViewControllerMisc", "hideNonTodayReminders", toggle(true),
     [](O &o, const F &) { EXPECT_EQ(o.dimNonTodayTasks(), 2); }},
    {"HideNonTodayOff", "CLROSXOptionsViewControllerMisc", "hideNonTodayReminders", toggle(false),
     [](O &o, const F &) { EXPECT_EQ(o.dimNonTodayTasks(), 0); }},
    {"HideCompletedSubtasks", "CLROSXOptionsViewControllerMisc", "hideCompletedSubtasks", toggle(false),
     [](O &o, const F &) { EXPECT_FALSE(o.removeTasksWhenCompleting()); }},
    {"HideSubtasksWithReminders", "CLROSXOptionsViewControllerMisc", "hideSubtasksWithReminders",
     toggle(false), [](O &o, const F &) { EXPECT_FALSE(o.removeTasksWhenAddingReminder()); }},
    {"ColorTheme", "CLROSXOptionsViewControllerColors", "colorTheme", pick(7),
     [](O &o, const F &f) {
         EXPECT_EQ(o.currentColorTheme(), 7);
         // The fixture's colours controller must pick up theme 7 at once: its colour for tab 2
         // must equal the static lookup for that theme.
         EXPECT_EQ(f.colors.mainColorForTab(2), CLRColorsController::mainColorForTab(2, 7));
     }},
    {"Sounds", "CLROSXOptionsViewControllerSounds", "soundsEnabled", toggle(false),
     [](O &o, const F &) { EXPECT_FALSE(o.soundsEnabled()); }},
    {"CompletionSound", "CLROSXOptionsViewControllerSounds", "completionSound", pick(4),
     [](O &o, const F &) { EXPECT_EQ(o.communityCongratulations(), 4); }},
};

} // namespace

// Inherits the fixture for its options, panes and fakes, and takes each PaneCase as its parameter.
class CLRPreferencePanesTest : public PreferencesFixture, public ::testing::WithParamInterface<PaneCase>
{
};

// Each control writes its preference the moment it changes, with its side
// effect; the value also reaches the settings file.
TEST_P(CLRPreferencePanesTest, AControlWritesItsPreference)
{
    const PaneCase &c = GetParam();
    // Looks up the widget by pane identifier and object name, so a renamed control fails here,
    // with its name in the message.
    QWidget *widget = control<QWidget>(QString::fromLatin1(c.pane), QString::fromLatin1(c.control));
    ASSERT_TRUE(widget) << c.control;
    c.change(widget);
    c.expect(options, *this);
    // A restart reads the same from the file.
    CLROptionsController restarted(options.fileName());
    // The reloaded controller is shared only while its checks run. The live one is then restored,
    // so nothing is left pointing at a local that is about to go out of scope.
    CLROptionsController::setSharedController(&restarted);
    c.expect(restarted, *this);
    CLROptionsController::setSharedController(&options);
}

// Each row becomes its own test, named after its name field, for example
// Panes/CLRPreferencePanesTest.AControlWritesItsPreference/SyncOn.
INSTANTIATE_TEST_SUITE_P(Panes, CLRPreferencePanesTest, ::testing::ValuesIn(paneCases),
                         [](const auto &info) { return std::string(info.param.name); });
