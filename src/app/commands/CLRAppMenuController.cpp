#include "app/commands/CLRAppMenuController.h"

#include "app/commands/CLRBackupCommands.h"
#include "app/outline/CLROutlineView.h"
#include "app/outline/CLROutlineViewController.h"
#include "app/window/CLRCoreViewController.h"
#include "app/window/CLRMainListViewController.h"
#include "app/window/CLRTabViewController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRPasteBoardController.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"
#include "model/CLRUndoManager.h"
#include "platform/Clock.h"
#include "sound/CLRSoundController.h"
#include "time/CLRMoreTimeController.h"
#include "time/CLROptionsController.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTimeController.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

CLRAppMenuController *sharedInstance = nullptr;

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

// Shortcut hints for keys the lists handle themselves (shown, not registered).
QString withHint(const QString &title, const QString &hint)
{
    return title + QLatin1Char('\t') + hint;
}

} // namespace

CLRAppMenuController::CLRAppMenuController(CLRManagedObjectContext *context, QWidget *window, QObject *parent)
    : QObject(parent), m_context(context), m_window(window)
{
    sharedInstance = this;
    buildMenus();
    if (CLRUndoManager *undo = context->undoManager())
        connect(undo, &CLRUndoManager::changed, this, &CLRAppMenuController::menuWillOpen);
    connect(context, &CLRManagedObjectContext::objectsDidChange, this, &CLRAppMenuController::menuWillOpen);
}

CLRAppMenuController::~CLRAppMenuController()
{
    if (sharedInstance == this)
        sharedInstance = nullptr;
}

CLRAppMenuController *CLRAppMenuController::sharedController()
{
    return sharedInstance;
}

QAction *CLRAppMenuController::addAction(QMenu *menu, const char *name, const QString &title,
                                         void (CLRAppMenuController::*command)())
{
    QAction *action = menu->addAction(title);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, command);
    m_actions.insert(name, action);
    return action;
}

QAction *CLRAppMenuController::addSenderAction(QMenu *menu, const char *name, const QString &title,
                                               void (CLRAppMenuController::*command)(QAction *))
{
    QAction *action = menu->addAction(title);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, action, command] { (this->*command)(action); });
    m_actions.insert(name, action);
    return action;
}

QAction *CLRAppMenuController::action(const char *name) const
{
    return m_actions.value(name);
}

