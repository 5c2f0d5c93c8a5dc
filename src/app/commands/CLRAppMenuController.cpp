/*
 * Builds the app menu with its Task, Edit, Superpowers and Help submenus and its application
 * entries, and keeps each entry's enabled state and texts current. Every entry is registered by
 * name with an enable rule. Menu commands are member pointers run on one TaskCommands object,
 * which holds the current outline. menuWillOpen re-checks every rule and runs when a menu is about
 * to show, the selection, undo stack or context changes, or the outline is swapped. One key table
 * serves both list key presses, through keyDown, and the key hints written after menu titles.
 */
#include "app/commands/CLRAppMenuController.h"

#include "app/commands/CLRBackupCommands.h"
#include "app/commands/CLRFieldKeys.h"

#include "app/outline/CLROutlineView.h"
#include "app/outline/CLROutlineViewController.h"
#include "app/window/CLRCoreViewController.h"
#include "app/window/CLRMainListViewController.h"
#include "app/window/CLRTabViewController.h"
#include "dashboards/CLRDashboardViewController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRPasteBoardController.h"
#include "model/CLRTask.h"
#include "model/CLRUndoManager.h"
#include "preferences/CLRFeedbackMail.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTimeController.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

namespace {

// The snooze entries in menu order, with the type each one schedules.
struct SnoozeEntry
{
    const char *name;
    unsigned type;
};
// Menu order is array order. Each type gives the entry its title through the time controller and
// is passed to TaskCommands::snooze when the entry is picked.
constexpr SnoozeEntry snoozeEntries[] = {
    {"snoozeNow", CLRSnoozeDoNow},         {"snooze15min", CLRSnoozeVerySoon},
    {"snoozeHour", CLRSnoozeInOneHour},    {"snoozeLaterToday", CLRSnoozeLaterToday},
    {"snoozeTomorrow", CLRSnoozeTomorrow}, {"snoozeAfternoon", CLRSnoozeAfternoon},
    {"snoozeEvening", CLRSnoozeEvening},   {"snoozeNextWeek", CLRSnoozeNextWeek},
    {"snoozeWeekend", CLRSnoozeWeekend},   {"snoozeNextMonth", CLRSnoozeNextMonth},
    {"snoozeSomeday", CLRSnoozeSomeday},
};

// The key table of the lists, tested in order; the first row that matches decides.
struct KeyBinding
{
    int key;                               // Enter counts as Return
    Qt::KeyboardModifiers required;        // all of these are held
    Qt::KeyboardModifiers forbidden;       // none of these is held
    CLRAppMenuController::Command command; // null: consumed, nothing happens
};
// Only these four modifiers take part in matching, so flags such as the keypad one are masked off
// in commandForKey.
constexpr Qt::KeyboardModifiers anyModifier =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
// Row order matters because a row accepts extra modifiers unless it forbids them. Shift+Tab must
// precede plain Tab, which would also match it. Ctrl+Shift+Return must precede Ctrl+Return. Plain
// Return forbids every modifier. Backtab is the key Qt reports for Shift+Tab on many platforms, so
// both rows lead to indentLeft.
const KeyBinding keyBindings[] = {
    {Qt::Key_Tab, Qt::ShiftModifier, {}, &TaskCommands::indentLeft},
    {Qt::Key_Backtab, {}, {}, &TaskCommands::indentLeft},
    {Qt::Key_Tab, {}, {}, &TaskCommands::indentRight},
    {Qt::Key_Up, Qt::ControlModifier, {}, &TaskCommands::moveUp},
    {Qt::Key_Down, Qt::ControlModifier, {}, &TaskCommands::moveDown},
    {Qt::Key_Space, {}, {}, &TaskCommands::complete},
    {Qt::Key_E, Qt::ControlModifier, {}, &TaskCommands::editTitle},
    {Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, {}, &TaskCommands::complete},
    {Qt::Key_Return, Qt::ControlModifier, {}, &TaskCommands::addSubtask},
    {Qt::Key_Return, {}, anyModifier, &TaskCommands::addTask},
    // The always-on-top toggle lives in the preferences; the key only stops here.
    {Qt::Key_A, {}, Qt::ControlModifier | Qt::AltModifier, nullptr},
    {Qt::Key_R, {}, Qt::ControlModifier | Qt::AltModifier, &TaskCommands::dateAndHabit},
    {Qt::Key_H, {}, Qt::ControlModifier | Qt::AltModifier, &TaskCommands::dateAndHabit},
    {Qt::Key_Delete, {}, {}, &TaskCommands::remove},
    {Qt::Key_Backspace, {}, {}, &TaskCommands::remove},
    // The Mac-style Control shortcuts live on Alt here.
    {Qt::Key_1, Qt::AltModifier, {}, &TaskCommands::showOrganizeTab},
    {Qt::Key_2, Qt::AltModifier, {}, &TaskCommands::showDoTab},
    {Qt::Key_3, Qt::AltModifier, {}, &TaskCommands::showDoneTab},
    {Qt::Key_I, Qt::ControlModifier, {}, nullptr},
};

// A menu title with the key that runs the command in a list (shown, not registered:
// the lists handle these keys themselves).
QString withHint(const QString &title, CLRAppMenuController::Command command)
{
    // A tab character puts the hint in the shortcut column of the menu; an unbound command leaves
    // just the title and the tab.
    return title + QLatin1Char('\t') + CLRAppMenuController::keyHint(command);
}

} // namespace

