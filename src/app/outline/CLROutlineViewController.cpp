/*
 * Binds one tab's outline view to a CLRTaskOutlineModel fed by a CLRFetchedResultsController, and
 * keeps selection, expansion and editing steady while the model resynchronizes. Tasks are
 * remembered by object ID (selected, expanded, to edit, to select) rather than by index, since
 * indexes do not outlive a synchronization. Before a synchronization, modelAboutToSynchronize
 * records the selection and rowsAboutToBeRemoved picks a neighbour if that row goes. After it,
 * modelSynchronized restores expansion, then applies the edit and select requests that commands
 * set, or else restores the selection. Editing a title freezes the model, and finishing saves the
 * store and folds the title into the open undo step.
 */
#include "app/outline/CLROutlineViewController.h"

#include "app/outline/CLROutlineView.h"
#include "app/outline/CLRTaskOutlineModel.h"
#include "app/outline/CLRTaskRowDelegate.h"
#include "app/window/CLRWindowCollaborators.h"
#include "appearance/CLRColorsController.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRFetchedResultsController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "model/CLRUndoManager.h"
#include "settings/CLROptionsController.h"

#include <QEvent>

namespace {

// A tall window shows some 30 rows; the view asks for more as it scrolls.
constexpr int firstPageRows = 50;

} // namespace

// The model is owned by this controller and the delegate by the view, through their Qt parents;
// tab type 2 gets the Do sections, 3 the Done sections, and any other type none.
CLROutlineViewController::CLROutlineViewController(int tabType, CLRFetchedResultsController::RequestFactory fetchRequest,
                                                   const CLRWindowCollaborators &with, CLROutlineView *view,
                                                   QObject *parent)
    : QObject(parent), m_tabType(tabType), m_fetchRequest(std::move(fetchRequest)),
      m_context(with.store.managedObjectContext()), m_store(with.store), m_options(with.options),
      m_colors(with.colors), m_view(view), m_model(new CLRTaskOutlineModel(with.recurring, this)),
      m_delegate(new CLRTaskRowDelegate(tabType, with.colors, view))
{
    view->setModel(m_model);
    view->setItemDelegate(m_delegate);
    // Moving the current row keeps m_selectedTask up to date; a heading maps to no task and leaves
    // it unchanged.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (CLRTask *task = m_model->taskForIndex(current))
                    m_selectedTask = task->objectID();
            });
    m_delayedShowData.setSingleShot(true);
    connect(&m_delayedShowData, &QTimer::timeout, this, &CLROutlineViewController::showData);
    connect(m_model, &CLRTaskOutlineModel::aboutToSynchronize, this,
            &CLROutlineViewController::modelAboutToSynchronize);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CLROutlineViewController::rowsAboutToBeRemoved);
    connect(m_model, &CLRTaskOutlineModel::synchronized, this, &CLROutlineViewController::modelSynchronized);
    connect(m_model, &CLRTaskOutlineModel::fetchedMore, this, &CLROutlineViewController::restoreExpansion);
    // itemExpanded adds the task's ID and the collapsed handler removes it, so m_expandedTasks
    // follows what the user opened.
    connect(view, &QTreeView::expanded, this, &CLROutlineViewController::itemExpanded);
    view->installEventFilter(this);
    connect(view, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        if (CLRTask *task = m_model->taskForIndex(index))
            m_expandedTasks.remove(task->objectID());
    });
    connect(view, &CLROutlineView::editingStarted, this, &CLROutlineViewController::editingStarted);
    connect(view, &CLROutlineView::finishedEditingTask, this, &CLROutlineViewController::editingFinished);
    connect(m_delegate, &CLRTaskRowDelegate::editorTextChanged, this, [this](const QModelIndex &index) {
        // The row grows (or shrinks) with the text being typed, at once.
        emit m_delegate->sizeHintChanged(index);
    });
    connect(&with.colors, &CLRColorsController::themeChanged, this, &CLROutlineViewController::refreshColors);
    // Called once here so the palette and row colours are set before any data shows.
    refreshColors();
}

