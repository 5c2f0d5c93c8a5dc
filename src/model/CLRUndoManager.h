#pragma once

#include "model/CLRStoreChange.h"

#include <QObject>

#include <vector>

class CLRManagedObjectContext;

// Undo and redo of store changes. The changes of one action (everything its
// context runs before the action ends) form one step.
class CLRUndoManager : public QObject
{
    Q_OBJECT
public:
    explicit CLRUndoManager(CLRManagedObjectContext *context);

    // Names the step being recorded ("Complete", "Delete"), shown in the Edit menu.
    void setActionName(const QString &name);
    // The task the step being recorded is about (the one a command acted on);
    // without one it is the first task the step changes.
    void setActionTask(qint64 taskID);
    // The next step joins the last one instead of standing alone: a new task and
    // the title typed into it, committed apart, are undone together.
    void continueLastAction() { m_continueLast = true; }
    // Called by the context when an action ends.
    void endAction();

    bool canUndo() const;
    bool canRedo() const;
    QString undoActionName() const;
    QString redoActionName() const;
    // The task the next undo or redo is about; 0 when there is none.
    qint64 undoActionTask() const;
    qint64 redoActionTask() const;
    // False, with the step dropped and undoRefused emitted, when another writer
    // (the command line, a second device) changed one of its tasks since: undoing
    // would overwrite that newer change.
    bool undo();
    bool redo();
    void removeAllActions();

    void disableUndoRegistration() { ++m_disabled; }
    void enableUndoRegistration() { --m_disabled; }
    bool isUndoRegistrationEnabled() const { return m_disabled == 0; }

    // Called by the context for every change it applies.
    void registerChange(const CLRStoreChange &change);

signals:
    void changed();
    void undoRefused(const QString &message);

private:
    struct Group
    {
        QString actionName;
        std::vector<CLRStoreChange> changes;
        qint64 task = 0;

        qint64 subject() const { return task || changes.empty() ? task : changes.front().id; }
    };
    enum class Mode { Normal, Undoing, Redoing };

    bool replayInverse(std::vector<Group> &from, std::vector<Group> &to, Mode mode);
    bool stillAsLeft(const Group &group) const;

    CLRManagedObjectContext *m_context;
    std::vector<Group> m_undoStack;
    std::vector<Group> m_redoStack;
    Group m_open;
    bool m_continueLast = false;
    int m_disabled = 0;
    Mode m_mode = Mode::Normal;
};