// m_commands is made in the initializer list because buildMenus binds every entry to it.
CLRAppMenuController::CLRAppMenuController(CLRManagedObjectContext *context, QWidget *window,
                                           const Collaborators &collaborators, QObject *parent)
    : QObject(parent), m_context(context), m_window(window), m_with(collaborators),
      m_commands(new TaskCommands(context, window, collaborators, this))
{
    buildMenus();
    if (window)
        new CLRFieldKeys(window, *this);
    // Undo-stack and object changes both re-run menuWillOpen, so states and Undo/Redo labels stay
    // current while no menu is open.
    if (CLRUndoManager *undo = context->undoManager())
        connect(undo, &CLRUndoManager::changed, this, &CLRAppMenuController::menuWillOpen);
    connect(context, &CLRManagedObjectContext::objectsDidChange, this, &CLRAppMenuController::menuWillOpen);
}

CLRAppMenuController::~CLRAppMenuController() = default;

// The name makes the entry findable through action(), and the rule is looked up by action in
// validateMenuItem.
void CLRAppMenuController::registerAction(QAction *action, const char *name, EnableRule rule)
{
    action->setObjectName(QString::fromLatin1(name));
    m_actions.insert(name, action);
    m_rules.insert(action, rule);
}

QAction *CLRAppMenuController::addAction(QMenu *menu, const char *name, const QString &title, Command command,
                                         EnableRule rule)
{
    // The lambda captures the TaskCommands pointer and the member pointer, so the command acts on
    // whatever outline TaskCommands holds when it fires.
    return addEntry(menu, name, title, rule, [commands = m_commands, command] { (commands->*command)(); });
}

QAction *CLRAppMenuController::addEntry(QMenu *menu, const char *name, const QString &title, EnableRule rule,
                                        std::function<void()> run)
{
    QAction *action = menu->addAction(title);
    registerAction(action, name, rule);
    // This is the connection's context, so the slot is dropped when the controller is destroyed.
    connect(action, &QAction::triggered, this, std::move(run));
    return action;
}

QMenu *CLRAppMenuController::addSubmenu(QMenu *menu, const char *name, const QString &title, EnableRule rule)
{
    QMenu *submenu = menu->addMenu(title);
    // The submenu's own action carries the rule, so disabling it greys out the whole submenu.
    registerAction(submenu->menuAction(), name, rule);
    return submenu;
}

QAction *CLRAppMenuController::action(const char *name) const
{
    return m_actions.value(name);
}

QAction *CLRAppMenuController::addApplicationAction(const char *name, const QString &title,
                                                    std::function<void()> command)
{
    auto *action = new QAction(title, m_appMenu);
    // This inserts above Preferences, so it must run only after buildMenus has set
    // m_preferencesItem; with a null item, insertAction appends at the end.
    m_appMenu->insertAction(m_preferencesItem, action);
    registerAction(action, name, EnableRule::Always);
    connect(action, &QAction::triggered, this, std::move(command));
    return action;
}

