#pragma once

class CLRTask;
class CLRManagedObjectContext;

#include <QPointer>

// Cut and paste of one task with its subtree inside Nivra (the system
// clipboard is not involved). The cut task stays out of the tree until pasted.
class CLRPasteBoardController
{
public:
    static CLRPasteBoardController *sharedController();

    void cut(CLRTask *task);
    // Moves the cut task under the target (first child) or, with no target in
    // Organize, to the top of the root tasks. Runs after the caller's current work.
    void paste(CLRTask *target, int tab);
    bool pasteEnabled() const;
    CLRTask *cutTask() const;

private:
    QPointer<CLRManagedObjectContext> m_context;
    qint64 m_cutTaskID = 0;
};