bool CLROutlineViewController::eventFilter(QObject *watched, QEvent *event)
{
    // A list that is not shown does not follow every change: it catches up when it is shown.
    if (watched == m_view && m_results && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_results->setPaused(event->type() == QEvent::Hide);
    // Returning false lets the view still receive its Show and Hide events.
    return false;
}

CLROutlineViewController::~CLROutlineViewController() = default;

void CLROutlineViewController::showData()
{
    m_delayedShowData.stop();
    // Rebuilding while a title is open would replace the rows under the editor, so showData tries
    // again every 2000 ms until editing has ended.
    if (m_view->isEditing()) {
        m_delayedShowData.start(2000);
        return;
    }
    if (!m_context)
        return;
    std::optional<CLRFetchedResultsController::Sectioning> sectioning;
    if (m_tabType == 2)
        sectioning = CLRFetchedResultsController::doSections();
    else if (m_tabType == 3)
        sectioning = CLRFetchedResultsController::doneSections();
    // Each call builds a new results controller; the model is pointed at it before the move
    // assignment destroys the old one.
    auto results = std::make_unique<CLRFetchedResultsController>(m_fetchRequest, m_context, sectioning);
    results->setPageRows(firstPageRows);
    // A list out of sight fetches when it is first shown.
    if (m_view->isVisible())
        results->performFetch();
    else
        results->setPaused(true);
    m_model->setResultsController(results.get());
    m_results = std::move(results);
}

CLRTask *CLROutlineViewController::taskFromID(qint64 id) const
{
    // ID 0 means no task and gives null without asking the context.
    return id && m_context ? m_context->existingTask(id) : nullptr;
}

QModelIndex CLROutlineViewController::selectedIndex() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    // The view allows a single selection, so the first selected row is the only one.
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

CLRTask *CLROutlineViewController::taskForIndex(const QModelIndex &index) const
{
    return m_model->taskForIndex(index);
}

CLRTask *CLROutlineViewController::currentlySelectedTask() const
{
    return m_model->taskForIndex(selectedIndex());
}

int CLROutlineViewController::indexOfRootItem(const CLRTask *task) const
{
    // Only tab type 1 has tasks as top-level rows; other types and nested tasks give -1.
    if (m_tabType != 1 || !task)
        return -1;
    const QModelIndex index = m_model->indexForTask(task);
    return index.isValid() && !index.parent().isValid() ? index.row() : -1;
}

CLRTask *CLROutlineViewController::rootItemAt(int position) const
{
    return m_tabType == 1 ? m_model->taskForIndex(m_model->index(position, 0)) : nullptr;
}

CLRTask *CLROutlineViewController::lastSelectedTask() const
{
    return taskFromID(m_selectedTask);
}

void CLROutlineViewController::setTaskToEdit(CLRTask *task)
{
    // Commands ask to edit the tasks they have just added.
    m_taskToEdit = task ? task->objectID() : 0;
    // m_newTask marks the added task so its first edit is treated as its creation in
    // editingStarted and editingFinished.
    m_newTask = m_taskToEdit;
}

void CLROutlineViewController::setTaskToAddSubtask(CLRTask *task)
{
    m_taskToAddSubtask = task ? task->objectID() : 0;
}

void CLROutlineViewController::setTaskToSelect(CLRTask *task)
{
    m_taskToSelect = task ? task->objectID() : 0;
}

bool CLROutlineViewController::selectTask(CLRTask *task)
{
    const QModelIndex index = m_model->indexForTask(task);
    if (!index.isValid())
        return false;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        m_view->expand(up);
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
    m_selectedTask = task->objectID();
    return true;
}

void CLROutlineViewController::becomeCellFirstResponder(CLRTask *task)
{
    if (!task)
        return;
    // Outside tab type 1 the first top-level row is expanded before the task is looked up.
    if (m_tabType != 1 && m_model->rowCount() > 0)
        m_view->expand(m_model->index(0, 0));
    const QModelIndex index = m_model->indexForTask(task);
    if (!index.isValid())
        return;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        m_view->expand(up);
    m_view->editTitle(index);
}

void CLROutlineViewController::becomeCellFirstResponderWithRowIndex(const QModelIndex &row)
{
    becomeCellFirstResponder(m_model->taskForIndex(row));
}

void CLROutlineViewController::markCurrentItemForRemoval()
{
    const QModelIndex selected = selectedIndex();
    // The neighbour is picked while the row still exists, so the next synchronization can select
    // it.
    if (selected.isValid())
        setTaskToSelect(neighbourOfRows(selected.parent(), selected.row(), selected.row()));
}

CLRTask *CLROutlineViewController::neighbourOfRows(const QModelIndex &parent, int first, int last) const
{
    // The next row, else the previous, else the parent.
    if (CLRTask *next = m_model->taskForIndex(m_model->index(last + 1, 0, parent)))
        return next;
    // first > 0 keeps the lookup from asking for row -1.
    if (CLRTask *previous = first > 0 ? m_model->taskForIndex(m_model->index(first - 1, 0, parent)) : nullptr)
        return previous;
    return m_model->taskForIndex(parent);
}

void CLROutlineViewController::refreshColors()
{
    const QColor main = m_colors.mainColorForTab(m_tabType);
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, main);
    palette.setColor(QPalette::Window, main);
    // The row delegate draws the selection itself.
    palette.setColor(QPalette::Highlight, Qt::transparent);
    m_view->setPalette(palette);
    m_view->setAutoFillBackground(true);
    const int tab = m_tabType;
    m_view->setRowColor([main, tab](int level) {
        // Deeper rows are a little darker; Do and Done count from their tasks, not their headings.
        const int k = (tab != 1 && level > 1) ? level - 2 : level - 1;
        return CLRColorsController::colorLerpFrom(main, Qt::black, float(0.03 * qMax(k, 0)));
    });
    m_view->viewport()->update();
}