void CLRAppMenuController::buildMenus()
{
    m_appMenu = new QMenu(m_window);
    connect(m_appMenu, &QMenu::aboutToShow, this, &CLRAppMenuController::menuWillOpen);
    buildTaskMenu();
    buildEditMenu();
    buildSuperpowersMenu();
    // Checkable so that menuWillOpen can show whether the current list's dashboard is open.
    QAction *dashboard = addEntry(m_appMenu, "dashboardItem", tr("Dashboard"), EnableRule::Always,
                                  [this] { toggleDashboard(); });
    dashboard->setCheckable(true);

    m_appMenu->addSeparator();
    // The always-on-top controller owns what the entry does and shows.
    QAction *alwaysOnTop = m_appMenu->addAction(tr("Always on Top"));
    registerAction(alwaysOnTop, "alwaysOnTopItem", EnableRule::Always);
    alwaysOnTop->setCheckable(true);
    m_preferencesItem = addEntry(m_appMenu, "preferencesItem", tr("Preferences..."), EnableRule::Always,
                                 [this] { emit preferencesRequested(); });
    // Ctrl+, wherever the desktop names no preferences key of its own.
    m_preferencesItem->setShortcuts(QKeySequence::keyBindings(QKeySequence::Preferences)
                                    << QKeySequence(Qt::CTRL | Qt::Key_Comma));
    buildHelpMenu();
    // The backup entries are created after Preferences but land above it, through
    // addApplicationAction.
    auto *backup = new CLRBackupCommands(m_context, m_window, this);
    addApplicationAction("exportBackupItem", tr("Export Backup..."), [backup] { backup->exportBackup(); });
    addApplicationAction("restoreBackupItem", tr("Restore Backup..."), [backup] { backup->restoreBackup(); });
    QAction *quit = m_appMenu->addAction(tr("Quit Nivra"));
    registerAction(quit, "quitItem", EnableRule::Always);
    quit->setShortcut(quitShortcut());
    // Also from Nivra's other windows (welcome, preferences).
    quit->setShortcutContext(Qt::ApplicationShortcut);
    connect(quit, &QAction::triggered, this, &CLRAppMenuController::quitRequested);

    // Shortcuts work while the window has focus, wherever the menu is.
    if (m_window) {
        // Only entries with a shortcut go on the window, which lets Qt fire them while the menu is
        // closed. Entries that show only a hint stay menu-only, because the lists handle those
        // keys.
        for (QAction *entry : std::as_const(m_actions)) {
            if (!entry->shortcut().isEmpty())
                m_window->addAction(entry);
        }
    }
    // Gives every entry its first enabled state before any menu is shown.
    menuWillOpen();
}

