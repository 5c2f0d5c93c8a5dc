#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <memory>
#include <vector>

class CLRFetchedResultsController;
class CLRManagedObjectContext;
class CLRRecurringController;
class CLRTask;

// The tree one tab shows, over the live results of the tab's list: Organize
// shows the fetched root tasks, Do and Done their sections; below them every
// task's arranged children. Nodes hold task identities, not objects, so a
// stale tree (while the user types) never reaches a deleted task. Children are
// loaded when the view first asks for them.
//
// A long list shows by pages: the results hold the first rows and grow when
// the view's end comes near (CLROutlineView asks) or a task beyond them must be
// shown. QTreeView's own canFetchMore()/fetchMore() are left alone on purpose:
// the tree calls fetchMore() on every layout of each expanded parent, and every
// fetch lays the tree out again, so it would read the whole list at once.
//
// Screen readers hear a task row as its title, the heading it sits under and its
// state (Qt::AccessibleTextRole), then its habit and subtask count
// (Qt::AccessibleDescriptionRole); both are made only when asked, from what the row holds.
class CLRTaskOutlineModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Role {
        TaskRole = Qt::UserRole + 1, // CLRTask *, null on a section row
        LevelRole,                   // 1 for root tasks and sections, one more per level below
        IsSectionRole,
        SubtasksCountRole, // the count shown beside the title, "" for none
        HabitRole,         // the habit line of a root habit, "" otherwise
    };

    // recurring: words the habit lines.
    explicit CLRTaskOutlineModel(const CLRRecurringController &recurring, QObject *parent = nullptr);
    ~CLRTaskOutlineModel() override;

    // Shows these results (null: nothing) and follows their changes.
    void setResultsController(CLRFetchedResultsController *results);
    // While frozen a change is only remembered; unfreezing shows it.
    void setFrozen(bool frozen);
    bool hasPendingChange() const { return m_pendingChange; }

    // More rows of the list than are loaded; loading more appends them.
    bool canFetchMoreRows() const;
    void fetchMoreRows();
    void fetchAllRows();

signals:
    // Around each catch-up with the results (row moves, inserts, removals, or a reset).
    void aboutToSynchronize();
    void synchronized();
    // Rows (and perhaps sections) were appended from the rest of the list.
    void fetchedMore();

public:
    CLRTask *taskForIndex(const QModelIndex &index) const;
    // The task's first row, loading the children on its way and growing the page
    // to the task; invalid when not in the tree.
    QModelIndex indexForTask(const CLRTask *task);
    // The same among the rows loaded, growing nothing.
    QModelIndex loadedIndexForTask(const CLRTask *task);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Node;

    // A row's identity: its task, or a section's name.
    struct Key
    {
        qint64 taskID = 0;
        QString section;
        bool operator==(const Key &other) const = default;
    };

    void rebuild();
    void resultsDidChange();
    // Brings the tree to the results with row moves, inserts and removals, so the
    // view keeps its selection, expansion and scroll; false when so many rows moved
    // that a reset was cheaper (and done).
    void synchronize(bool everyChanged, const QSet<qint64> &changed);
    void applyResults(bool everyChanged, const QSet<qint64> &changed);
    void grow(bool (CLRFetchedResultsController::*fetch)());
    QModelIndex findTask(const CLRTask *task, bool grow);
    bool synchronizeChildren(Node *parent, const std::vector<Key> &wanted, int &budget);
    // The walks below go over every loaded node under top (top included),
    // parents first, in row order, without recursion: a tree may be as deep as
    // the store. visit returns false to stop.
    template <typename Visit> static void forEachNode(Node *top, const Visit &visit);
    void synchronizeSubtree(Node *top, int &budget);
    void announceChanged(Node *top, bool everyChanged, const QSet<qint64> &changed);
    void indexNodes(Node *top);
    QModelIndex indexOfNode(Node *node) const;
    Node *nodeFor(const QModelIndex &index) const;
    void loadChildren(Node *node) const;
    Node *addChild(Node *parent, qint64 id, const QString &section) const;
    CLRTask *taskFor(const Node *node) const;
    QString accessibleText(const Node *node, const CLRTask &task) const;
    QString accessibleDescription(const CLRTask &task) const;

    const CLRRecurringController &m_recurring;
    QPointer<CLRFetchedResultsController> m_results;
    std::unique_ptr<Node> m_root;
    mutable QHash<qint64, Node *> m_nodesByTask; // first node of each loaded task
    bool m_frozen = false;
    bool m_pendingChange = false;
    // Grows whenever the tree may name deleted tasks: cached objects are looked up again.
    int m_generation = 0;
};
