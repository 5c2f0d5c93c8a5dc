/*
 * Gathers each store change the context reports into an open group. When the context ends an
 * action, that group goes onto the undo stack, or is appended to the last step if
 * continueLastAction was called. Undo and redo pop a step and check that every task it touched
 * still looks as the step left it. The context then applies the inverse of each change in reverse
 * order, and those inverse changes are registered like any other, becoming the step on the
 * opposite stack. A change made in normal mode empties the redo stack.
 */
#include "model/CLRUndoManager.h"

#include "model/CLRManagedObjectContext.h"

#include <QCoreApplication>
#include <QHash>

#include <utility>

CLRUndoManager::CLRUndoManager(CLRManagedObjectContext *context) : QObject(context), m_context(context)
{
}

void CLRUndoManager::setActionName(const QString &name)
{
    // Outside an action there is nothing to name; the name must not stick to the next one.
    if (!m_context->isActionOpen())
        return;
    m_open.actionName = name;
    emit changed();
}

void CLRUndoManager::setActionTask(qint64 taskID)
{
    // Like the name, the task is only kept while an action is open.
    if (m_context->isActionOpen())
        m_open.task = taskID;
}

void CLRUndoManager::endAction()
{
    // Both the open group and the continue flag are reset even when the group is empty, so an
    // empty action still uses up a pending continueLastAction.
    Group group = std::exchange(m_open, Group());
    const bool continues = std::exchange(m_continueLast, false);
    if (group.changes.empty())
        return;
    // When joined, the new group's name and task are dropped and the last step keeps its own; with
    // an empty undo stack the group stands alone.
    if (continues && !m_undoStack.empty()) {
        std::vector<CLRStoreChange> &last = m_undoStack.back().changes;
        last.insert(last.end(), group.changes.begin(), group.changes.end());
    } else {
        m_undoStack.push_back(std::move(group));
    }
    emit changed();
}

bool CLRUndoManager::canUndo() const
{
    // Changes still in the open group count as undoable.
    return !m_undoStack.empty() || !m_open.changes.empty();
}

bool CLRUndoManager::canRedo() const
{
    return !m_redoStack.empty();
}

QString CLRUndoManager::undoActionName() const
{
    if (!m_open.changes.empty())
        return m_open.actionName;
    return m_undoStack.empty() ? QString() : m_undoStack.back().actionName;
}

QString CLRUndoManager::redoActionName() const
{
    return m_redoStack.empty() ? QString() : m_redoStack.back().actionName;
}

qint64 CLRUndoManager::undoActionTask() const
{
    if (!m_open.changes.empty())
        return m_open.subject();
    return m_undoStack.empty() ? 0 : m_undoStack.back().subject();
}

qint64 CLRUndoManager::redoActionTask() const
{
    return m_redoStack.empty() ? 0 : m_redoStack.back().subject();
}

void CLRUndoManager::registerChange(const CLRStoreChange &change)
{
    // Disables nest: registration resumes only when every disable has been matched by an enable.
    if (m_disabled > 0)
        return;
    m_open.changes.push_back(change);
    // During undo or redo the redo stack is being filled or read, so it is left alone; only a
    // fresh change makes the redo steps stale.
    if (m_mode == Mode::Normal && !m_redoStack.empty()) {
        m_redoStack.clear();
        emit changed();
    }
}

bool CLRUndoManager::undo()
{
    // Drains the context first, so work it still has pending is done before a step is taken from
    // the stack.
    m_context->drain();
    return replayInverse(m_undoStack, m_redoStack, Mode::Undoing);
}

bool CLRUndoManager::redo()
{
    m_context->drain();
    return replayInverse(m_redoStack, m_undoStack, Mode::Redoing);
}

bool CLRUndoManager::stillAsLeft(const Group &group) const
{
    // Each task as the step left it: its last value per key, alive or gone.
    QHash<QPair<qint64, int>, QVariant> lastValues;
    QHash<qint64, bool> alive;
    // Later changes overwrite earlier ones in the hashes, so only each key's final value and each
    // task's final alive state are compared; a task inserted and then deleted within the step must
    // be gone now.
    for (const CLRStoreChange &change : group.changes) {
        if (change.kind == CLRStoreChange::Kind::UpdateTask)
            lastValues.insert({change.id, int(change.key)}, change.newValue);
        else
            alive.insert(change.id, change.kind == CLRStoreChange::Kind::InsertTask);
    }
    for (auto it = alive.constBegin(); it != alive.constEnd(); ++it) {
        // A task the step left inserted must exist, and one it left deleted must not.
        if ((m_context->existingTask(it.key()) != nullptr) != it.value())
            return false;
    }
    for (auto it = lastValues.constBegin(); it != lastValues.constEnd(); ++it) {
        // Values of a task the step deleted are skipped; a task the step neither inserted nor
        // deleted defaults to alive.
        if (!alive.value(it.key().first, true))
            continue;
        const CLRTask *task = m_context->existingTask(it.key().first);
        if (!task)
            return false;
        const QVariant now = task->value(static_cast<CLRTaskKey>(it.key().second));
        // Null must also match null: a null value and a set value count as different even where
        // the two QVariants compare equal.
        if (now != it.value() || now.isNull() != it.value().isNull())
            return false;
    }
    return true;
}

bool CLRUndoManager::replayInverse(std::vector<Group> &from, std::vector<Group> &to, Mode mode)
{
    if (from.empty())
        return false;
    Group group = std::move(from.back());
    from.pop_back();
    // The popped step is not pushed back, so a refused step is gone from both stacks; changed is
    // emitted because canUndo or canRedo may now differ.
    if (!stillAsLeft(group)) {
        emit changed();
        emit undoRefused(
            mode == Mode::Undoing
                ? QCoreApplication::translate("CLRUndoManager", "Can't undo: the task changed elsewhere")
                : QCoreApplication::translate("CLRUndoManager", "Can't redo: the task changed elsewhere"));
        return false;
    }
    // The inverse changes are recorded as they are applied: they form the opposite group.
    m_mode = mode;
    // The opposite group keeps the step's name and subject, so redo shows the same name and task
    // that undo did.
    m_open = Group{group.actionName, {}, group.subject()};
    // Reverse order: an insert followed by a title update is undone by restoring the old title and
    // then deleting the task.
    for (auto change = group.changes.rbegin(); change != group.changes.rend(); ++change)
        m_context->applyInverse(*change);
    to.push_back(std::exchange(m_open, Group()));
    m_mode = Mode::Normal;
    emit changed();
    return true;
}

void CLRUndoManager::removeAllActions()
{
    m_undoStack.clear();
    m_redoStack.clear();
    // The open group is discarded too, so changes of an action in progress stop being undoable.
    m_open = Group();
    m_continueLast = false;
    emit changed();
}
