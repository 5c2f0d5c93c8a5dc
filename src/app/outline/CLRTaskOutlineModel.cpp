/*
 * Shows the fetched tasks as a single-column Qt tree: the root holds either named section rows
 * with their tasks, or the tasks directly, and each task row gets its children from the task's
 * arranged children only when the view first asks for them. Rows store task IDs; the task itself
 * is looked up in the results' context and cached until the generation counter moves, which
 * happens on every results change or staleness. Each change is applied as row removals, moves and
 * insertions under an operation budget, with a full reset once the budget runs out, and is
 * bracketed by aboutToSynchronize and synchronized. Freezing defers changes and further fetching
 * until unfrozen.
 */
#include "app/outline/CLRTaskOutlineModel.h"

#include "model/CLRFetchedResultsController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRRecurringController.h"
#include "model/CLRTask.h"
#include "time/CLRSubtasksValueTransformer.h"
#include "time/CLRTaskTitleValueTransformer.h"

#include <QFont>

namespace {

// A missing recurring type counts as 0, so only a set type of 1 or more makes a habit.
bool isHabit(const CLRTask &task)
{
    return task.recurringType().value_or(0) >= 1;
}

} // namespace

// One row of the tree. A section row has taskID 0 and a section name; the root has neither. The
// row field must equal the node's position in its parent's children, because indexes are created
// from it.
struct CLRTaskOutlineModel::Node
{
    qint64 taskID = 0; // 0 on the root and on sections
    QString section;
    Node *parent = nullptr;
    int row = 0;
    int level = 0;
    // False until the task's children have been built; they are built once, on demand.
    bool childrenLoaded = false;
    std::vector<std::unique_ptr<Node>> children;
    mutable CLRTask *task = nullptr; // valid while taskGeneration is the model's generation
    mutable int taskGeneration = -1;

    Node() = default;
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;
    // Takes the subtree apart level by level: nested destructors would recurse as deep as it is.
    ~Node()
    {
        std::vector<std::unique_ptr<Node>> doomed = std::move(children);
        while (!doomed.empty()) {
            std::unique_ptr<Node> node = std::move(doomed.back());
            doomed.pop_back();
            std::move(node->children.begin(), node->children.end(), std::back_inserter(doomed));
            // The moved-from entries are null; clearing them leaves this node's own destructor an
            // empty vector when it goes out of scope.
            node->children.clear();
        }
    }
};

CLRTaskOutlineModel::CLRTaskOutlineModel(const CLRRecurringController &recurring, QObject *parent)
    : QAbstractItemModel(parent), m_recurring(recurring), m_root(std::make_unique<Node>())
{
    // The root's rows come from the results, not from a task, so it never loads lazily.
    m_root->childrenLoaded = true;
}

CLRTaskOutlineModel::~CLRTaskOutlineModel() = default;

void CLRTaskOutlineModel::setResultsController(CLRFetchedResultsController *results)
{
    // Every connection from the old controller to this model is dropped, including the staleness
    // lambda.
    if (m_results)
        disconnect(m_results, nullptr, this, nullptr);
    beginResetModel();
    m_results = results;
    // The rebuild reads the current results, so a change deferred while frozen is already
    // included.
    m_pendingChange = false;
    rebuild();
    endResetModel();
    emit synchronized();
    if (results) {
        connect(results, &CLRFetchedResultsController::controllerDidChangeContent, this,
                &CLRTaskOutlineModel::resultsDidChange);
        // Staleness only invalidates the cached task pointers; rows stay until the next change.
        connect(results, &CLRFetchedResultsController::controllerContentWentStale, this,
                [this] { ++m_generation; });
    }
}

// Unfreezing after a deferred change runs a full catch-up with every row announced, since the
// changed IDs of the deferred batches were not kept.
void CLRTaskOutlineModel::setFrozen(bool frozen)
{
    m_frozen = frozen;
    if (!frozen && m_pendingChange) {
        m_pendingChange = false;
        synchronize(true, {});
    }
}

void CLRTaskOutlineModel::resultsDidChange()
{
    // Cached objects may be gone with this batch.
    ++m_generation;
    if (m_frozen) {
        m_pendingChange = true;
        return;
    }
    synchronize(m_results->everyChanged(), m_results->changedIDs());
}

// The root maps to the invalid index, which Qt takes as the top of the tree.
QModelIndex CLRTaskOutlineModel::indexOfNode(Node *node) const
{
    return node == m_root.get() ? QModelIndex() : createIndex(node->row, 0, node);
}

