#pragma once

#include "model/CLRStoreChange.h"

#include <QObject>

#include <vector>

class CLRManagedObjectContext;

// Undo and redo of store changes. Changes made in one turn of the event loop
// form one group unless a caller opens a group of its own.
class CLRUndoManager : public QObject
{
    Q_OBJECT
public:
    explicit CLRUndoManager(CLRManagedObjectContext *context);

    void beginUndoGrouping();
    void endUndoGrouping();
    // Names the group being recorded ("Complete", "Delete"), shown in the Edit menu.
    void setActionName(const QString &name);
    // Names the action being recorded now, or else the next one to start: a
    // command names its action before the queued operation records it.
    void nameCurrentOrNextAction(const QString &name);

    bool canUndo() const;
    bool canRedo() const;
    QString undoActionName() const;
    QString redoActionName() const;
    void undo();
    void redo();
    void removeAllActions();

    void disableUndoRegistration() { ++m_disabled; }
    void enableUndoRegistration() { --m_disabled; }
    bool isUndoRegistrationEnabled() const { return m_disabled == 0; }

    // Called by the context for every change it applies.
    void registerChange(const CLRStoreChange &change);

signals:
    void changed();

private:
    struct Group
    {
        QString actionName;
        std::vector<CLRStoreChange> changes;
    };
    enum class Mode { Normal, Undoing, Redoing };

    void closeOpenGroup();
    void replayInverse(std::vector<Group> &from, std::vector<Group> &to, Mode mode);

    CLRManagedObjectContext *m_context;
    std::vector<Group> m_undoStack;
    std::vector<Group> m_redoStack;
    Group m_open;
    QString m_nextActionName;
    bool m_groupOpen = false;
    int m_explicitLevel = 0;
    int m_disabled = 0;
    Mode m_mode = Mode::Normal;
};
