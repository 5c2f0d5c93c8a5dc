#include "app/commands/CLRAppMenuController.h"

#include "app/commands/CLRBackupCommands.h"
#include "app/commands/CLRFieldKeys.h"

#include "app/outline/CLROutlineView.h"
#include "app/outline/CLROutlineViewController.h"
#include "app/outline/CLRTaskOutlineModel.h"
#include "app/window/CLRCoreViewController.h"
#include "app/window/CLRMainListViewController.h"
#include "app/window/CLRTabViewController.h"
#include "base/Clock.h"
#include "dashboards/CLRDashboardViewController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRMoreTimeController.h"
#include "model/CLRPasteBoardController.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"
#include "model/CLRUndoManager.h"
#include "preferences/CLRFeedbackMail.h"
#include "settings/CLROptionsController.h"
#include "sound/CLRSoundController.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTimeController.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// The snooze entries in menu order, with the type each one schedules.
struct SnoozeEntry
{
    const char *name;
    unsigned type;
};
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
constexpr Qt::KeyboardModifiers anyModifier =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
const KeyBinding keyBindings[] = {
    {Qt::Key_Tab, Qt::ShiftModifier, {}, &CLRAppMenuController::indentLeft},
    {Qt::Key_Backtab, {}, {}, &CLRAppMenuController::indentLeft},
    {Qt::Key_Tab, {}, {}, &CLRAppMenuController::indentRight},
    {Qt::Key_Up, Qt::ControlModifier, {}, &CLRAppMenuController::moveUp},
    {Qt::Key_Down, Qt::ControlModifier, {}, &CLRAppMenuController::moveDown},
    {Qt::Key_Space, {}, {}, &CLRAppMenuController::complete},
    {Qt::Key_E, Qt::ControlModifier, {}, &CLRAppMenuController::editTitle},
    {Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, {}, &CLRAppMenuController::complete},
    {Qt::Key_Return, Qt::ControlModifier, {}, &CLRAppMenuController::addSubtask},
    {Qt::Key_Return, {}, anyModifier, &CLRAppMenuController::addTask},
    // The always-on-top toggle lives in the preferences; the key only stops here.
    {Qt::Key_A, {}, Qt::ControlModifier | Qt::AltModifier, nullptr},
    {Qt::Key_R, {}, Qt::ControlModifier | Qt::AltModifier, &CLRAppMenuController::dateAndHabit},
    {Qt::Key_H, {}, Qt::ControlModifier | Qt::AltModifier, &CLRAppMenuController::dateAndHabit},
    {Qt::Key_Delete, {}, {}, &CLRAppMenuController::remove},
    {Qt::Key_Backspace, {}, {}, &CLRAppMenuController::remove},
    // The Mac-style Control shortcuts live on Alt here.
    {Qt::Key_1, Qt::AltModifier, {}, &CLRAppMenuController::showOrganizeTab},
    {Qt::Key_2, Qt::AltModifier, {}, &CLRAppMenuController::showDoTab},
    {Qt::Key_3, Qt::AltModifier, {}, &CLRAppMenuController::showDoneTab},
    {Qt::Key_I, Qt::ControlModifier, {}, nullptr},
};

// A menu title with the key that runs the command in a list (shown, not registered:
// the lists handle these keys themselves).
QString withHint(const QString &title, CLRAppMenuController::Command command)
{
    return title + QLatin1Char('\t') + CLRAppMenuController::keyHint(command);
}

} // namespace

CLRAppMenuController::CLRAppMenuController(CLRManagedObjectContext *context, QWidget *window,
                                           const Collaborators &collaborators, QObject *parent)
    : QObject(parent), m_context(context), m_window(window), m_with(collaborators)
{
    buildMenus();
    if (window)
        new CLRFieldKeys(window, *this);
    if (CLRUndoManager *undo = context->undoManager())
        connect(undo, &CLRUndoManager::changed, this, &CLRAppMenuController::menuWillOpen);
    connect(context, &CLRManagedObjectContext::objectsDidChange, this, &CLRAppMenuController::menuWillOpen);
}