void CLRAppMenuController::buildTaskMenu()
{
    using Rule = EnableRule;
    // The Task menu is kept for popUpTaskMenu. It re-validates on its own aboutToShow because it
    // can pop up as a context menu without the app menu opening.
    m_taskMenu = addSubmenu(m_appMenu, "taskMenu", tr("Task"), Rule::Always);
    connect(m_taskMenu, &QMenu::aboutToShow, this, &CLRAppMenuController::menuWillOpen);
    QMenu *task = m_taskMenu;
    // The title shows Return, the list key, while QKeySequence::New is the shortcut actually
    // registered.
    addAction(task, "addTaskItem", withHint(tr("New Task"), &TaskCommands::addTask), &TaskCommands::addTask,
              Rule::Always)
        ->setShortcut(QKeySequence::New);
    addAction(task, "addSubtaskItem", withHint(tr("New Subtask"), &TaskCommands::addSubtask),
              &TaskCommands::addSubtask, Rule::SelectedTask);
    addAction(task, "editTitleItem", tr("Edit Title"), &TaskCommands::editTitle, Rule::SelectedTask)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    addAction(task, "completeItem", withHint(tr("Complete"), &TaskCommands::complete),
              &TaskCommands::complete, Rule::SelectedTask);
    addAction(task, "removeItem", withHint(tr("Delete"), &TaskCommands::remove), &TaskCommands::remove,
              Rule::SelectedTask);
    addAction(task, "moveToOrganizeItem", tr("Move to Organize"), &TaskCommands::moveToOrganize,
              Rule::SelectedTask);
    QMenu *snoozeMenu = addSubmenu(task, "snoozeItem", tr("Snooze"), Rule::SelectedTask);
    // Each title is read from the time controller once, at build time.
    for (const SnoozeEntry &entry : snoozeEntries)
        addEntry(snoozeMenu, entry.name, m_with.time.stringForSnoozeNew(entry.type), Rule::SelectedTask,
                 [commands = m_commands, type = entry.type] { commands->snooze(type); });
    // Picking a date is the date and habit editor's work.
    addAction(snoozeMenu, "snoozePickDate", withHint(tr("Pick a Date..."), &TaskCommands::dateAndHabit),
              &TaskCommands::dateAndHabit, Rule::SelectedTask);
    task->addSeparator();
    // Cut and Paste are separate actions here and in the Edit menu; only the Edit ones carry
    // shortcuts.
    addAction(task, "cutItem", tr("Cut Task"), &TaskCommands::cut, Rule::SelectedTask);
    addAction(task, "pasteItem", tr("Paste Task"), &TaskCommands::paste, Rule::CanPaste);
    // Indent needs a previous sibling to become the new parent. Outdent needs the task to have a
    // parent.
    addAction(task, "indentRightItem", withHint(tr("Indent"), &TaskCommands::indentRight),
              &TaskCommands::indentRight, Rule::SelectedAfterSibling);
    addAction(task, "indentLeftItem", withHint(tr("Outdent"), &TaskCommands::indentLeft),
              &TaskCommands::indentLeft, Rule::SelectedSubtask);
    addAction(task, "moveUpItem", withHint(tr("Move Up"), &TaskCommands::moveUp), &TaskCommands::moveUp,
              Rule::SelectedTask);
    addAction(task, "moveDownItem", withHint(tr("Move Down"), &TaskCommands::moveDown),
              &TaskCommands::moveDown, Rule::SelectedTask);
}

void CLRAppMenuController::buildEditMenu()
{
    using Rule = EnableRule;
    QMenu *edit = addSubmenu(m_appMenu, "editMenu", tr("Edit"), Rule::Always);
    addAction(edit, "undoMenuItem", tr("Undo"), &TaskCommands::undo, Rule::CanUndo)
        ->setShortcut(QKeySequence::Undo);
    // Ctrl+Shift+Z on every desktop, whatever else the platform binds to Redo.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Checking first keeps the sequence from being listed twice where the platform already binds
    // it to Redo.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    addAction(edit, "redoMenuItem", tr("Redo"), &TaskCommands::redo, Rule::CanRedo)->setShortcuts(redoKeys);
    edit->addSeparator();
    addAction(edit, "cutMenuItem", tr("Cut"), &TaskCommands::cut, Rule::SelectedTask)
        ->setShortcut(QKeySequence::Cut);
    addAction(edit, "pasteMenuItem", tr("Paste"), &TaskCommands::paste, Rule::CanPaste)
        ->setShortcut(QKeySequence::Paste);
    addAction(edit, "deleteMenuItem", tr("Delete"), &TaskCommands::remove, Rule::SelectedTask);
}

void CLRAppMenuController::buildHelpMenu()
{
    QMenu *help = addSubmenu(m_appMenu, "helpMenu", tr("Help"), EnableRule::Always);
    // These entries only emit feedbackRequested with their form; whoever listens does the rest.
    const auto addForm = [this, help](const char *name, const QString &title, CLRFeedbackMail::Form form) {
        QAction *entry = help->addAction(title);
        registerAction(entry, name, EnableRule::Always);
        connect(entry, &QAction::triggered, this, [this, form] { emit feedbackRequested(form); });
    };
    addForm("feedbackItem", tr("Ask a Question..."), CLRFeedbackMail::GeneralQuestion);
    addForm("bugReportItem", tr("Report a Bug..."), CLRFeedbackMail::BugReport);
    addForm("featureRequestItem", tr("Request a Feature..."), CLRFeedbackMail::FeatureRequest);
}