// The two signals bracket the row operations, so listeners can save expansion and selection before
// and restore them after.
void CLRTaskOutlineModel::synchronize(bool everyChanged, const QSet<qint64> &changed)
{
    emit aboutToSynchronize();
    applyResults(everyChanged, changed);
    emit synchronized();
}

bool CLRTaskOutlineModel::canFetchMoreRows() const
{
    return m_results && m_results->hasMore() && !m_frozen;
}

void CLRTaskOutlineModel::fetchMoreRows()
{
    grow(&CLRFetchedResultsController::fetchMore);
}

void CLRTaskOutlineModel::fetchAllRows()
{
    grow(&CLRFetchedResultsController::fetchAll);
}

// The pointer to member picks fetchMore or fetchAll; when it reports nothing fetched, no signal is
// sent.
void CLRTaskOutlineModel::grow(bool (CLRFetchedResultsController::*fetch)())
{
    // While frozen the rows stay as they are (a title is being typed).
    if (!canFetchMoreRows() || !((*m_results).*fetch)())
        return;
    // The results were current, so the rows after the loaded ones are what is new,
    // unless time has since moved a task to another section: a full catch-up either way.
    synchronize(false, {});
    emit fetchedMore();
}

// Builds the wanted root keys (section name with ID 0, or task IDs), then each section's rows,
// then every loaded subtree, all drawing on one budget. Removals and moves cost 1 each, while a
// run of new rows costs 1 in total: 250 tasks appended after 50 cost 1, but 201 tasks removed cost
// 201 and force a reset.
void CLRTaskOutlineModel::applyResults(bool everyChanged, const QSet<qint64> &changed)
{
    // Past this many row operations a reset costs the view less.
    constexpr int maximumOperations = 200;
    int budget = maximumOperations;
    std::vector<Key> wanted;
    if (m_results && m_results->hasSections()) {
        for (const CLRFetchedResultsController::Section &section : m_results->sections())
            wanted.push_back({0, section.name});
    } else if (m_results) {
        for (qint64 id : m_results->fetchedObjects().objectIDs())
            wanted.push_back({id, {}});
    }
    // False means the budget ran out partway; the rows already changed are replaced by the reset
    // below.
    bool kept = synchronizeChildren(m_root.get(), wanted, budget);
    if (kept && m_results && m_results->hasSections()) {
        // The root's rows are now the sections, in order.
        const QVector<CLRFetchedResultsController::Section> &sections = m_results->sections();
        for (qsizetype i = 0; kept && i < sections.size(); ++i) {
            std::vector<Key> rows;
            for (qint64 id : sections.at(i).objectIDs)
                rows.push_back({id, {}});
            // Valid only because the successful pass above left the root's children equal to the
            // sections, in order.
            kept = synchronizeChildren(m_root->children[std::size_t(i)].get(), rows, budget);
        }
    }
    if (kept)
        synchronizeSubtree(m_root.get(), budget);
    if (budget < 0) {
        beginResetModel();
        rebuild();
        endResetModel();
    } else {
        // Removed nodes are freed and new ones added, so the ID map is rebuilt from the tree as it
        // now stands.
        m_nodesByTask.clear();
        indexNodes(m_root.get());
        // Only the incremental path announces data changes; after a reset the view reads
        // everything anew.
        announceChanged(m_root.get(), everyChanged, changed);
    }
}