CLRAppMenuController::~CLRAppMenuController() = default;

void CLRAppMenuController::registerAction(QAction *action, const char *name, EnableRule rule)
{
    action->setObjectName(QString::fromLatin1(name));
    m_actions.insert(name, action);
    m_rules.insert(action, rule);
}

QAction *CLRAppMenuController::addAction(QMenu *menu, const char *name, const QString &title, Command command,
                                         EnableRule rule)
{
    QAction *action = menu->addAction(title);
    registerAction(action, name, rule);
    connect(action, &QAction::triggered, this, command);
    return action;
}

QAction *CLRAppMenuController::addSenderAction(QMenu *menu, const char *name, const QString &title,
                                               void (CLRAppMenuController::*command)(QAction *),
                                               EnableRule rule)
{
    QAction *action = menu->addAction(title);
    registerAction(action, name, rule);
    connect(action, &QAction::triggered, this, [this, action, command] { (this->*command)(action); });
    return action;
}

QMenu *CLRAppMenuController::addSubmenu(QMenu *menu, const char *name, const QString &title, EnableRule rule)
{
    QMenu *submenu = menu->addMenu(title);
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
    addAction(m_appMenu, "dashboardItem", tr("Dashboard"), &CLRAppMenuController::toggleDashboard,
              EnableRule::Always)
        ->setCheckable(true);

    m_appMenu->addSeparator();
    // The always-on-top controller owns what the entry does and shows.
    QAction *alwaysOnTop = m_appMenu->addAction(tr("Always on Top"));
    registerAction(alwaysOnTop, "alwaysOnTopItem", EnableRule::Always);
    alwaysOnTop->setCheckable(true);
    m_preferencesItem = addAction(m_appMenu, "preferencesItem", tr("Preferences..."),
                                  &CLRAppMenuController::preferences, EnableRule::Always);
    // Ctrl+, wherever the desktop names no preferences key of its own.
    m_preferencesItem->setShortcuts(QKeySequence::keyBindings(QKeySequence::Preferences)
                                    << QKeySequence(Qt::CTRL | Qt::Key_Comma));
    buildHelpMenu();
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
        for (QAction *entry : std::as_const(m_actions)) {
            if (!entry->shortcut().isEmpty())
                m_window->addAction(entry);
        }
    }
    menuWillOpen();
}

