#pragma once

#include "model/CLRDoListDisplay.h"
#include "model/CLRFetchRequest.h"
#include "model/CLRFetchedResultsController.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

struct CLRWindowCollaborators;
class CLRColorsController;
class CLRCoreDataController;
class CLROptionsController;
class CLRManagedObjectContext;
class CLROutlineView;
class CLRTask;
class CLRTaskOutlineModel;
class CLRTaskRowDelegate;
class QModelIndex;

// The list logic of one tab: which tasks form the tree, Do and Done grouped
// under their date headings, expansion and selection kept across changes,
// title editing started and finished, tasks left without a title discarded.
// The editing flags are one-shot: set by a command, consumed by the next
// change of the list or the end of an edit.
class CLROutlineViewController : public QObject, public CLRDoListDisplay
{
    Q_OBJECT
public:
    CLROutlineViewController(int tabType, CLRFetchedResultsController::RequestFactory fetchRequest,
                             const CLRWindowCollaborators &with, CLROutlineView *view,
                             QObject *parent = nullptr);
    ~CLROutlineViewController() override;

    int tabType() const { return m_tabType; }
    CLROutlineView *outlineView() const { return m_view; }
    CLRTaskOutlineModel *model() const { return m_model; }

    // Fetches the list again and reloads the tree; postponed while the user types.
    void showData() override;
    CLRTask *currentlySelectedTask() const;
    // A task's position among the root items, and the root item at a position. Root
    // items are Organize's root tasks; Do and Done have sections there, so no task.
    int indexOfRootItem(const CLRTask *task) const;
    CLRTask *rootItemAt(int position) const;
    void becomeCellFirstResponder(CLRTask *task);
    void becomeCellFirstResponderWithRowIndex(const QModelIndex &row);
    void markCurrentItemForRemoval();
    void refreshColors();
    // Selects the task, expanding its ancestors; false when the list does not hold it.
    bool selectTask(CLRTask *task);
    // The selected row (invalid for none) and the task a row shows (null on a heading).
    QModelIndex selectedIndex() const;
    CLRTask *taskForIndex(const QModelIndex &index) const;

    void setTaskToEdit(CLRTask *task);
    void setTaskToAddSubtask(CLRTask *task);
    void setTaskToSelect(CLRTask *task);
    CLRTask *lastSelectedTask() const;

signals:
    // The title of a new root task in Do was finished: scheduling is offered.
    void dateAndHabitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void modelAboutToSynchronize();
    void rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void modelSynchronized();
    CLRTask *neighbourOfRows(const QModelIndex &parent, int first, int last) const;
    void restoreExpansion();
    void restoreSelection();
    void applyEditingFlags();
    void editingStarted();
    void editingFinished();
    void controlTextDidEndEditing();
    void itemExpanded(const QModelIndex &index);
    void expandSections();
    CLRTask *taskFromID(qint64 id) const;

    int m_tabType;
    CLRFetchedResultsController::RequestFactory m_fetchRequest;
    QPointer<CLRManagedObjectContext> m_context;
    CLRCoreDataController &m_store;
    CLROptionsController &m_options;
    const CLRColorsController &m_colors;
    CLROutlineView *m_view;
    CLRTaskOutlineModel *m_model;
    CLRTaskRowDelegate *m_delegate;
    std::unique_ptr<CLRFetchedResultsController> m_results;
    QTimer m_delayedShowData;

    qint64 m_taskToEdit = 0;
    qint64 m_taskToAddSubtask = 0;
    qint64 m_taskToSelect = 0;
    bool m_shouldOpenReminder = false;
    bool m_restoring = false;
    // A task a command just added, until its first title edit ends.
    qint64 m_newTask = 0;
    qint64 m_editingTask = 0;

    // Kept across changes of the tree.
    QSet<qint64> m_expandedTasks;
    qint64 m_selectedTask = 0;
    QPersistentModelIndex m_selectedBefore;
    bool m_hadSelection = false;
    qint64 m_neighbourOfRemoved = 0;
};