// Makes the parent's children match wanted in three steps: drop unwanted keys, then for each
// wanted position keep a match, move a present key up, or insert a run of new keys. Keys are (task
// ID, section name) pairs. Returns false as soon as the budget goes negative, leaving the children
// partly updated.
bool CLRTaskOutlineModel::synchronizeChildren(Node *parent, const std::vector<Key> &wanted, int &budget)
{
    const QModelIndex parentIndex = indexOfNode(parent);
    auto &children = parent->children;
    auto keyOf = [](const Node &node) { return Key{node.taskID, node.section}; };
    auto renumber = [&children](std::size_t from) {
        for (std::size_t i = from; i < children.size(); ++i)
            children[i]->row = int(i);
    };
    QSet<QPair<qint64, QString>> wantedKeys;
    for (const Key &key : wanted)
        wantedKeys.insert({key.taskID, key.section});
    // Back to front, so each erase shifts only children already visited.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (wantedKeys.contains({children[i]->taskID, children[i]->section}))
            continue;
        if (--budget < 0)
            return false;
        beginRemoveRows(parentIndex, int(i), int(i));
        children.erase(children.begin() + std::ptrdiff_t(i));
        renumber(i);
        endRemoveRows();
    }
    // After the removals every present key is wanted, so a wanted key that is absent here is new.
    QSet<QPair<qint64, QString>> presentKeys;
    for (const auto &child : children)
        presentKeys.insert({child->taskID, child->section});
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (i < children.size() && keyOf(*children[i]) == wanted[i])
            continue;
        if (--budget < 0)
            return false;
        std::size_t found = children.size();
        if (presentKeys.contains({wanted[i].taskID, wanted[i].section})) {
            // Positions before i already hold wanted[0..i-1], so the search starts after i.
            found = i + 1;
            while (found < children.size() && !(keyOf(*children[found]) == wanted[i]))
                ++found;
        }
        if (found < children.size()) {
            beginMoveRows(parentIndex, int(found), int(found), parentIndex, int(i));
            std::unique_ptr<Node> moved = std::move(children[found]);
            children.erase(children.begin() + std::ptrdiff_t(found));
            children.insert(children.begin() + std::ptrdiff_t(i), std::move(moved));
            renumber(i);
            endMoveRows();
        } else {
            // New rows in a run (a page appended) go in at once.
            std::size_t end = i + 1;
            // The run stops at the first key already present; none of the run's keys were present,
            // so presentKeys stays correct without updating.
            while (end < wanted.size() && !presentKeys.contains({wanted[end].taskID, wanted[end].section}))
                ++end;
            beginInsertRows(parentIndex, int(i), int(end - 1));
            std::vector<std::unique_ptr<Node>> run;
            run.reserve(end - i);
            for (std::size_t k = i; k < end; ++k) {
                auto node = std::make_unique<Node>();
                node->taskID = wanted[k].taskID;
                node->section = wanted[k].section;
                node->parent = parent;
                node->level = parent->level + 1;
                // Sections get their rows from applyResults and ID-0 rows have no task; only task
                // rows load lazily.
                node->childrenLoaded = !wanted[k].section.isNull() || !wanted[k].taskID;
                run.push_back(std::move(node));
            }
            children.insert(children.begin() + std::ptrdiff_t(i), std::make_move_iterator(run.begin()),
                            std::make_move_iterator(run.end()));
            renumber(i);
            endInsertRows();
            // Resumes after the run, because the loop's increment follows.
            i = end - 1;
        }
    }
    return true;
}

// Iterative preorder walk with its own stack, so deep trees do not deepen the call stack; a visit
// returning false ends the whole walk.
template <typename Visit> void CLRTaskOutlineModel::forEachNode(Node *top, const Visit &visit)
{
    std::vector<Node *> pending{top};
    while (!pending.empty()) {
        Node *node = pending.back();
        pending.pop_back();
        if (!visit(node))
            return;
        // Children after their parent, in row order; read after the visit, which may change them.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(child->get());
    }
}

// Only task rows whose children were built are compared; the root and sections were handled in
// applyResults. A task gone from the context wants no children, so its rows are removed.
void CLRTaskOutlineModel::synchronizeSubtree(Node *top, int &budget)
{
    forEachNode(top, [&](Node *node) {
        // Children the view has loaded follow their task's children; the rest load when asked.
        if (node->taskID && node->childrenLoaded) {
            std::vector<Key> wanted;
            if (CLRTask *task = taskFor(node)) {
                for (CLRTask *child : task->arrangedChildren())
                    wanted.push_back({child->objectID(), {}});
            }
            if (!synchronizeChildren(node, wanted, budget))
                return false;
        }
        // Stops the walk once the budget is spent.
        return budget >= 0;
    });
}

// With everyChanged, one range per parent covers all its built rows; otherwise only rows whose
// task ID is in changed get a signal, so section rows are never announced on that path.
void CLRTaskOutlineModel::announceChanged(Node *top, bool everyChanged, const QSet<qint64> &changed)
{
    forEachNode(top, [&](Node *parent) {
        if (parent->children.empty())
            return true;
        const QModelIndex parentIndex = indexOfNode(parent);
        if (everyChanged) {
            emit dataChanged(index(0, 0, parentIndex),
                             index(int(parent->children.size()) - 1, 0, parentIndex));
            return true;
        }
        for (const auto &child : parent->children) {
            if (child->taskID && changed.contains(child->taskID)) {
                const QModelIndex row = createIndex(child->row, 0, child.get());
                emit dataChanged(row, row);
            }
        }
        return true;
    });
}

// When a task shows in more than one row, the first one met in preorder is kept.
void CLRTaskOutlineModel::indexNodes(Node *top)
{
    forEachNode(top, [this](Node *node) {
        if (node->taskID && !m_nodesByTask.contains(node->taskID))
            m_nodesByTask.insert(node->taskID, node);
        return true;
    });
}