void CLRAppMenuController::buildTaskMenu()
{
    using Rule = EnableRule;
    m_taskMenu = addSubmenu(m_appMenu, "taskMenu", tr("Task"), Rule::Always);
    connect(m_taskMenu, &QMenu::aboutToShow, this, &CLRAppMenuController::menuWillOpen);
    QMenu *task = m_taskMenu;
    addAction(task, "addTaskItem", withHint(tr("New Task"), &CLRAppMenuController::addTask),
              &CLRAppMenuController::addTask, Rule::Always)
        ->setShortcut(QKeySequence::New);
    addAction(task, "addSubtaskItem", withHint(tr("New Subtask"), &CLRAppMenuController::addSubtask),
              &CLRAppMenuController::addSubtask, Rule::SelectedTask);
    addAction(task, "editTitleItem", tr("Edit Title"), &CLRAppMenuController::editTitle, Rule::SelectedTask)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    addAction(task, "completeItem", withHint(tr("Complete"), &CLRAppMenuController::complete),
              &CLRAppMenuController::complete, Rule::SelectedTask);
    addAction(task, "removeItem", withHint(tr("Delete"), &CLRAppMenuController::remove),
              &CLRAppMenuController::remove, Rule::SelectedTask);
    addAction(task, "moveToOrganizeItem", tr("Move to Organize"), &CLRAppMenuController::moveToOrganize,
              Rule::SelectedTask);
    QMenu *snoozeMenu = addSubmenu(task, "snoozeItem", tr("Snooze"), Rule::SelectedTask);
    for (const SnoozeEntry &entry : snoozeEntries)
        addSenderAction(snoozeMenu, entry.name, m_with.time.stringForSnoozeNew(entry.type),
                        &CLRAppMenuController::snooze, Rule::SelectedTask);
    // Picking a date is the date and habit editor's work.
    addAction(snoozeMenu, "snoozePickDate",
              withHint(tr("Pick a Date..."), &CLRAppMenuController::dateAndHabit),
              &CLRAppMenuController::dateAndHabit, Rule::SelectedTask);
    task->addSeparator();
    addAction(task, "cutItem", tr("Cut Task"), &CLRAppMenuController::cut, Rule::SelectedTask);
    addAction(task, "pasteItem", tr("Paste Task"), &CLRAppMenuController::paste, Rule::CanPaste);
    addAction(task, "indentRightItem", withHint(tr("Indent"), &CLRAppMenuController::indentRight),
              &CLRAppMenuController::indentRight, Rule::SelectedAfterSibling);
    addAction(task, "indentLeftItem", withHint(tr("Outdent"), &CLRAppMenuController::indentLeft),
              &CLRAppMenuController::indentLeft, Rule::SelectedSubtask);
    addAction(task, "moveUpItem", withHint(tr("Move Up"), &CLRAppMenuController::moveUp),
              &CLRAppMenuController::moveUp, Rule::SelectedTask);
    addAction(task, "moveDownItem", withHint(tr("Move Down"), &CLRAppMenuController::moveDown),
              &CLRAppMenuController::moveDown, Rule::SelectedTask);
}

void CLRAppMenuController::buildEditMenu()
{
    using Rule = EnableRule;
    QMenu *edit = addSubmenu(m_appMenu, "editMenu", tr("Edit"), Rule::Always);
    addAction(edit, "undoMenuItem", tr("Undo"), &CLRAppMenuController::undo, Rule::CanUndo)
        ->setShortcut(QKeySequence::Undo);
    // Ctrl+Shift+Z on every desktop, whatever else the platform binds to Redo.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    addAction(edit, "redoMenuItem", tr("Redo"), &CLRAppMenuController::redo, Rule::CanRedo)
        ->setShortcuts(redoKeys);
    edit->addSeparator();
    addAction(edit, "cutMenuItem", tr("Cut"), &CLRAppMenuController::cut, Rule::SelectedTask)
        ->setShortcut(QKeySequence::Cut);
    addAction(edit, "pasteMenuItem", tr("Paste"), &CLRAppMenuController::paste, Rule::CanPaste)
        ->setShortcut(QKeySequence::Paste);
    addAction(edit, "deleteMenuItem", tr("Delete"), &CLRAppMenuController::remove, Rule::SelectedTask);
}