void CLRAppMenuController::buildSuperpowersMenu()
{
    constexpr EnableRule always = EnableRule::Always;
    QMenu *superpowers = addSubmenu(m_appMenu, "superpowersMenu", tr("Superpowers"), always);
    QMenu *destressMenu = addSubmenu(superpowers, "destressSuperpowerItem", tr("Destress"), always);
    // Seconds are fixed per entry: the 2 minutes entry emits destressRequested(120).
    const auto destress = [this, destressMenu](const char *name, const QString &title, int seconds) {
        addEntry(destressMenu, name, title, always, [this, seconds] { emit destressRequested(seconds); });
    };
    destress("destressSuperpowerItem30", tr("30 seconds"), 30);
    destress("destressSuperpowerItem1", tr("1 minute"), 60);
    destress("destressSuperpowerItem2", tr("2 minutes"), 120);
    destress("destressSuperpowerItem5", tr("5 minutes"), 300);
    destress("destressSuperpowerItem10", tr("10 minutes"), 600);
    QMenu *moreTime =
        addSubmenu(superpowers, "giveMeMoreTimeSuperpowerItem", tr("Give Me More Time"), always);
    // The kind is a number in menu order, from 0 for 2 hours to 3 for 1 week, handed to
    // TaskCommands::giveMeMoreTime.
    const auto giveMeMoreTime = [this, moreTime](const char *name, const QString &title, unsigned kind) {
        addEntry(moreTime, name, title, always,
                 [commands = m_commands, kind] { commands->giveMeMoreTime(kind); });
    };
    giveMeMoreTime("giveMeMoreTimeSuperpowerItem1", tr("2 hours"), 0);
    giveMeMoreTime("giveMeMoreTimeSuperpowerItem2", tr("1 day"), 1);
    giveMeMoreTime("giveMeMoreTimeSuperpowerItem3", tr("Until next week"), 2);
    giveMeMoreTime("giveMeMoreTimeSuperpowerItem4", tr("1 week"), 3);
    QMenu *travel =
        addSubmenu(superpowers, "travelBackInTimeSuperpowerItem", tr("Travel Back in Time"), always);
    using TravelBack = TaskCommands::TravelBack;
    const auto travelBack = [this, travel](const char *name, const QString &title, TravelBack howFar) {
        addEntry(travel, name, title, always,
                 [commands = m_commands, howFar] { commands->travelBackInTime(howFar); });
    };
    travelBack("travelBackInTimeSuperpowerItem1", tr("1 week ago"), TravelBack::Week);
    travelBack("travelBackInTimeSuperpowerItem2", tr("2 weeks ago"), TravelBack::TwoWeeks);
    travelBack("travelBackInTimeSuperpowerItem3", tr("1 month ago"), TravelBack::Month);
    travelBack("travelBackInTimeSuperpowerItem4", tr("1 year ago"), TravelBack::Year);
    travelBack("travelBackInTimeSuperpowerItem5", tr("The very beginning"), TravelBack::Beginning);
}

void CLRAppMenuController::popUpTaskMenu(const QPoint &globalPosition)
{
    // popup returns at once; the menu's aboutToShow re-validates its entries before it appears.
    m_taskMenu->popup(globalPosition);
}

void CLRAppMenuController::setCurrentOutlineViewController(CLROutlineViewController *outline)
{
    // Only this controller's connections to the old selection model are cut. Without this, the old
    // outline's selection would keep re-validating the menus.
    if (CLROutlineViewController *shown = m_commands->outline())
        disconnect(shown->outlineView()->selectionModel(), nullptr, this, nullptr);
    m_commands->setOutline(outline);
    if (outline)
        connect(outline->outlineView()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CLRAppMenuController::menuWillOpen);
    menuWillOpen();
}

bool CLRAppMenuController::validateMenuItem(QAction *item) const
{
    // An action without a rule is disabled.
    const auto rule = m_rules.constFind(item);
    if (rule == m_rules.constEnd())
        return false;
    switch (*rule) {
    case EnableRule::Always:
        return true;
    case EnableRule::CanPaste:
        return m_with.pasteBoard.pasteEnabled();
    case EnableRule::CanUndo:
        return m_context->undoManager() && m_context->undoManager()->canUndo();
    case EnableRule::CanRedo:
        return m_context->undoManager() && m_context->undoManager()->canRedo();
    case EnableRule::SelectedTask:
        return m_commands->selectedTask() != nullptr;
    // A root task has no parent, so it can't be outdented.
    case EnableRule::SelectedSubtask: {
        const CLRTask *task = m_commands->selectedTask();
        return task && task->parent();
    }
    // The first child of a parent has no previous sibling, so Indent stays disabled for it.
    case EnableRule::SelectedAfterSibling: {
        CLRTask *task = m_commands->selectedTask();
        return task && m_commands->previousSibling(task);
    }
    }
    // Reached only for a value outside the enum.
    return false;
}

