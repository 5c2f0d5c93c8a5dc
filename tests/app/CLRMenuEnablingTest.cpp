/*
 * Checks, for each of several arranged selections and edit histories, that each named entry of the
 * application menu is enabled exactly when the situation's list names it. Each Situation carries a
 * callback that drives the shared fixture (deselecting, selecting a task, switching tabs, pressing
 * keys or cutting) and the expected set of enabled object names, built by adding lists together.
 * The test runs the callback, calls menuWillOpen so enabling is recomputed, walks the whole menu
 * tree through addEntries and compares every entry with the list. It also checks that the
 * right-click task menu holds task commands but not quitting. SetUp builds the task tree and
 * clears undo history before any situation is arranged.
 */
#include "ShellFixture.h"

#include "model/CLRUndoManager.h"

#include "model/CLRUndoManager.h"

#include <QMenu>

#include <functional>

// Declared ahead so Situation's callback can take the fixture by reference before the class body,
// which itself names Situation as its parameter type, is defined.
class CLRMenuEnablingTest;

namespace {

// Entries that are enabled whatever is selected.
const QStringList alwaysEnabled = {"taskMenu",
                                   "editMenu",
                                   "superpowersMenu",
                                   "dashboardItem",
                                   "addTaskItem",
                                   "preferencesItem",
                                   "alwaysOnTopItem",
                                   "helpMenu",
                                   "feedbackItem",
                                   "bugReportItem",
                                   "featureRequestItem",
                                   "quitItem",
                                   "exportBackupItem",
                                   "restoreBackupItem",
                                   "destressSuperpowerItem",
                                   "destressSuperpowerItem30",
                                   "destressSuperpowerItem1",
                                   "destressSuperpowerItem2",
                                   "destressSuperpowerItem5",
                                   "destressSuperpowerItem10",
                                   "giveMeMoreTimeSuperpowerItem",
                                   "giveMeMoreTimeSuperpowerItem1",
                                   "giveMeMoreTimeSuperpowerItem2",
                                   "giveMeMoreTimeSuperpowerItem3",
                                   "giveMeMoreTimeSuperpowerItem4",
                                   "travelBackInTimeSuperpowerItem",
                                   "travelBackInTimeSuperpowerItem1",
                                   "travelBackInTimeSuperpowerItem2",
                                   "travelBackInTimeSuperpowerItem3",
                                   "travelBackInTimeSuperpowerItem4",
                                   "travelBackInTimeSuperpowerItem5"};

// Entries that a selected task enables, in every tab.
const QStringList withATask = {"addSubtaskItem",     "editTitleItem",    "completeItem",   "removeItem",
                               "moveToOrganizeItem", "snoozeItem",       "snoozeNow",      "snooze15min",
                               "snoozeHour",         "snoozeLaterToday", "snoozeTomorrow", "snoozeAfternoon",
                               "snoozeEvening",      "snoozeNextWeek",   "snoozeWeekend",  "snoozeNextMonth",
                               "snoozeSomeday",      "snoozePickDate",   "cutItem",        "cutMenuItem",
                               "deleteMenuItem",     "moveUpItem",       "moveDownItem"};

// One parameter of the suite: name labels the generated test and its printed value, arrange puts
// the fixture into the situation, and enabled lists the object names expected enabled.
struct Situation
{
    const char *name;
    std::function<void(CLRMenuEnablingTest &)> arrange;
    // An exact set: a name missing here is expected disabled, so a new menu entry must have its
    // name added to the right list or every situation fails on it.
    QStringList enabled;
};

// googletest finds this through argument-dependent lookup when printing a parameter; without it a
// failing case would be shown as the struct's raw bytes.
void PrintTo(const Situation &situation, std::ostream *out)
{
    *out << situation.name;
}

// Collects every non-separator action depth first, a submenu's own action before its entries, so
// nested snooze and superpower items are checked too; it appends to entries without clearing it.
void addEntries(QMenu *menu, QList<QAction *> &entries)
{
    for (QAction *entry : menu->actions()) {
        if (entry->isSeparator())
            continue;
        entries << entry;
        // Plain actions have no menu and return null here, which ends the recursion.
        if (QMenu *submenu = entry->menu<QMenu *>())
            addEntries(submenu, entries);
    }
}

} // namespace

// Organize: Alpha, then Beta holding Child; Do: Later; Done: Finished.
class CLRMenuEnablingTest : public ShellFixture, public ::testing::WithParamInterface<Situation>
{
public:
    // What the situations below arrange with.
    using ShellFixture::commands;
    using ShellFixture::press;
    using ShellFixture::select;

    // Positions 0 to 3 order the roots; Child goes under Beta at position 0. Beta's subtask count
    // is refreshed only after Child exists. Later's date an hour ahead and Finished's completion
    // an hour back keep both clearly on either side of the present.
    void SetUp() override
    {
        ShellFixture::SetUp();
        alpha = newTask("Alpha", nullptr, 0);
        beta = newTask("Beta", nullptr, 1);
        child = newTask("Child", beta, 0);
        beta->refreshSubtasksCount();
        later = newTask("Later", nullptr, 2);
        later->setLaterDate(Clock::now().addSecs(3600));
        finished = newTask("Finished", nullptr, 3);
        finished->setCompletedDate(Clock::now().addSecs(-3600));
        showWindow();
        // Building the fixture is not something the user could undo.
        context()->undoManager()->removeAllActions();
    }
    // settle lets the tab switch finish before a situation goes on to select in that tab.
    void showTab(int tab)
    {
        core()->switchToTab(tab);
        settle();
    }
    // Clears the selection on the list's selection model directly rather than by key or click,
    // then settles so the cleared state is in place before the menu is checked.
    void deselect(int tab)
    {
        list(tab)->selectionModel()->clear();
        settle();
    }

