#include "app/outline/CLROutlineViewController.h"

#include "app/outline/CLROutlineView.h"
#include "app/outline/CLRTaskOutlineModel.h"
#include "app/outline/CLRTaskRowDelegate.h"
#include "appearance/CLRColorsController.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRFetchedResultsController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "time/CLROptionsController.h"

#include <QEvent>
#include <QScrollBar>

namespace {

CLROutlineViewController *controllersByTab[3] = {};
constexpr int maxEditAttempts = 20; // 2 s of 0.1 s tries for a row that has not appeared

} // namespace

CLROutlineViewController::CLROutlineViewController(int tabType, std::function<CLRFetchRequest()> fetchRequest,
                                                   CLRManagedObjectContext *context, CLROutlineView *view,
                                                   QObject *parent)
    : QObject(parent), m_tabType(tabType), m_fetchRequest(std::move(fetchRequest)), m_context(context),
      m_view(view), m_model(new CLRTaskOutlineModel(this)), m_delegate(new CLRTaskRowDelegate(tabType, view))
{
    if (tabType >= 1 && tabType <= 3)
        controllersByTab[tabType - 1] = this;
    view->setModel(m_model);
    view->setItemDelegate(m_delegate);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (CLRTask *task = m_model->taskForIndex(current))
                    m_selectedTask = task->objectID();
            });
    m_delayedShowData.setSingleShot(true);
    connect(&m_delayedShowData, &QTimer::timeout, this, &CLROutlineViewController::showData);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            &CLROutlineViewController::modelAboutToBeReset);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CLROutlineViewController::modelWasReset);
    connect(view, &QTreeView::expanded, this, &CLROutlineViewController::itemExpanded);
    view->installEventFilter(this);
    connect(view, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        if (CLRTask *task = m_model->taskForIndex(index))
            m_expandedTasks.remove(task->objectID());
    });
    connect(view, &CLROutlineView::editingStarted, this, [this] { m_model->setFrozen(true); });
    connect(view, &CLROutlineView::finishedEditingTask, this, [this](CLRTask *task) {
        m_model->setFrozen(false);
        controlTextDidEndEditing();
        finishedEditing(task);
    });
    connect(m_delegate, &CLRTaskRowDelegate::editorTextChanged, this, [this](const QModelIndex &index) {
        // The row grows (or shrinks) with the text being typed, at once.
        emit m_delegate->sizeHintChanged(index);
    });
    connect(CLRColorsController::sharedController(), &CLRColorsController::themeChanged, this,
            &CLROutlineViewController::refreshColors);
    refreshColors();
}

bool CLROutlineViewController::eventFilter(QObject *watched, QEvent *event)
{
    // A list that is not shown does not follow every change: it catches up when it is shown.
    if (watched == m_view && m_results && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_results->setPaused(event->type() == QEvent::Hide);
    return false;
}

CLROutlineViewController::~CLROutlineViewController()
{
    if (m_tabType >= 1 && m_tabType <= 3 && controllersByTab[m_tabType - 1] == this)
        controllersByTab[m_tabType - 1] = nullptr;
}

CLROutlineViewController *CLROutlineViewController::outlineControllerForTab(int tab)
{
    return tab >= 1 && tab <= 3 ? controllersByTab[tab - 1] : nullptr;
}

void CLROutlineViewController::showData()
{
    m_delayedShowData.stop();
    if (m_view->isEditing()) {
        m_delayedShowData.start(2000);
        return;
    }
    if (!m_context)
        return;
    CLRFetchedResultsController::SectionName sectionName;
    if (m_tabType == 2)
        sectionName = [](const CLRTask &task) { return task.doFriendlyDate(); };
    else if (m_tabType == 3)
        sectionName = [](const CLRTask &task) { return task.doneFriendlyDate(); };
    auto results = std::make_unique<CLRFetchedResultsController>(m_fetchRequest, m_context, sectionName);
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
    return id && m_context ? m_context->existingTask(id) : nullptr;
}

QModelIndex CLROutlineViewController::selectedIndex() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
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
    m_taskToEdit = task ? task->objectID() : 0;
}

void CLROutlineViewController::setTaskToAddSubtask(CLRTask *task)
{
    m_taskToAddSubtask = task ? task->objectID() : 0;
}