void CLRAppMenuController::buildMenus()
{
    m_appMenu = new QMenu(m_window);
    connect(m_appMenu, &QMenu::aboutToShow, this, &CLRAppMenuController::menuWillOpen);

    QMenu *task = m_appMenu->addMenu(tr("Task"));
    addAction(task, "addTaskItem", withHint(tr("New Task"), tr("Return")), &CLRAppMenuController::addTask)
        ->setShortcut(QKeySequence::New);
    addAction(task, "addSubtaskItem", withHint(tr("New Subtask"), tr("Ctrl+Return")),
              &CLRAppMenuController::addSubtask);
    addAction(task, "editTitleItem", tr("Edit Title"), &CLRAppMenuController::editTitle)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    addAction(task, "completeItem", withHint(tr("Complete"), tr("Space")), &CLRAppMenuController::complete);
    addAction(task, "removeItem", withHint(tr("Delete"), tr("Del")), &CLRAppMenuController::remove);
    addAction(task, "moveToOrganizeItem", tr("Move to Organize"), &CLRAppMenuController::moveToOrganize);
    QMenu *snoozeMenu = task->addMenu(tr("Snooze"));
    m_actions.insert("snoozeItem", snoozeMenu->menuAction());
    for (const SnoozeEntry &entry : snoozeEntries)
        m_snoozeItems << addSenderAction(
            snoozeMenu, entry.name, CLRTimeController::sharedController()->stringForSnoozeNew(entry.type),
            &CLRAppMenuController::snooze);
    // Picking a date is the date and habit editor's work.
    m_snoozeItems << addAction(snoozeMenu, "snoozePickDate", tr("Pick a Date..."),
                               &CLRAppMenuController::dateAndHabit);
    task->addSeparator();
    addAction(task, "cutItem", tr("Cut Task"), &CLRAppMenuController::cut);
    addAction(task, "pasteItem", tr("Paste Task"), &CLRAppMenuController::paste);
    addAction(task, "indentRightItem", withHint(tr("Indent"), tr("Tab")), &CLRAppMenuController::indentRight);
    addAction(task, "indentLeftItem", withHint(tr("Outdent"), tr("Shift+Tab")),
              &CLRAppMenuController::indentLeft);
    addAction(task, "moveUpItem", withHint(tr("Move Up"), tr("Ctrl+Up")), &CLRAppMenuController::moveUp);
    addAction(task, "moveDownItem", withHint(tr("Move Down"), tr("Ctrl+Down")),
              &CLRAppMenuController::moveDown);

    QMenu *edit = m_appMenu->addMenu(tr("Edit"));
    addAction(edit, "undoMenuItem", tr("Undo"), &CLRAppMenuController::undo)->setShortcut(QKeySequence::Undo);
    // Ctrl+Shift+Z on every desktop, whatever else the platform binds to Redo.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    addAction(edit, "redoMenuItem", tr("Redo"), &CLRAppMenuController::redo)->setShortcuts(redoKeys);
    edit->addSeparator();
    addAction(edit, "cutMenuItem", tr("Cut"), &CLRAppMenuController::cut)->setShortcut(QKeySequence::Cut);
    addAction(edit, "pasteMenuItem", tr("Paste"), &CLRAppMenuController::paste)
        ->setShortcut(QKeySequence::Paste);
    addAction(edit, "deleteMenuItem", tr("Delete"), &CLRAppMenuController::remove);

    QMenu *superpowers = m_appMenu->addMenu(tr("Superpowers"));
    QMenu *destressMenu = superpowers->addMenu(tr("Destress"));
    m_actions.insert("destressSuperpowerItem", destressMenu->menuAction());
    addSenderAction(destressMenu, "destressSuperpowerItem30", tr("30 seconds"),
                    &CLRAppMenuController::destress);
    addSenderAction(destressMenu, "destressSuperpowerItem1", tr("1 minute"), &CLRAppMenuController::destress);
    addSenderAction(destressMenu, "destressSuperpowerItem2", tr("2 minutes"),
                    &CLRAppMenuController::destress);
    addSenderAction(destressMenu, "destressSuperpowerItem5", tr("5 minutes"),
                    &CLRAppMenuController::destress);
    addSenderAction(destressMenu, "destressSuperpowerItem10", tr("10 minutes"),
                    &CLRAppMenuController::destress);
    QMenu *moreTime = superpowers->addMenu(tr("Give Me More Time"));
    m_actions.insert("giveMeMoreTimeSuperpowerItem", moreTime->menuAction());
    addSenderAction(moreTime, "giveMeMoreTimeSuperpowerItem1", tr("2 hours"),
                    &CLRAppMenuController::giveMeMoreTime);
    addSenderAction(moreTime, "giveMeMoreTimeSuperpowerItem2", tr("1 day"),
                    &CLRAppMenuController::giveMeMoreTime);
    addSenderAction(moreTime, "giveMeMoreTimeSuperpowerItem3", tr("Until next week"),
                    &CLRAppMenuController::giveMeMoreTime);
    addSenderAction(moreTime, "giveMeMoreTimeSuperpowerItem4", tr("1 week"),
                    &CLRAppMenuController::giveMeMoreTime);
    QMenu *travel = superpowers->addMenu(tr("Travel Back in Time"));
    m_actions.insert("travelBackInTimeSuperpowerItem", travel->menuAction());
    addSenderAction(travel, "travelBackInTimeSuperpowerItem1", tr("1 week ago"),
                    &CLRAppMenuController::travelBackInTime);
    addSenderAction(travel, "travelBackInTimeSuperpowerItem2", tr("2 weeks ago"),
                    &CLRAppMenuController::travelBackInTime);
    addSenderAction(travel, "travelBackInTimeSuperpowerItem3", tr("1 month ago"),
                    &CLRAppMenuController::travelBackInTime);
    addSenderAction(travel, "travelBackInTimeSuperpowerItem4", tr("1 year ago"),
                    &CLRAppMenuController::travelBackInTime);
    addSenderAction(travel, "travelBackInTimeSuperpowerItem5", tr("The very beginning"),
                    &CLRAppMenuController::travelBackInTime);

    m_appMenu->addSeparator();
    (new CLRBackupCommands(m_context, m_window, this))->addTo(m_appMenu);
    addAction(m_appMenu, "preferencesItem", tr("Preferences..."), &CLRAppMenuController::preferences)
        ->setShortcut(QKeySequence::Preferences);
    QAction *quit = m_appMenu->addAction(tr("Quit Nivra"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);

    for (const char *name :
         {"addTaskItem", "preferencesItem", "destressSuperpowerItem", "destressSuperpowerItem1",
          "destressSuperpowerItem2", "destressSuperpowerItem5", "destressSuperpowerItem10",
          "destressSuperpowerItem30", "giveMeMoreTimeSuperpowerItem", "giveMeMoreTimeSuperpowerItem1",
          "giveMeMoreTimeSuperpowerItem2", "giveMeMoreTimeSuperpowerItem3", "giveMeMoreTimeSuperpowerItem4",
          "travelBackInTimeSuperpowerItem1", "travelBackInTimeSuperpowerItem2",
          "travelBackInTimeSuperpowerItem3", "travelBackInTimeSuperpowerItem4",
          "travelBackInTimeSuperpowerItem5", "travelBackInTimeSuperpowerItem"})
        m_alwaysEnabled << action(name);
    // Shortcuts work while the window has focus, wherever the menu is.
    if (m_window) {
        for (QAction *entry : std::as_const(m_actions)) {
            if (!entry->shortcut().isEmpty())
                m_window->addAction(entry);
        }
        m_window->addAction(quit);
    }
    menuWillOpen();
}

void CLRAppMenuController::popUpTaskMenu(const QPoint &globalPosition)
{
    m_appMenu->popup(globalPosition);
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

CLRSoundController *CLRAppMenuController::sounds() const
{
    return CLRSoundController::sharedController();
}

bool CLRAppMenuController::validateMenuItem(QAction *item) const
{
    if (m_alwaysEnabled.contains(item))
        return true;
    const QByteArray name = item->objectName().toLatin1();
    if ((name == "pasteItem" || name == "pasteMenuItem") &&
        CLRPasteBoardController::sharedController()->pasteEnabled())
        return true;
    CLRUndoManager *undo = m_context->undoManager();
    if (name == "undoMenuItem" && undo && undo->canUndo())
        return true;
    if (name == "redoMenuItem" && undo && undo->canRedo())
        return true;
    CLRTask *task = selectedTask();
    if (!task)
        return false;
    static const QList<QByteArray> needSelection = {"cutItem",       "addSubtaskItem", "snoozeItem",
                                                    "editTitleItem", "removeItem",     "moveToOrganizeItem",
                                                    "completeItem",  "cutMenuItem",    "deleteMenuItem",
                                                    "moveUpItem",    "moveDownItem"};
    if (needSelection.contains(name) || m_snoozeItems.contains(item))
        return true;
    if (name == "indentLeftItem")
        return task->parent() != nullptr;
    if (name == "indentRightItem")
        return previousSibling(task) != nullptr;
    return false;
}

void CLRAppMenuController::menuWillOpen()
{
    for (QAction *entry : std::as_const(m_actions))
        entry->setEnabled(validateMenuItem(entry));
    CLRUndoManager *undo = m_context->undoManager();
    // The Edit menu says what will be undone.
    const QString undoName = undo ? undo->undoActionName() : QString();
    const QString redoName = undo ? undo->redoActionName() : QString();
    action("undoMenuItem")->setText(undoName.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undoName));
    action("redoMenuItem")->setText(redoName.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redoName));
}