// Replaces the whole tree, freeing the old nodes, so existing indexes become invalid; both callers
// wrap it in beginResetModel and endResetModel.
void CLRTaskOutlineModel::rebuild()
{
    m_root = std::make_unique<Node>();
    m_root->childrenLoaded = true;
    m_nodesByTask.clear();
    if (!m_results)
        return;
    if (m_results->hasSections()) {
        for (const CLRFetchedResultsController::Section &section : m_results->sections()) {
            Node *sectionNode = addChild(m_root.get(), 0, section.name);
            sectionNode->childrenLoaded = true;
            for (qint64 id : section.objectIDs)
                addChild(sectionNode, id, {});
        }
    } else {
        // In a flat list the task rows load their children on demand.
        for (qint64 id : m_results->fetchedObjects().objectIDs())
            addChild(m_root.get(), id, {});
    }
}

// Appends at the end, so the row is the current count; as in indexNodes, the first node for an ID
// stays in the map.
CLRTaskOutlineModel::Node *CLRTaskOutlineModel::addChild(Node *parent, qint64 id,
                                                         const QString &section) const
{
    auto node = std::make_unique<Node>();
    node->taskID = id;
    node->section = section;
    node->parent = parent;
    node->row = int(parent->children.size());
    node->level = parent->level + 1;
    Node *added = node.get();
    parent->children.push_back(std::move(node));
    if (id)
        if (!m_nodesByTask.contains(id))
            m_nodesByTask.insert(id, added);
    return added;
}

// Builds the rows from the task's arranged children without insertion signals.
void CLRTaskOutlineModel::loadChildren(Node *node) const
{
    if (node->childrenLoaded)
        return;
    node->childrenLoaded = true;
    // A task missing from the context leaves the node marked loaded and childless.
    if (CLRTask *task = taskFor(node)) {
        for (CLRTask *child : task->arrangedChildren())
            addChild(node, child->objectID(), {});
    }
}

// Null for the root, section rows, or no results or context. A lookup that finds nothing is cached
// as null until the generation moves.
CLRTask *CLRTaskOutlineModel::taskFor(const Node *node) const
{
    if (!node || !node->taskID || !m_results || !m_results->context())
        return nullptr;
    if (node->taskGeneration != m_generation) {
        node->task = m_results->context()->existingTask(node->taskID);
        node->taskGeneration = m_generation;
    }
    return node->task;
}

// Every valid index carries its Node pointer; the invalid index stands for the root.
CLRTaskOutlineModel::Node *CLRTaskOutlineModel::nodeFor(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

CLRTask *CLRTaskOutlineModel::taskForIndex(const QModelIndex &index) const
{
    return index.isValid() ? taskFor(nodeFor(index)) : nullptr;
}

QModelIndex CLRTaskOutlineModel::indexForTask(const CLRTask *task)
{
    return findTask(task, true);
}

QModelIndex CLRTaskOutlineModel::loadedIndexForTask(const CLRTask *task)
{
    return findTask(task, false);
}

// Walks the ancestor chain from the top. Each link is searched among the previous node's children,
// otherwise in the ID map, otherwise, when grow is set, by fetching until it is included. For A >
// B > C with A not listed but B in the map, B is found by ID and C among B's children. Returns the
// task's own row or an invalid index.
QModelIndex CLRTaskOutlineModel::findTask(const CLRTask *task, bool grow)
{
    if (!task)
        return {};
    // From the outermost ancestor down: the first one in the tree leads to the task.
    QList<const CLRTask *> chain;
    for (const CLRTask *t = task; t; t = t->parent())
        chain.prepend(t);
    Node *node = nullptr;
    for (const CLRTask *t : chain) {
        if (node) {
            loadChildren(node);
            Node *found = nullptr;
            for (const auto &child : node->children) {
                if (child->taskID == t->objectID()) {
                    found = child.get();
                    break;
                }
            }
            node = found;
        }
        if (!node)
            node = m_nodesByTask.value(t->objectID());
        if (!node && grow && canFetchMoreRows() && m_results->fetchToInclude(t->objectID())) {
            // Often asked while the controller restores its selection after a catch-up:
            // the rows are appended without a second round of catch-up signals.
            applyResults(false, {});
            emit fetchedMore();
            node = m_nodesByTask.value(t->objectID());
        }
    }
    return node ? createIndex(node->row, 0, node) : QModelIndex();
}

// Only column 0 exists; asking for a row builds the parent's children first.
QModelIndex CLRTaskOutlineModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    Node *node = nodeFor(parent);
    loadChildren(node);
    if (row >= int(node->children.size()))
        return {};
    return createIndex(row, 0, node->children[std::size_t(row)].get());
}