void CLROutlineViewController::modelAboutToSynchronize()
{
    const QModelIndex selected = selectedIndex();
    if (CLRTask *task = m_model->taskForIndex(selected))
        m_selectedTask = task->objectID();
    m_selectedBefore = selected;
    m_hadSelection = selected.isValid();
    // The neighbour is cleared on every synchronization, so only one picked in this pass can be
    // used.
    m_neighbourOfRemoved = 0;
}

void CLROutlineViewController::rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    // When the selected row goes (or a row it sits in), its neighbour takes the selection.
    QModelIndex row = m_selectedBefore;
    // Climbs from the selected row to its ancestor among parent's children; if the removed range
    // covers that ancestor, the selection goes with it.
    while (row.isValid() && row.parent() != parent)
        row = row.parent();
    if (!row.isValid() || row.row() < first || row.row() > last)
        return;
    if (CLRTask *neighbour = neighbourOfRows(parent, first, last))
        m_neighbourOfRemoved = neighbour->objectID();
}

void CLROutlineViewController::modelSynchronized()
{
    restoreExpansion();
    // The requests are read before applyEditingFlags clears them; a command's request wins over
    // restoring the old selection.
    const bool hadFlags = m_taskToEdit || m_taskToSelect || m_taskToAddSubtask;
    applyEditingFlags();
    if (!hadFlags)
        restoreSelection();
}

void CLROutlineViewController::restoreExpansion()
{
    // m_restoring keeps itemExpanded from selecting a first child for expansions made here.
    m_restoring = true;
    expandSections();
    // Rows not loaded yet keep their expansion for when they are.
    for (auto it = m_expandedTasks.begin(); it != m_expandedTasks.end();) {
        const CLRTask *task = taskFromID(*it);
        const QModelIndex index = m_model->loadedIndexForTask(task);
        if (!index.isValid()) {
            // A task not loaded yet keeps its ID while more pages can come; a gone task, or one
            // missing from a fully loaded list, drops its ID.
            it = task && m_model->canFetchMoreRows() ? std::next(it) : m_expandedTasks.erase(it);
            continue;
        }
        m_view->expand(index);
        ++it;
    }
    m_restoring = false;
}

void CLROutlineViewController::restoreSelection()
{
    // The task that was selected if it is still listed, else the neighbour of the
    // removed row; a list nothing was ever selected in starts on its first task.
    // A selection the user cleared stays cleared.
    QModelIndex wanted;
    if (m_hadSelection) {
        wanted = m_model->indexForTask(taskFromID(m_selectedTask));
        if (!wanted.isValid() && m_neighbourOfRemoved)
            wanted = m_model->indexForTask(taskFromID(std::exchange(m_neighbourOfRemoved, 0)));
    } else if (!m_selectedTask && m_view->isVisible()) {
        wanted = m_model->index(0, 0);
        // The first row may be a heading without a task; its first child is taken instead.
        if (wanted.isValid() && !m_model->taskForIndex(wanted))
            wanted = m_model->index(0, 0, wanted);
    }
    // Setting the same index again is skipped, so the current row does not change needlessly.
    if (!wanted.isValid() || wanted == selectedIndex())
        return;
    for (QModelIndex up = wanted.parent(); up.isValid(); up = up.parent())
        m_view->expand(up);
    m_view->setCurrentIndex(wanted);
}

void CLROutlineViewController::expandSections()
{
    if (m_tabType == 1)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_view->expand(m_model->index(row, 0));
}