void CLRAppMenuController::nameUndo(const QString &name)
{
    if (CLRUndoManager *undo = m_context->undoManager())
        undo->setActionName(name);
}

bool CLRAppMenuController::keyPassesOn(QKeyEvent *event)
{
    return !sharedInstance || sharedInstance->keyDown(event);
}

bool CLRAppMenuController::keyDown(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool command = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::AltModifier; // the Mac-style Control shortcuts live on Alt here
    const int key = event->key();

    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && shift)) {
        indentLeft();
    } else if (key == Qt::Key_Tab) {
        indentRight();
    } else if (key == Qt::Key_Up && command) {
        moveUp();
    } else if (key == Qt::Key_Down && command) {
        moveDown();
    } else if (key == Qt::Key_Space) {
        complete();
    } else if (key == Qt::Key_E && command) {
        editTitle();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && command && shift) {
        complete();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && command) {
        addSubtask();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        addTask();
    } else if (key == Qt::Key_A && !command && !control) {
        // The always-on-top toggle lives in the preferences; the key only stops here.
    } else if ((key == Qt::Key_R || key == Qt::Key_H) && !command && !control) {
        dateAndHabit();
    } else if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        remove();
    } else if (control && key >= Qt::Key_1 && key <= Qt::Key_3) {
        if (CLRCoreViewController *core = CLRCoreViewController::sharedController())
            core->switchToTab(key - Qt::Key_1 + 1);
    } else if (control && !event->text().isEmpty()) {
        // Any other Alt+character is swallowed.
    } else if (key == Qt::Key_I && command) {
    } else {
        return true;
    }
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
    nameUndo(tr("New Task"));
    m_outline->setTaskToEdit(created);
    m_outline->setTaskToSelect(created);
    sounds()->playAddNewTask();
}