QModelIndex CLRTaskOutlineModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    // Top rows have the root as parent, which maps to the invalid index.
    Node *parent = nodeFor(child)->parent;
    if (!parent || parent == m_root.get())
        return {};
    return createIndex(parent->row, 0, parent);
}

int CLRTaskOutlineModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    Node *node = nodeFor(parent);
    loadChildren(node);
    return int(node->children.size());
}

// Answers from the task's stored count instead of building the children.
bool CLRTaskOutlineModel::hasChildren(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return false;
    Node *node = nodeFor(parent);
    if (node->childrenLoaded)
        return !node->children.empty();
    // Tasks keep the count of their listed children, so the tree need not query for each row.
    const CLRTask *task = taskFor(node);
    return task && task->subtasksCount() > 0;
}

int CLRTaskOutlineModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant CLRTaskOutlineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Node *node = nodeFor(index);
    // Section rows answer only their name, the section flag and their level.
    if (!node->taskID) {
        switch (role) {
        case Qt::DisplayRole:
            return node->section;
        case IsSectionRole:
            return true;
        case LevelRole:
            return node->level;
        default:
            return {};
        }
    }
    CLRTask *task = taskFor(node);
    // A task gone from the context yields an empty value for every role.
    if (!task)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return CLRTaskTitleValueTransformer::displayTitle(task->title());
    case Qt::EditRole:
        return task->title();
    case Qt::FontRole:
        if (task->isImportant()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case TaskRole:
        // Passed as void*; readers must cast it back to CLRTask.
        return QVariant::fromValue(static_cast<void *>(task));
    case LevelRole:
        return node->level;
    case IsSectionRole:
        return false;
    case SubtasksCountRole:
        return CLRSubtasksValueTransformer().transformedValue(task->subtasksCount());
    case HabitRole:
        // The recurrence text shows only on tasks without a parent.
        if (!task->parent() && isHabit(*task))
            return m_recurring.shortRecurringDescription(*task);
        return QString();
    case Qt::AccessibleTextRole:
        return accessibleText(node, *task);
    case Qt::AccessibleDescriptionRole:
        return accessibleDescription(*task);
    default:
        return {};
    }
}

// Title, the heading of the row directly under the root, then state words. A task marked important
// under a heading named H reads "title, H, important".
QString CLRTaskOutlineModel::accessibleText(const Node *node, const CLRTask &task) const
{
    // A task deep in Do or Done belongs to the heading its outermost row sits under.
    const Node *top = node;
    while (top->parent && top->parent != m_root.get())
        top = top->parent;
    QStringList words{CLRTaskTitleValueTransformer::displayTitle(task.title()), top->section};
    // States a sighted user reads from the row's look (bold) or from the list it is in.
    if (task.isImportant())
        words << tr("important");
    if (!task.completedDate().isNull())
        words << tr("completed");
    if (isHabit(task))
        words << tr("habit");
    // Drops empty words, such as the missing heading of a flat list.
    words.removeAll(QString());
    return words.join(QStringLiteral(", "));
}

// A habit with 3 subtasks gives its trimmed recurrence text, then "3 subtasks"; neither gives an
// empty string.
QString CLRTaskOutlineModel::accessibleDescription(const CLRTask &task) const
{
    QStringList words;
    if (isHabit(task))
        words << m_recurring.shortRecurringDescription(task).trimmed();
    const int subtasks = task.subtasksCount();
    if (subtasks == 1)
        words << tr("1 subtask");
    else if (subtasks > 1)
        words << tr("%1 subtasks").arg(subtasks);
    return words.join(QStringLiteral(", "));
}

// A blank value is refused only when the task already has a title: a title of "Milk" edited to "
// " is kept, while an untitled task accepts "  " as its new title. Returns true even when the
// title is unchanged.
bool CLRTaskOutlineModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CLRTask *task = taskForIndex(index);
    if (!task || role != Qt::EditRole)
        return false;
    const QString title = value.toString();
    // Emptying a title is not a way to delete a task: the old title stays.
    if (title.trimmed().isEmpty() && !task->title().isEmpty())
        return false;
    if (title != task->title())
        task->setTitle(title);
    return true;
}

// Section rows are enabled but can be neither selected nor edited.
Qt::ItemFlags CLRTaskOutlineModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (!nodeFor(index)->taskID)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
