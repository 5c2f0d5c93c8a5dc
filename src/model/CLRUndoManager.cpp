#include "model/CLRUndoManager.h"

#include "model/CLRManagedObjectContext.h"

#include <QTimer>

#include <utility>

CLRUndoManager::CLRUndoManager(CLRManagedObjectContext *context) : QObject(context), m_context(context)
{
}

void CLRUndoManager::beginUndoGrouping()
{
    if (m_explicitLevel++ == 0)
        closeOpenGroup();
    m_groupOpen = true;
}

void CLRUndoManager::endUndoGrouping()
{
    if (m_explicitLevel > 0 && --m_explicitLevel == 0)
        closeOpenGroup();
}

void CLRUndoManager::setActionName(const QString &name)
{
    if (m_groupOpen)
        m_open.actionName = name;
    else if (!m_undoStack.empty())
        m_undoStack.back().actionName = name;
    emit changed();
}

void CLRUndoManager::nameCurrentOrNextAction(const QString &name)
{
    if (m_groupOpen && !m_open.changes.empty()) {
        m_open.actionName = name;
        emit changed();
    } else {
        m_nextActionName = name;
    }
}

bool CLRUndoManager::canUndo() const
{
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

void CLRUndoManager::registerChange(const CLRStoreChange &change)
{
    if (m_disabled > 0)
        return;
    if (!m_groupOpen) {
        // Everything done in this turn of the event loop is one user action.
        m_groupOpen = true;
        m_open.actionName = std::exchange(m_nextActionName, QString());
        if (m_mode == Mode::Normal)
            QTimer::singleShot(0, this, [this] {
                if (m_explicitLevel == 0)
                    closeOpenGroup();
            });
    }
    m_open.changes.push_back(change);
    if (m_mode == Mode::Normal && !m_redoStack.empty()) {
        m_redoStack.clear();
        emit changed();
    }
}

void CLRUndoManager::closeOpenGroup()
{
    if (!m_groupOpen)
        return;
    m_groupOpen = false;
    if (m_open.changes.empty()) {
        m_open = Group();
        return;
    }
    m_undoStack.push_back(std::move(m_open));
    m_open = Group();
    emit changed();
}

void CLRUndoManager::undo()
{
    closeOpenGroup();
    replayInverse(m_undoStack, m_redoStack, Mode::Undoing);
}

void CLRUndoManager::redo()
{
    closeOpenGroup();
    replayInverse(m_redoStack, m_undoStack, Mode::Redoing);
}

void CLRUndoManager::replayInverse(std::vector<Group> &from, std::vector<Group> &to, Mode mode)
{
    if (from.empty())
        return;
    Group group = std::move(from.back());
    from.pop_back();
    // The inverse changes are recorded as they are applied: they form the opposite group.
    m_mode = mode;
    m_groupOpen = true;
    m_open = Group{group.actionName, {}};
    for (auto change = group.changes.rbegin(); change != group.changes.rend(); ++change)
        m_context->applyInverse(*change);
    m_groupOpen = false;
    to.push_back(std::move(m_open));
    m_open = Group();
    m_mode = Mode::Normal;
    emit changed();
}

void CLRUndoManager::removeAllActions()
{
    m_undoStack.clear();
    m_redoStack.clear();
    m_open = Group();
    m_groupOpen = false;
    m_explicitLevel = 0;
    emit changed();
}