void CLRAppMenuController::addSubtask()
{
    QPointer<CLROutlineViewController> outline = m_outline;
    m_context->enqueue([this, outline] {
        CLRTask *parent = outline ? outline->currentlySelectedTask() : nullptr;
        if (!parent)
            return;
        CLRTask *created = parent->insertSubTask(QString(), outline->tabType(), true, CLRInsertAtIndex, 0);
        nameUndo(tr("New Subtask"));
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
    nameUndo(tr("Complete"));
    if (CLRCoreViewController *core = CLRCoreViewController::sharedController())
        core->showImmediateMessage(tr("Completed!"));
    sounds()->playComplete();
}

void CLRAppMenuController::remove()
{
    if (!CLROptionsController::sharedController()->askForDeleting()) {
        reallyDelete();
        return;
    }
    sounds()->playDeleteStart();
    CLRTask *task = selectedTask();
    if (!task || !m_outline)
        return;
    m_outline->markCurrentItemForRemoval();
    auto *alert = new QMessageBox(
        QMessageBox::Warning, tr("Do you really want to delete: %1?").arg(task->title()),
        tr("Do you really want to delete: %1?").arg(task->title()), QMessageBox::NoButton, m_window);
    alert->setInformativeText(tr("Deleting cannot be undone."));
    QPushButton *deleteButton = alert->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    alert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    alert->setDefaultButton(deleteButton);
    alert->setObjectName(QStringLiteral("deleteAlert"));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    const qint64 id = task->objectID();
    connect(alert, &QMessageBox::finished, this, [this, alert, deleteButton, id] {
        // The selection may have moved while the sheet was open: delete the task it was asked for.
        if (alert->clickedButton() == deleteButton)
            if (CLRTask *target = m_context->existingTask(id)) {
                target->remove();
                nameUndo(tr("Delete"));
                sounds()->playDelete();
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
    nameUndo(tr("Delete"));
    sounds()->playDelete();
}

void CLRAppMenuController::moveToOrganize()
{
    if (CLRTask *task = selectedTask()) {
        task->moveToOrganize();
        nameUndo(tr("Move to Organize"));
    }
    sounds()->playMoveToList();
}

void CLRAppMenuController::snooze(QAction *sender)
{
    unsigned type = CLRSnoozeDoNow;
    for (const SnoozeEntry &entry : snoozeEntries) {
        if (sender && sender->objectName() == QLatin1String(entry.name))
            type = entry.type;
    }
    const QDateTime date = CLRTimeController::sharedController()->dateWithSnooze(type);
    if (CLRTask *task = selectedTask()) {
        task->reschedule(date);
        nameUndo(tr("Snooze"));
    }
    sounds()->playLaterDateChosen();
}

void CLRAppMenuController::indentRight()
{
    CLRTask *task = selectedTask();
    if (task && m_outline) {
        if (CLRTask *newParent = previousSibling(task)) {
            CLRTask::placeTask(task, newParent, newParent->arrangedChildrenCount(), m_context);
            nameUndo(tr("Indent"));
            m_outline->setTaskToSelect(task);
        }
    }
    sounds()->playDragPickup();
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
        nameUndo(tr("Outdent"));
        m_outline->setTaskToSelect(task);
    }
    sounds()->playDragPutdown();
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
    nameUndo(direction < 0 ? tr("Move Up") : tr("Move Down"));
    m_outline->setTaskToSelect(task);
}

void CLRAppMenuController::cut()
{
    if (CLRTask *task = selectedTask()) {
        CLRPasteBoardController::sharedController()->cut(task);
        nameUndo(tr("Cut"));
    }
}

void CLRAppMenuController::paste()
{
    CLRPasteBoardController::sharedController()->paste(selectedTask(), tabType());
    nameUndo(tr("Paste"));
}

void CLRAppMenuController::undo()
{
    if (CLRUndoManager *undo = m_context->undoManager(); undo && undo->canUndo())
        undo->undo();
}

void CLRAppMenuController::redo()
{
    if (CLRUndoManager *undo = m_context->undoManager(); undo && undo->canRedo())
        undo->redo();
}

void CLRAppMenuController::dateAndHabit()
{
    CLRTask *task = selectedTask();
    if (!task)
        return;
    if (CLRTabViewController *tabs = CLRTabViewController::sharedController())
        if (CLRMainListViewController *list = tabs->mainListViewController(tabType()))
            list->showDateAndHabitForTask(task);
    sounds()->playShowReschedule();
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
    CLRMoreTimeController::sharedController()->moveForward(kind, m_context);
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
        sounds()->playSuperpowerUse();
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
    if (CLRCoreViewController *core = CLRCoreViewController::sharedController())
        core->showThirdTab();
    QTimer::singleShot(500, this, [date] {
        CLROutlineViewController *done = CLROutlineViewController::outlineControllerForTab(CLRTabDone);
        if (!done)
            return;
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