void CLRAppMenuController::buildHelpMenu()
{
    QMenu *help = addSubmenu(m_appMenu, "helpMenu", tr("Help"), EnableRule::Always);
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
    const auto destress = &CLRAppMenuController::destress;
    addSenderAction(destressMenu, "destressSuperpowerItem30", tr("30 seconds"), destress, always);
    addSenderAction(destressMenu, "destressSuperpowerItem1", tr("1 minute"), destress, always);
    addSenderAction(destressMenu, "destressSuperpowerItem2", tr("2 minutes"), destress, always);
    addSenderAction(destressMenu, "destressSuperpowerItem5", tr("5 minutes"), destress, always);
    addSenderAction(destressMenu, "destressSuperpowerItem10", tr("10 minutes"), destress, always);
    QMenu *moreTime =
        addSubmenu(superpowers, "giveMeMoreTimeSuperpowerItem", tr("Give Me More Time"), always);
    const auto giveMeMoreTime = &CLRAppMenuController::giveMeMoreTime;
    addSenderAction(moreTime, "giveMeMoreTimeSuperpowerItem1", tr("2 hours"), giveMeMoreTime, always);
    addSenderAction(moreTime, "giveMeMoreTimeSuperpowerItem2", tr("1 day"), giveMeMoreTime, always);
    addSenderAction(moreTime, "giveMeMoreTimeSuperpowerItem3", tr("Until next week"), giveMeMoreTime, always);
    addSenderAction(moreTime, "giveMeMoreTimeSuperpowerItem4", tr("1 week"), giveMeMoreTime, always);
    QMenu *travel =
        addSubmenu(superpowers, "travelBackInTimeSuperpowerItem", tr("Travel Back in Time"), always);
    const auto travelBack = &CLRAppMenuController::travelBackInTime;
    addSenderAction(travel, "travelBackInTimeSuperpowerItem1", tr("1 week ago"), travelBack, always);
    addSenderAction(travel, "travelBackInTimeSuperpowerItem2", tr("2 weeks ago"), travelBack, always);
    addSenderAction(travel, "travelBackInTimeSuperpowerItem3", tr("1 month ago"), travelBack, always);
    addSenderAction(travel, "travelBackInTimeSuperpowerItem4", tr("1 year ago"), travelBack, always);
    addSenderAction(travel, "travelBackInTimeSuperpowerItem5", tr("The very beginning"), travelBack, always);
}

void CLRAppMenuController::popUpTaskMenu(const QPoint &globalPosition)
{
    m_taskMenu->popup(globalPosition);
}

void CLRAppMenuController::setCurrentOutlineViewController(CLROutlineViewController *outline)
{
    if (m_outline)
        disconnect(m_outline->outlineView()->selectionModel(), nullptr, this, nullptr);
    m_outline = outline;
    if (outline)
        connect(outline->outlineView()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CLRAppMenuController::menuWillOpen);
    menuWillOpen();
}

CLRTask *CLRAppMenuController::selectedTask() const
{
    return m_outline ? m_outline->currentlySelectedTask() : nullptr;
}

CLRTask *CLRAppMenuController::previousSibling(CLRTask *task) const
{
    if (CLRTask *parent = task->parent()) {
        const QList<CLRTask *> siblings = parent->arrangedChildren();
        const qsizetype position = siblings.indexOf(task);
        return position >= 1 ? siblings.at(position - 1) : nullptr;
    }
    const int position = m_outline ? m_outline->indexOfRootItem(task) : -1;
    return position >= 1 ? m_outline->rootItemAt(position - 1) : nullptr;
}

int CLRAppMenuController::tabType() const
{
    return m_outline ? m_outline->tabType() : CLRTabOrganize;
}

bool CLRAppMenuController::validateMenuItem(QAction *item) const
{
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
        return selectedTask() != nullptr;
    case EnableRule::SelectedSubtask: {
        const CLRTask *task = selectedTask();
        return task && task->parent();
    }
    case EnableRule::SelectedAfterSibling: {
        CLRTask *task = selectedTask();
        return task && previousSibling(task);
    }
    }
    return false;
}

void CLRAppMenuController::menuWillOpen()
{
    for (QAction *entry : std::as_const(m_actions))
        entry->setEnabled(validateMenuItem(entry));
    const CLRMainListViewController *list = currentMainList();
    action("dashboardItem")->setChecked(list && list->dashboardOpened());
    CLRUndoManager *undo = m_context->undoManager();
    // The Edit menu says what will be undone.
    const QString undoName = undo ? undo->undoActionName() : QString();
    const QString redoName = undo ? undo->redoActionName() : QString();
    action("undoMenuItem")->setText(undoName.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undoName));
    action("redoMenuItem")->setText(redoName.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redoName));
}

void CLRAppMenuController::nameUndo(const QString &name, const CLRTask *task)
{
    if (CLRUndoManager *undo = m_context->undoManager()) {
        undo->setActionName(name);
        if (task)
            undo->setActionTask(task->objectID());
    }
}

