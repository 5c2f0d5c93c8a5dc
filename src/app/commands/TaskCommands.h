#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>

class CLRCoreViewController;
class CLRManagedObjectContext;
class CLRMoreTimeController;
class CLROptionsController;
class CLROutlineViewController;
class CLRPasteBoardController;
class CLRSoundController;
class CLRTask;
class CLRTimeController;
class QWidget;

// What the task commands do: each acts on the selected task of the visible tab's
// outline, names its undo step, plays its cue and shows its message or dialog. The
// menus and the key table (CLRAppMenuController) decide when and with what they run.
class TaskCommands : public QObject
{
    Q_OBJECT
public:
    // What the commands act through besides the tasks: the window's content (tabs, lists,
    // the status line), the settings, the cues and the task services.
    struct Collaborators
    {
        CLRCoreViewController &core;
        CLROptionsController &options;
        CLRSoundController &sounds;
        CLRPasteBoardController &pasteBoard;
        const CLRTimeController &time;
        CLRMoreTimeController &moreTime;
    };
    // How far Travel Back in Time goes.
    enum class TravelBack { Week, TwoWeeks, Month, Year, Beginning };

    // window: the parent of the commands' dialogs.
    TaskCommands(CLRManagedObjectContext *context, QWidget *window, const Collaborators &collaborators,
                 QObject *parent = nullptr);

    CLROutlineViewController *outline() const { return m_outline; }
    void setOutline(CLROutlineViewController *outline) { m_outline = outline; }
    CLRTask *selectedTask() const;
    // The sibling just above the task (its parent's children, or the outline's root items).
    CLRTask *previousSibling(CLRTask *task) const;

    void addTask();
    void addSubtask();
    void editTitle();
    void complete();
    // Asks first when the settings say so.
    void remove();
    void reallyDelete();
    void moveToOrganize();
    // type: a CLRSnoozeType.
    void snooze(unsigned type);
    void indentRight();
    void indentLeft();
    void moveUp();
    void moveDown();
    void cut();
    void paste();
    void undo();
    void redo();
    void dateAndHabit();
    // kind: the entry of CLRMoreTimeController::moveForward.
    void giveMeMoreTime(unsigned kind);
    void travelBackInTime(TravelBack howFar);
    void travelToDate(const QDateTime &date);
    void showOrganizeTab();
    void showDoTab();
    void showDoneTab();

private:
    int tabType() const;
    void moveBy(int direction);
    // Names the step being recorded, and the task it is about (selected when it is undone or redone).
    void nameUndo(const QString &name, const CLRTask *task = nullptr);
    void replay(bool undoing);
    static QString replayedMessage(bool undoing, const QString &name, const QString &title);

    CLRManagedObjectContext *m_context;
    QPointer<QWidget> m_window;
    Collaborators m_with;
    QPointer<CLROutlineViewController> m_outline;
};