void CLROutlineViewController::applyEditingFlags()
{
    // A plain edit request: the task is edited at once, and m_shouldOpenReminder arms the date
    // prompt in controlTextDidEndEditing.
    if (m_taskToEdit && !m_taskToAddSubtask) {
        CLRTask *task = taskFromID(m_taskToEdit);
        m_taskToEdit = 0;
        becomeCellFirstResponder(task);
        m_shouldOpenReminder = true;
    }
    // Adding a subtask: the parent is expanded first so the new child is shown, then it is edited;
    // this path does not arm the date prompt.
    if (m_taskToAddSubtask) {
        const QModelIndex parent = m_model->indexForTask(taskFromID(m_taskToAddSubtask));
        if (parent.isValid())
            m_view->expand(parent);
        CLRTask *task = taskFromID(m_taskToEdit);
        m_taskToEdit = 0;
        m_taskToAddSubtask = 0;
        becomeCellFirstResponder(task);
    }
    if (m_taskToSelect) {
        CLRTask *task = taskFromID(m_taskToSelect);
        m_taskToSelect = 0;
        // A task this list does not hold (gone, or moved to another list): the selection stays as it would.
        if (!selectTask(task))
            restoreSelection();
    }
}

void CLROutlineViewController::editingStarted()
{
    // The model stays frozen while the editor is open and is unfrozen in editingFinished.
    m_model->setFrozen(true);
    CLRTask *task = currentlySelectedTask();
    m_editingTask = task ? task->objectID() : 0;
    // A new row stays only once titled: if Nivra dies while it is open, the next start removes it.
    if (m_editingTask && m_editingTask == m_newTask)
        m_options.setPendingNewTask(task->uniqueIdentifier());
}

void CLROutlineViewController::editingFinished()
{
    const qint64 edited = std::exchange(m_editingTask, 0);
    // wasNew needs both IDs equal and nonzero; m_newTask is cleared at the end of every edit, so
    // only the first edit after adding counts.
    const bool wasNew = edited && edited == std::exchange(m_newTask, 0);
    CLRTask *task = taskFromID(edited); // null when it was removed meanwhile
    if (wasNew) {
        m_options.setPendingNewTask(QString());
        if (task && task->title().isEmpty()) {
            // A new task left without a title is not kept.
            markCurrentItemForRemoval();
            task->remove();
        }
    }
    if (CLRUndoManager *undo = m_context ? m_context->undoManager() : nullptr;
        undo && m_context->isActionOpen()) {
        // Adding a task and naming it (or dropping it) is one step to undo.
        if (wasNew)
            undo->continueLastAction();
        else {
            // Any other edit names the open action as a title edit of that task.
            undo->setActionName(tr("Edit Title"));
            undo->setActionTask(edited);
        }
    }
    // The model is unfrozen before controlTextDidEndEditing saves the store.
    m_model->setFrozen(false);
    controlTextDidEndEditing();
}

void CLROutlineViewController::controlTextDidEndEditing()
{
    CLRTask *selected = currentlySelectedTask();
    // The edited task becomes the one to select, so the next synchronization selects it again.
    setTaskToSelect(selected);
    m_store.saveContext();
    // The date and habit prompt applies only to tab type 2, after an edit that armed it.
    if (m_tabType != 2 || !m_shouldOpenReminder || !selected)
        return;
    // Only a titled top-level task disarms the prompt; an untitled or nested one leaves it armed
    // for a later edit.
    if (!selected->parent() && !selected->title().isEmpty()) {
        if (m_options.scheduleAfterAdding())
            emit dateAndHabitRequested();
        m_shouldOpenReminder = false;
    }
}

void CLROutlineViewController::itemExpanded(const QModelIndex &index)
{
    if (CLRTask *task = m_model->taskForIndex(index))
        m_expandedTasks.insert(task->objectID());
    // Expansions made while restoring, or of the very first row, select no child.
    if (m_restoring || !m_view->indexAbove(index).isValid())
        return;
    QPersistentModelIndex expandedIndex(index);
    // After 100 ms, if nothing is selected and no subtask is being added, the first child becomes
    // current when it is a task; the persistent index stops this if the row went meanwhile.
    QTimer::singleShot(100, this, [this, expandedIndex] {
        if (!expandedIndex.isValid() || selectedIndex().isValid() || m_taskToAddSubtask)
            return;
        const QModelIndex firstChild = m_model->index(0, 0, expandedIndex);
        if (m_model->taskForIndex(firstChild))
            m_view->setCurrentIndex(firstChild);
    });
}