std::optional<CLRAppMenuController::Command> CLRAppMenuController::commandForKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & anyModifier;
    const int key = event.key() == Qt::Key_Enter ? int(Qt::Key_Return) : event.key();
    for (const KeyBinding &binding : keyBindings) {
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

QString CLRAppMenuController::keyHint(Command command)
{
    for (const KeyBinding &binding : keyBindings) {
        if (binding.command == command)
            return QKeySequence(QKeyCombination(binding.required, Qt::Key(binding.key)))
                .toString(QKeySequence::NativeText);
    }
    return QString();
}

bool CLRAppMenuController::keyDown(QKeyEvent *event)
{
    const std::optional<Command> command = commandForKey(*event);
    if (!command)
        return true;
    if (*command)
        (this->**command)();
    return false;
}

void CLRAppMenuController::addTask()
{
    if (!m_outline)
        return;
    const int tab = tabType();
    CLRTask *selected = selectedTask();
    CLRTask *created = nullptr;
    if (!selected) {
        created = CLRTask::insertSubTaskAtRoot(QString(), tab, false, CLRInsertAtIndex, 0, m_context);
    } else if (CLRTask *parent = selected->parent()) {
        created = parent->insertSubTask(QString(), tab, true, CLRInsertAtIndex,
                                        int(parent->arrangedChildren().indexOf(selected)) + 1);
    } else {
        created = CLRTask::insertSubTaskAtRoot(QString(), tab, false, CLRInsertAtIndex,
                                               m_outline->indexOfRootItem(selected) + 1, m_context);
    }
    nameUndo(tr("New Task"), created);
    m_outline->setTaskToEdit(created);
    m_outline->setTaskToSelect(created);
    m_with.sounds.playAddNewTask();
}

void CLRAppMenuController::addSubtask()
{
    QPointer<CLROutlineViewController> outline = m_outline;
    m_context->enqueue([this, outline] {
        CLRTask *parent = outline ? outline->currentlySelectedTask() : nullptr;
        if (!parent)
            return;
        CLRTask *created = parent->insertSubTask(QString(), outline->tabType(), true, CLRInsertAtIndex, 0);
        nameUndo(tr("New Subtask"), created);
        outline->setTaskToAddSubtask(parent);
        outline->setTaskToEdit(created);
    });
}

void CLRAppMenuController::editTitle()
{
    if (m_outline)
        m_outline->becomeCellFirstResponderWithRowIndex(m_outline->selectedIndex());
}

void CLRAppMenuController::complete()
{
    CLRTask *task = selectedTask();
    if (!task)
        return;
    task->complete();
    nameUndo(tr("Complete"), task);
    m_with.core.showImmediateMessage(tr("Completed!"));
    m_with.sounds.playComplete();
}

void CLRAppMenuController::remove()
{
    if (!m_with.options.askForDeleting()) {
        reallyDelete();
        return;
    }
    m_with.sounds.playDeleteStart();
    CLRTask *task = selectedTask();
    if (!task || !m_outline)
        return;
    m_outline->markCurrentItemForRemoval();
    // A short title; the question in the body. Return answers Cancel: deleting takes a deliberate choice.
    auto *alert = new QMessageBox(QMessageBox::Warning, tr("Delete Task"),
                                  tr("Do you really want to delete: %1?").arg(task->title()),
                                  QMessageBox::NoButton, m_window);
    // Undo brings a deleted task back, subtasks and all, so the question does not say otherwise.
    const QString undoKey = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
    alert->setInformativeText(task->arrangedChildrenCount() > 0
                                  ? tr("Its subtasks go with it. %1 brings them all back.").arg(undoKey)
                                  : tr("%1 brings it back.").arg(undoKey));
    QPushButton *deleteButton = alert->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    QPushButton *cancelButton = alert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    alert->setDefaultButton(cancelButton);
    alert->setEscapeButton(cancelButton);
    alert->setObjectName(QStringLiteral("deleteAlert"));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to the main window alone, like a sheet: desktops that attach such dialogs drop it from the top.
    alert->setWindowModality(Qt::WindowModal);
    const qint64 id = task->objectID();
    connect(alert, &QMessageBox::finished, this, [this, alert, deleteButton, id] {
        // The selection may have moved while the question was open: delete the task it was asked for.
        if (alert->clickedButton() == deleteButton)
            if (CLRTask *target = m_context->existingTask(id)) {
                target->remove();
                nameUndo(tr("Delete"), target);
                m_with.sounds.playDelete();
            }
    });
    alert->open();
}

void CLRAppMenuController::reallyDelete()
{
    CLRTask *task = selectedTask();
    if (!task)
        return;
    if (m_outline)
        m_outline->markCurrentItemForRemoval();
    task->remove();
    nameUndo(tr("Delete"), task);
    m_with.sounds.playDelete();
}

void CLRAppMenuController::moveToOrganize()
{
    if (CLRTask *task = selectedTask()) {
        task->moveToOrganize();
        nameUndo(tr("Move to Organize"), task);
    }
    m_with.sounds.playMoveToList();
}

void CLRAppMenuController::snooze(QAction *sender)
{
    unsigned type = CLRSnoozeDoNow;
    for (const SnoozeEntry &entry : snoozeEntries) {
        if (sender && sender->objectName() == QLatin1String(entry.name))
            type = entry.type;
    }
    const QDateTime date = m_with.time.dateWithSnooze(type);
    if (CLRTask *task = selectedTask()) {
        task->reschedule(date);
        nameUndo(tr("Snooze"), task);
    }
    m_with.sounds.playLaterDateChosen();
}

void CLRAppMenuController::indentRight()
{
    CLRTask *task = selectedTask();
    if (task && m_outline) {
        if (CLRTask *newParent = previousSibling(task)) {
            CLRTask::placeTask(task, newParent, newParent->arrangedChildrenCount(), m_context);
            nameUndo(tr("Indent"), task);
            m_outline->setTaskToSelect(task);
        }
    }
    m_with.sounds.playDragPickup();
}

void CLRAppMenuController::indentLeft()
{
    CLRTask *task = selectedTask();
    if (task && m_outline && task->parent()) {
        CLRTask *parent = task->parent();
        CLRTask *grandparent = parent->parent();
        const QList<CLRTask *> siblings =
            grandparent ? grandparent->arrangedChildren() : CLRTask::allRootTasks(m_context);
        // Right after its former parent, where the eye expects it.
        CLRTask::placeTask(task, grandparent, int(siblings.indexOf(parent)) + 1, m_context);
        nameUndo(tr("Outdent"), task);
        m_outline->setTaskToSelect(task);
    }
    m_with.sounds.playDragPutdown();
}

void CLRAppMenuController::moveUp()
{
    moveBy(-1);
}

void CLRAppMenuController::moveDown()
{
    moveBy(1);
}

void CLRAppMenuController::moveBy(int direction)
{
    if (!m_outline)
        return;
    CLROutlineView *view = m_outline->outlineView();
    const QModelIndex selected = m_outline->selectedIndex();
    CLRTask *task = m_outline->taskForIndex(selected);
    if (!task)
        return;
    auto step = [view, direction](const QModelIndex &from) {
        return direction < 0 ? view->indexAbove(from) : view->indexBelow(from);
    };
    QModelIndex neighbourIndex = step(selected);
    CLRTask *neighbour = m_outline->taskForIndex(neighbourIndex);
    if (!neighbour && neighbourIndex.isValid())
        neighbour = m_outline->taskForIndex(step(neighbourIndex));
    if (!neighbour)
        return;
    const int tab = tabType();
    if (tab == CLRTabOrganize || task->parent()) {
        if (neighbour->parent() == task->parent()) {
            const int order = task->visibleOrder();
            task->setVisibleOrder(neighbour->visibleOrder());
            neighbour->setVisibleOrder(order);
        }
    } else if (tab == CLRTabDo) {
        task->setLaterDate(neighbour->laterDate().addSecs(direction));
    } else if (tab == CLRTabDone) {
        // Done runs newest first: up means a moment later than the neighbour.
        task->setCompletedDate(neighbour->completedDate().addSecs(-direction));
    }
    nameUndo(direction < 0 ? tr("Move Up") : tr("Move Down"), task);
    m_outline->setTaskToSelect(task);
}

void CLRAppMenuController::cut()
{
    if (CLRTask *task = selectedTask()) {
        m_with.pasteBoard.cut(task);
        nameUndo(tr("Cut"), task);
    }
}

void CLRAppMenuController::paste()
{
    m_with.pasteBoard.paste(selectedTask(), tabType());
    nameUndo(tr("Paste"));
}

void CLRAppMenuController::undo()
{
    replay(true);
}

void CLRAppMenuController::redo()
{
    replay(false);
}

void CLRAppMenuController::replay(bool undoing)
{
    CLRUndoManager *undo = m_context->undoManager();
    if (!undo || !(undoing ? undo->canUndo() : undo->canRedo()))
        return;
    const QString name = undoing ? undo->undoActionName() : undo->redoActionName();
    const qint64 id = undoing ? undo->undoActionTask() : undo->redoActionTask();
    if (!(undoing ? undo->undo() : undo->redo()))
        return;
    CLRTask *task = m_context->existingTask(id);
    if (!task || !m_outline)
        return;
    // The list takes the change on its next turn and selects the task then; a task
    // the shown list does not hold is named, so no change goes unseen.
    m_outline->setTaskToSelect(task);
    QPointer<CLROutlineViewController> outline = m_outline;
    const QString title = task->title();
    connect(
        outline->model(), &CLRTaskOutlineModel::synchronized, this,
        [this, outline, id, name, title, undoing] {
            if (outline && outline->currentlySelectedTask() == m_context->existingTask(id))
                return;
            m_with.core.showImmediateMessage(replayedMessage(undoing, name, title));
        },
        Qt::SingleShotConnection);
}

QString CLRAppMenuController::replayedMessage(bool undoing, const QString &name, const QString &title)
{
    constexpr qsizetype longestTitle = 32;
    const QString shown = title.size() > longestTitle ? title.left(longestTitle - 1) + QChar(0x2026) : title;
    if (name.isEmpty())
        return undoing ? tr("Undone for “%1”").arg(shown) : tr("Redone for “%1”").arg(shown);
    return undoing ? tr("%1 undone for “%2”").arg(name, shown) : tr("%1 redone for “%2”").arg(name, shown);
}

void CLRAppMenuController::dateAndHabit()
{
    CLRTask *task = selectedTask();
    if (!task)
        return;
    if (CLRMainListViewController *list = m_with.core.tabViewController()->mainListViewController(tabType()))
        list->showDateAndHabitForTask(task);
    m_with.sounds.playShowReschedule();
}

void CLRAppMenuController::destress(QAction *sender)
{
    const QString name = sender ? sender->objectName() : QString();
    int seconds = 30;
    if (name == QLatin1String("destressSuperpowerItem1"))
        seconds = 60;
    else if (name == QLatin1String("destressSuperpowerItem2"))
        seconds = 120;
    else if (name == QLatin1String("destressSuperpowerItem5"))
        seconds = 300;
    else if (name == QLatin1String("destressSuperpowerItem10"))
        seconds = 600;
    emit destressRequested(seconds);
}

void CLRAppMenuController::giveMeMoreTime(QAction *sender)
{
    static const char *entries[] = {"giveMeMoreTimeSuperpowerItem1", "giveMeMoreTimeSuperpowerItem2",
                                    "giveMeMoreTimeSuperpowerItem3", "giveMeMoreTimeSuperpowerItem4"};
    unsigned kind = 0;
    for (unsigned i = 0; i < 4; ++i) {
        if (sender && sender->objectName() == QLatin1String(entries[i]))
            kind = i;
    }
    m_with.moreTime.moveForward(kind, m_context);
}

void CLRAppMenuController::travelBackInTime(QAction *sender)
{
    const QString name = sender ? sender->objectName() : QString();
    const QDateTime now = Clock::now();
    QDateTime target = now;
    if (name == QLatin1String("travelBackInTimeSuperpowerItem1"))
        target = now.addDays(-7);
    else if (name == QLatin1String("travelBackInTimeSuperpowerItem2"))
        target = now.addDays(-14);
    else if (name == QLatin1String("travelBackInTimeSuperpowerItem3"))
        target = now.addMonths(-1);
    else if (name == QLatin1String("travelBackInTimeSuperpowerItem4"))
        target = now.addYears(-1);
    else if (name == QLatin1String("travelBackInTimeSuperpowerItem5")) {
        const CLRTask *oldest = CLRTask::oldestTask(m_context);
        target = oldest ? oldest->completedDate() : now;
    }
    if (CLRTask::taskBeforeDate(target, m_context)) {
        travelToDate(target);
        m_with.sounds.playSuperpowerUse();
        return;
    }
    QMessageBox alert(QMessageBox::Information, tr("No tasks so far back in time!"),
                      tr("No tasks so far back in time!"), QMessageBox::NoButton, m_window);
    alert.setObjectName(QStringLiteral("travelAlert"));
    alert.setInformativeText(
        tr("Hey! Our machine tells us you tried to go too far back in time. It didn't collect "
           "enough data. We will try to travel as far as possible though!"));
    alert.addButton(tr("No, I'm fine"), QMessageBox::RejectRole);
    QPushButton *okay = alert.addButton(tr("Okay!"), QMessageBox::AcceptRole);
    alert.setDefaultButton(okay);
    alert.exec();
    if (alert.clickedButton() != okay)
        return;
    if (const CLRTask *oldest = CLRTask::oldestTask(m_context))
        travelToDate(oldest->completedDate());
}

void CLRAppMenuController::travelToDate(const QDateTime &date)
{
    m_with.core.showThirdTab();
    QTimer::singleShot(500, this, [this, date] {
        CLRMainListViewController *doneList = m_with.core.tabViewController()->doneViewController();
        if (!doneList)
            return;
        CLROutlineViewController *done = doneList->outlineViewController();
        CLROutlineView *view = done->outlineView();
        QModelIndex last;
        for (QModelIndex row = view->model()->index(0, 0); row.isValid(); row = view->indexBelow(row)) {
            const CLRTask *task = done->taskForIndex(row);
            if (!task)
                continue;
            last = row;
            if (task->completedDate() < date) {
                view->scrollToRow(row);
                return;
            }
        }
        view->scrollToRow(last);
    });
}

void CLRAppMenuController::preferences()
{
    emit preferencesRequested();
}

void CLRAppMenuController::showOrganizeTab()
{
    m_with.core.switchToTab(CLRTabOrganize);
}

void CLRAppMenuController::showDoTab()
{
    m_with.core.switchToTab(CLRTabDo);
}

void CLRAppMenuController::showDoneTab()
{
    m_with.core.switchToTab(CLRTabDone);
}

CLRMainListViewController *CLRAppMenuController::currentMainList() const
{
    return m_with.core.tabViewController()->mainListViewController(m_with.core.currentTab());
}

void CLRAppMenuController::toggleDashboard()
{
    CLRMainListViewController *list = currentMainList();
    if (!list)
        return;
    m_with.core.tabClicked(m_with.core.currentTab());
    // Tab indents in a list, so it never leads into the panel: the keys move in as it opens, and
    // back to the list as it closes.
    if (!list->dashboardOpened() || !list->dashboardViewController()->focusFirstControl())
        list->outlineViewController()->outlineView()->setFocus(Qt::OtherFocusReason);
    menuWillOpen();
}