    CLRTask *alpha = nullptr;
    CLRTask *beta = nullptr;
    CLRTask *child = nullptr;
    CLRTask *later = nullptr;
    CLRTask *finished = nullptr;
};

// Enabling is recomputed after arranging, so the situation's final state is what counts.
TEST_P(CLRMenuEnablingTest, EveryEntryFollowsItsRule)
{
    GetParam().arrange(*this);
    // Without this call the entries would keep whatever state they were last given instead of
    // reflecting the arranged situation.
    commands->menuWillOpen();

    QList<QAction *> entries;
    addEntries(commands->appMenu(), entries);
    // A floor of more than 50 entries keeps the loop from passing on an empty or partly built
    // menu, where no comparison would run.
    ASSERT_GT(entries.size(), 50);
    for (QAction *entry : entries) {
        const QString name = entry->objectName();
        // ASSERT stops at the first unnamed entry, since without an object name it cannot appear
        // in any rule list.
        ASSERT_FALSE(name.isEmpty()) << "an entry without a rule: " << entry->text().toStdString();
        // Both directions fail: an enabled entry missing from the list, and a listed entry left
        // disabled.
        EXPECT_EQ(entry->isEnabled(), GetParam().enabled.contains(name)) << name.toStdString();
    }
    // Right click offers the task's commands alone, with the same rules.
    QList<QAction *> taskEntries;
    // Two probes only: a task command must be present and an application-wide command must not.
    addEntries(commands->taskMenu(), taskEntries);
    EXPECT_TRUE(taskEntries.contains(commands->action("snoozeTomorrow")));
    EXPECT_FALSE(taskEntries.contains(commands->action("quitItem")));
}

// The last argument names each generated test after Situation::name, so names must be unique and
// made of letters, digits and underscores. Alpha, the first root, gets no indent entries; Beta can
// go under Alpha; Child, first under Beta, can only move left.
INSTANTIATE_TEST_SUITE_P(
    Situations, CLRMenuEnablingTest,
    ::testing::Values(Situation{"NothingSelected", [](CLRMenuEnablingTest &t) { t.deselect(1); }, alwaysEnabled},
                      Situation{"FirstRootTask", [](CLRMenuEnablingTest &t) { t.select(1, t.alpha); },
                                alwaysEnabled + withATask},
                      Situation{"RootTaskBelowASibling", [](CLRMenuEnablingTest &t) { t.select(1, t.beta); },
                                alwaysEnabled + withATask + QStringList{"indentRightItem"}},
                      Situation{"FirstSubtask", [](CLRMenuEnablingTest &t) { t.select(1, t.child); },
                                alwaysEnabled + withATask + QStringList{"indentLeftItem"}},
                      Situation{"TaskInDo",
                                [](CLRMenuEnablingTest &t) {
                                    // The Do tab is shown first so the selection is made in a list
                                    // that is on screen.
                                    t.showTab(2);
                                    t.select(2, t.later);
                                },
                                alwaysEnabled + withATask},
                      Situation{"TaskInDone",
                                [](CLRMenuEnablingTest &t) {
                                    t.showTab(3);
                                    t.select(3, t.finished);
                                },
                                alwaysEnabled + withATask},
                      Situation{"AfterAChange",
                                [](CLRMenuEnablingTest &t) {
                                    // Space completes Alpha, leaving one undoable step; after
                                    // deselecting, undo is the only entry beyond alwaysEnabled.
                                    t.select(1, t.alpha);
                                    t.press(1, Qt::Key_Space);
                                    t.deselect(1);
                                },
                                alwaysEnabled + QStringList{"undoMenuItem"}},
                      Situation{"AfterAnUndo",
                                [](CLRMenuEnablingTest &t) {
                                    // SetUp cleared history, so after completing and undoing there
                                    // is nothing left to undo and redo is the only extra entry.
                                    t.select(1, t.alpha);
                                    t.press(1, Qt::Key_Space);
                                    // The undo selects the task it brought back; the user then clears it.
                                    t.press(1, Qt::Key_Z, Qt::ControlModifier);
                                    t.deselect(1);
                                },
                                alwaysEnabled + QStringList{"redoMenuItem"}},
                      Situation{"AfterACut",
                                [](CLRMenuEnablingTest &t) {
                                    // Cutting records an undo step and fills what paste reads, so
                                    // both paste entries and undo stay enabled even with nothing
                                    // selected.
                                    t.select(1, t.alpha);
                                    t.commands->taskCommands().cut();
                                    t.deselect(1);
                                },
                                alwaysEnabled + QStringList{"pasteItem", "pasteMenuItem", "undoMenuItem"}}),
    [](const ::testing::TestParamInfo<Situation> &info) { return std::string(info.param.name); });
