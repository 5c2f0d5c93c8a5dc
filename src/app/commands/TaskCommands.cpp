/*
 * Runs the task commands of the menus and keys against the current outline controller (m_outline),
 * the context's tasks and the collaborators in m_with. Most commands take the outline's selected
 * task, change the model, then call nameUndo to label the undo step and tie it to that task. They
 * then tell the outline which task to select or edit. Undo and redo go through replay: it asks the
 * outline to select the affected task, and when the list, once synchronized, has not selected it,
 * it shows a message naming it. Commands without an outline or selection return early; several
 * still play their sound.
 */
#include "app/commands/TaskCommands.h"

#include "app/outline/CLROutlineView.h"
#include "app/outline/CLROutlineViewController.h"
#include "app/outline/CLRTaskOutlineModel.h"
#include "app/window/CLRCoreViewController.h"
#include "app/window/CLRMainListViewController.h"
#include "app/window/CLRTabViewController.h"
#include "base/Clock.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRMoreTimeController.h"
#include "model/CLRPasteBoardController.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"
#include "model/CLRUndoManager.h"
#include "model/TaskOrdering.h"
#include "settings/CLROptionsController.h"
#include "sound/CLRSoundController.h"
#include "time/CLRTimeController.h"

#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

TaskCommands::TaskCommands(CLRManagedObjectContext *context, QWidget *window,
                           const Collaborators &collaborators, QObject *parent)
    : QObject(parent), m_context(context), m_window(window), m_with(collaborators)
{
}

CLRTask *TaskCommands::selectedTask() const
{
    return m_outline ? m_outline->currentlySelectedTask() : nullptr;
}

// For a child, the task above it in its parent's arranged order; for a root task, the root item
// above it in the current outline. The result is null for the first task of its level, and for a
// root task when there is no outline (-1 fails the >= 1 test).
CLRTask *TaskCommands::previousSibling(CLRTask *task) const
{
    if (CLRTask *parent = task->parent()) {
        const QList<CLRTask *> siblings = parent->arrangedChildren();
        const qsizetype position = siblings.indexOf(task);
        return position >= 1 ? siblings.at(position - 1) : nullptr;
    }
    const int position = m_outline ? m_outline->indexOfRootItem(task) : -1;
    return position >= 1 ? m_outline->rootItemAt(position - 1) : nullptr;
}

int TaskCommands::tabType() const
{
    // Falls back to the Organize tab when no outline is set.
    return m_outline ? m_outline->tabType() : CLRTabOrganize;
}

// Meant to run right after the change, so the label and task go to the step just recorded. Without
// an undo manager it does nothing; with a null task only the name is set.
void TaskCommands::nameUndo(const QString &name, const CLRTask *task)
{
    if (CLRUndoManager *undo = m_context->undoManager()) {
        undo->setActionName(name);
        if (task)
            undo->setActionTask(task->objectID());
    }
}

void TaskCommands::addTask()
{
    if (!m_outline)
        return;
    const int tab = tabType();
    CLRTask *selected = selectedTask();
    CLRTask *created = nullptr;
    // With nothing selected, the new task goes first at the root. Under a parent it goes right
    // after the selected task among its siblings (selected at index 2, new at 3). A selected root
    // task gets the root position after it.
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
    // The new empty task is opened for typing and selected.
    m_outline->setTaskToEdit(created);
    m_outline->setTaskToSelect(created);
    m_with.sounds.playAddNewTask();
}

void TaskCommands::addSubtask()
{
    // The work is queued on the context; the QPointer lets it do nothing if the outline is gone
    // when it runs, and the selection is read only then.
    QPointer<CLROutlineViewController> outline = m_outline;
    m_context->enqueue([this, outline] {
        CLRTask *parent = outline ? outline->currentlySelectedTask() : nullptr;
        if (!parent)
            return;
        // The new subtask goes first among the parent's children.
        CLRTask *created = parent->insertSubTask(QString(), outline->tabType(), true, CLRInsertAtIndex, 0);
        nameUndo(tr("New Subtask"), created);
        outline->setTaskToAddSubtask(parent);
        outline->setTaskToEdit(created);
    });
}

void TaskCommands::editTitle()
{
    if (m_outline)
        m_outline->becomeCellFirstResponderWithRowIndex(m_outline->selectedIndex());
}

void TaskCommands::complete()
{
    CLRTask *task = selectedTask();
    if (!task)
        return;
    task->complete();
    nameUndo(tr("Complete"), task);
    m_with.core.showImmediateMessage(tr("Completed!"));
    m_with.sounds.playComplete();
}