void CLROutlineViewController::setTaskToSelect(CLRTask *task)
{
    m_taskToSelect = task ? task->objectID() : 0;
}

void CLROutlineViewController::selectTask(CLRTask *task)
{
    const QModelIndex index = m_model->indexForTask(task);
    if (!index.isValid())
        return;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        m_view->expand(up);
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
    m_selectedTask = task->objectID();
}

void CLROutlineViewController::becomeCellFirstResponder(CLRTask *task)
{
    if (!task)
        return;
    if (m_tabType != 1 && m_model->rowCount() > 0)
        m_view->expand(m_model->index(0, 0));
    const QModelIndex index = m_model->indexForTask(task);
    if (!index.isValid()) {
        // The row may only appear with the next change of the list.
        if (++m_editAttempts > maxEditAttempts) {
            m_editAttempts = 0;
            return;
        }
        const qint64 id = task->objectID();
        QTimer::singleShot(100, this, [this, id] { becomeCellFirstResponder(taskFromID(id)); });
        return;
    }
    m_editAttempts = 0;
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
    if (!selected.isValid())
        return;
    CLRTask *neighbour = m_model->taskForIndex(m_view->indexAbove(selected));
    if (!neighbour)
        neighbour = m_model->taskForIndex(m_view->indexBelow(selected));
    setTaskToSelect(neighbour);
}

void CLROutlineViewController::refreshColors()
{
    CLRColorsController *colors = CLRColorsController::sharedController();
    const QColor main = colors->mainColorForTab(m_tabType);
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

void CLROutlineViewController::modelAboutToBeReset()
{
    if (CLRTask *selected = currentlySelectedTask())
        m_selectedTask = selected->objectID();
    m_scrollValue = m_view->verticalScrollBar()->value();
}

void CLROutlineViewController::modelWasReset()
{
    m_restoring = true;
    expandSections();
    for (auto it = m_expandedTasks.begin(); it != m_expandedTasks.end();) {
        const QModelIndex index = m_model->indexForTask(taskFromID(*it));
        if (!index.isValid()) {
            it = m_expandedTasks.erase(it);
            continue;
        }
        m_view->expand(index);
        ++it;
    }
    m_restoring = false;
    m_view->verticalScrollBar()->setValue(m_scrollValue);
    const bool hadFlags = m_taskToEdit || m_taskToSelect || m_taskToAddSubtask;
    applyEditingFlags();
    if (!hadFlags && m_selectedTask && !selectedIndex().isValid()) {
        const QModelIndex index = m_model->indexForTask(taskFromID(m_selectedTask));
        if (index.isValid())
            m_view->setCurrentIndex(index);
    }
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
    if (m_taskToEdit && !m_taskToAddSubtask) {
        CLRTask *task = taskFromID(m_taskToEdit);
        m_taskToEdit = 0;
        becomeCellFirstResponder(task);
        m_shouldOpenReminder = true;
    }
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
        selectTask(task);
    }
}

void CLROutlineViewController::controlTextDidEndEditing()
{
    CLRTask *selected = currentlySelectedTask();
    setTaskToSelect(selected);
    CLRCoreDataController::sharedController()->saveContext();
    if (m_tabType != 2 || !m_shouldOpenReminder || !selected)
        return;
    if (!selected->parent() && !selected->title().isEmpty()) {
        if (CLROptionsController::sharedController()->scheduleAfterAdding())
            emit dateAndHabitRequested();
        m_shouldOpenReminder = false;
    }
}

void CLROutlineViewController::finishedEditing(CLRTask *task)
{
    if (!task || !task->title().isEmpty())
        return;
    // A new task left without a title is not kept.
    markCurrentItemForRemoval();
    task->remove();
}

void CLROutlineViewController::itemExpanded(const QModelIndex &index)
{
    if (CLRTask *task = m_model->taskForIndex(index))
        m_expandedTasks.insert(task->objectID());
    if (m_restoring || !m_view->indexAbove(index).isValid())
        return;
    QPersistentModelIndex expandedIndex(index);
    QTimer::singleShot(100, this, [this, expandedIndex] {
        if (!expandedIndex.isValid() || selectedIndex().isValid() || m_taskToAddSubtask)
            return;
        const QModelIndex firstChild = m_model->index(0, 0, expandedIndex);
        if (m_model->taskForIndex(firstChild))
            m_view->setCurrentIndex(firstChild);
    });
}