void CLRAppMenuController::menuWillOpen()
{
    for (QAction *entry : std::as_const(m_actions))
        entry->setEnabled(validateMenuItem(entry));
    // With no current list, the Dashboard entry is unchecked.
    const CLRMainListViewController *list = currentMainList();
    action("dashboardItem")->setChecked(list && list->dashboardOpened());
    CLRUndoManager *undo = m_context->undoManager();
    // The Edit menu says what will be undone.
    const QString undoName = undo ? undo->undoActionName() : QString();
    const QString redoName = undo ? undo->redoActionName() : QString();
    // An undo name of Complete gives the title "Undo Complete"; an empty name falls back to plain
    // Undo.
    action("undoMenuItem")->setText(undoName.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undoName));
    action("redoMenuItem")->setText(redoName.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redoName));
}

// There are three outcomes: a command to run, a null command meaning the key is consumed with
// nothing done, or nullopt meaning the table has no use for the key.
std::optional<CLRAppMenuController::Command> CLRAppMenuController::commandForKey(const QKeyEvent &event)
{
    // A keypad Enter carries the keypad flag, which this mask drops, so it can still match rows
    // that forbid modifiers.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & anyModifier;
    // Trace for Ctrl+Enter: the key becomes Return with Ctrl held. The Ctrl+Shift+Return row fails
    // because Shift is missing, and the Ctrl+Return row gives addSubtask.
    const int key = event.key() == Qt::Key_Enter ? int(Qt::Key_Return) : event.key();
    for (const KeyBinding &binding : keyBindings) {
        // Trace for Ctrl+Shift+Tab: the first row needs Shift, which is held, and forbids nothing,
        // so it gives indentLeft.
        if (binding.key == key && (modifiers & binding.required) == binding.required &&
            !(modifiers & binding.forbidden))
            return binding.command;
    }
    // Any other Alt+character is swallowed.
    if ((modifiers & Qt::AltModifier) && !event.text().isEmpty())
        return Command(nullptr);
    return std::nullopt;
}

QKeySequence CLRAppMenuController::quitShortcut()
{
    // Every Linux desktop quits with Ctrl+Q; Qt's standard key is empty on some platforms.
    return QKeySequence(Qt::CTRL | Qt::Key_Q);
}

// The first row naming the command supplies the hint, so row order also picks it. complete shows
// Space, not Ctrl+Shift+Return, and indentLeft shows Shift+Tab. Forbidden modifiers never appear
// in a hint.
QString CLRAppMenuController::keyHint(Command command)
{
    for (const KeyBinding &binding : keyBindings) {
        if (binding.command == command)
            return QKeySequence(QKeyCombination(binding.required, Qt::Key(binding.key)))
                .toString(QKeySequence::NativeText);
    }
    return QString();
}

// Returns true for a key that neither the table nor the Alt rule takes, and false for one that is
// taken, whether or not a command ran.
bool CLRAppMenuController::keyDown(QKeyEvent *event)
{
    const std::optional<Command> command = commandForKey(*event);
    if (!command)
        return true;
    // A null command is consumed and nothing runs.
    if (*command)
        (m_commands->**command)();
    return false;
}

CLRMainListViewController *CLRAppMenuController::currentMainList() const
{
    // May be null when there is no list for the current tab; both callers here check.
    return m_with.core.tabViewController()->mainListViewController(m_with.core.currentTab());
}

void CLRAppMenuController::toggleDashboard()
{
    CLRMainListViewController *list = currentMainList();
    if (!list)
        return;
    // After the current tab's click, dashboardOpened reports the new state, and that state decides
    // where focus goes.
    m_with.core.tabClicked(m_with.core.currentTab());
    // Tab indents in a list, so it never leads into the panel: the keys move in as it opens, and
    // back to the list as it closes.
    if (!list->dashboardOpened() || !list->dashboardViewController()->focusFirstControl())
        list->outlineViewController()->outlineView()->setFocus(Qt::OtherFocusReason);
    // Brings the Dashboard check mark up to the new state.
    menuWillOpen();
}