void TaskCommands::remove()
{
    // With the question turned off, the task is deleted at once and reallyDelete plays its own
    // sound.
    if (!m_with.options.askForDeleting()) {
        reallyDelete();
        return;
    }
    m_with.sounds.playDeleteStart();
    CLRTask *task = selectedTask();
    if (!task || !m_outline)
        return;
    // The row is marked before the question opens.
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
    // The box frees itself once closed, since it outlives this call.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to the main window alone, like a sheet: desktops that attach such dialogs drop it from the top.
    alert->setWindowModality(Qt::WindowModal);
    // Only the id is captured: the task is looked up again on the answer, so a task gone by then
    // is skipped.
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
    // open returns at once, unlike exec; the answer arrives through finished.
    alert->open();
}

void TaskCommands::reallyDelete()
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

void TaskCommands::moveToOrganize()
{
    if (CLRTask *task = selectedTask()) {
        task->moveToOrganize();
        nameUndo(tr("Move to Organize"), task);
    }
    // Plays even when no task is selected.
    m_with.sounds.playMoveToList();
}

void TaskCommands::snooze(unsigned type)
{
    // The date comes from the time controller for the given snooze type; the sound below plays
    // with or without a selection.
    const QDateTime date = m_with.time.dateWithSnooze(type);
    if (CLRTask *task = selectedTask()) {
        task->reschedule(date);
        nameUndo(tr("Snooze"), task);
    }
    m_with.sounds.playLaterDateChosen();
}

void TaskCommands::indentRight()
{
    CLRTask *task = selectedTask();
    if (task && m_outline) {
        // The task becomes the last child of the task above it; the first task of its level has
        // none and stays put.
        if (CLRTask *newParent = previousSibling(task)) {
            CLRTask::placeTask(task, newParent, newParent->arrangedChildrenCount(), m_context);
            nameUndo(tr("Indent"), task);
            m_outline->setTaskToSelect(task);
        }
    }
    m_with.sounds.playDragPickup();
}

void TaskCommands::indentLeft()
{
    CLRTask *task = selectedTask();
    // A root task stays where it is.
    if (task && m_outline && task->parent()) {
        CLRTask *parent = task->parent();
        CLRTask *grandparent = parent->parent();
        // The grandparent's children, or all root tasks when the parent is a root. A parent at
        // index 4 places the task at 5.
        const QList<CLRTask *> siblings =
            grandparent ? grandparent->arrangedChildren() : CLRTask::allRootTasks(m_context);
        // Right after its former parent, where the eye expects it.
        CLRTask::placeTask(task, grandparent, int(siblings.indexOf(parent)) + 1, m_context);
        nameUndo(tr("Outdent"), task);
        m_outline->setTaskToSelect(task);
    }
    m_with.sounds.playDragPutdown();
}

void TaskCommands::moveUp()
{
    moveBy(-1);
}

void TaskCommands::moveDown()
{
    moveBy(1);
}

// direction is -1 for up and 1 for down; it picks the row to step to and goes on to
// TaskOrdering::movePast with the tab type.
void TaskCommands::moveBy(int direction)
{
    if (!m_outline)
        return;
    CLROutlineView *view = m_outline->outlineView();
    const QModelIndex selected = m_outline->selectedIndex();
    CLRTask *task = m_outline->taskForIndex(selected);
    if (!task)
        return;
    // The neighbour: the task in the next row as shown, past a row without a task (a section's title).
    auto step = [view, direction](const QModelIndex &from) {
        return direction < 0 ? view->indexAbove(from) : view->indexBelow(from);
    };
    QModelIndex neighbourIndex = step(selected);
    CLRTask *neighbour = m_outline->taskForIndex(neighbourIndex);
    // At most one taskless row is skipped. Two in a row, or the top or bottom of the list, leave
    // the task where it is.
    if (!neighbour && neighbourIndex.isValid())
        neighbour = m_outline->taskForIndex(step(neighbourIndex));
    if (!neighbour)
        return;
    TaskOrdering::movePast(*task, *neighbour, tabType(), direction);
    nameUndo(direction < 0 ? tr("Move Up") : tr("Move Down"), task);
    m_outline->setTaskToSelect(task);
}

void TaskCommands::cut()
{
    if (CLRTask *task = selectedTask()) {
        m_with.pasteBoard.cut(task);
        nameUndo(tr("Cut"), task);
    }
}

void TaskCommands::paste()
{
    // Works with or without a selection; the undo step gets only a name.
    m_with.pasteBoard.paste(selectedTask(), tabType());
    nameUndo(tr("Paste"));
}

void TaskCommands::undo()
{
    replay(true);
}

void TaskCommands::redo()
{
    replay(false);
}

void TaskCommands::replay(bool undoing)
{
    CLRUndoManager *undo = m_context->undoManager();
    if (!undo || !(undoing ? undo->canUndo() : undo->canRedo()))
        return;
    // Name and task are read before the step runs, since afterwards the manager reports the next
    // step instead.
    const QString name = undoing ? undo->undoActionName() : undo->redoActionName();
    const qint64 id = undoing ? undo->undoActionTask() : undo->redoActionTask();
    // A step that fails ends here with no message.
    if (!(undoing ? undo->undo() : undo->redo()))
        return;
    CLRTask *task = m_context->existingTask(id);
    // When the task can no longer be found, or there is no outline, nothing is selected or shown.
    if (!task || !m_outline)
        return;
    // The list takes the change on its next turn and selects the task then; a task
    // the shown list does not hold is named, so no change goes unseen.
    m_outline->setTaskToSelect(task);
    QPointer<CLROutlineViewController> outline = m_outline;
    const QString title = task->title();
    // SingleShotConnection drops the connection after the first synchronized signal, so each
    // replay checks exactly once. The task is looked up by id again at that time.
    connect(
        outline->model(), &CLRTaskOutlineModel::synchronized, this,
        [this, outline, id, name, title, undoing] {
            if (outline && outline->currentlySelectedTask() == m_context->existingTask(id))
                return;
            m_with.core.showImmediateMessage(replayedMessage(undoing, name, title));
        },
        Qt::SingleShotConnection);
}

QString TaskCommands::replayedMessage(bool undoing, const QString &name, const QString &title)
{
    constexpr qsizetype longestTitle = 32;
    // Titles longer than 32 characters are cut to 31 plus an ellipsis, so a 40-character title
    // shows 32 characters in all.
    const QString shown = title.size() > longestTitle ? title.left(longestTitle - 1) + QChar(0x2026) : title;
    // A step without a name gives the message without one.
    if (name.isEmpty())
        return undoing ? tr("Undone for “%1”").arg(shown) : tr("Redone for “%1”").arg(shown);
    return undoing ? tr("%1 undone for “%2”").arg(name, shown) : tr("%1 redone for “%2”").arg(name, shown);
}

void TaskCommands::dateAndHabit()
{
    CLRTask *task = selectedTask();
    if (!task)
        return;
    // The editor opens on the main list of the current tab type; the sound plays even when there
    // is no such list.
    if (CLRMainListViewController *list = m_with.core.tabViewController()->mainListViewController(tabType()))
        list->showDateAndHabitForTask(task);
    m_with.sounds.playShowReschedule();
}

void TaskCommands::giveMeMoreTime(unsigned kind)
{
    m_with.moreTime.moveForward(kind, m_context);
}

void TaskCommands::travelBackInTime(TravelBack howFar)
{
    const QDateTime now = Clock::now();
    QDateTime target = now;
    switch (howFar) {
    case TravelBack::Week:
        target = now.addDays(-7);
        break;
    case TravelBack::TwoWeeks:
        target = now.addDays(-14);
        break;
    case TravelBack::Month:
        target = now.addMonths(-1);
        break;
    case TravelBack::Year:
        target = now.addYears(-1);
        break;
    // The completed date of the oldest task, or now when there is none.
    case TravelBack::Beginning: {
        const CLRTask *oldest = CLRTask::oldestTask(m_context);
        target = oldest ? oldest->completedDate() : now;
        break;
    }
    }
    // When some task lies before the target, the view travels there. Otherwise a question offers
    // to go as far as the oldest task instead.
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
    // Any answer but Okay stays where it is.
    if (alert.clickedButton() != okay)
        return;
    if (const CLRTask *oldest = CLRTask::oldestTask(m_context))
        travelToDate(oldest->completedDate());
}

void TaskCommands::travelToDate(const QDateTime &date)
{
    // The tab switch comes first. The Done list is looked up only when the 500 ms timer fires.
    m_with.core.showThirdTab();
    QTimer::singleShot(500, this, [this, date] {
        CLRMainListViewController *doneList = m_with.core.tabViewController()->doneViewController();
        if (!doneList)
            return;
        CLROutlineViewController *done = doneList->outlineViewController();
        CLROutlineView *view = done->outlineView();
        QModelIndex last;
        // The Done list's rows are walked top to bottom, skipping taskless rows, and the view
        // scrolls to the first task completed before date. With none, it scrolls to the last task
        // row it passed.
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

void TaskCommands::showOrganizeTab()
{
    // Each of the three tab commands switches by tab type, with no check of the selection.
    m_with.core.switchToTab(CLRTabOrganize);
}

void TaskCommands::showDoTab()
{
    m_with.core.switchToTab(CLRTabDo);
}

void TaskCommands::showDoneTab()
{
    m_with.core.switchToTab(CLRTabDone);
}
