#pragma once

#include "app/outline/CLROutlineViewController.h"
#include "preferences/CLRFeedbackMail.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class CLRCoreViewController;
class CLRMainListViewController;
class CLRManagedObjectContext;
class CLRMoreTimeController;
class CLROptionsController;
class CLRPasteBoardController;
class CLRSoundController;
class CLRTask;
class CLRTimeController;
class QAction;
class QKeyEvent;
class QKeySequence;
class QMenu;
class QPoint;
class QWidget;

// The single owner of every task command that the menus and the keyboard
// offer. Each command acts on the selected task of the visible tab's outline,
// plays its cue and shows its message. Every menu entry carries its enabling
// rule; keys pressed in a list come here first and are looked up in one key
// table (keyDown()), which also gives the menus their key hints.
class CLRAppMenuController : public QObject
{
    Q_OBJECT
public:
    // When a menu entry is enabled.
    enum class EnableRule {
        Always,
        CanPaste,
        CanUndo,
        CanRedo,
        SelectedTask,
        SelectedSubtask,      // a selected task that has a parent
        SelectedAfterSibling, // a selected task with a sibling above it
    };
    using Command = void (CLRAppMenuController::*)();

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

    // window: the parent of the command's dialogs, whose fields get the list keys.
    CLRAppMenuController(CLRManagedObjectContext *context, QWidget *window,
                         const Collaborators &collaborators, QObject *parent = nullptr);
    ~CLRAppMenuController() override;

    // The application menu: the Task, Edit and Superpowers menus and the application entries.
    QMenu *appMenu() const { return m_appMenu; }
    // The commands of the selected task alone (the list's context menu).
    QMenu *taskMenu() const { return m_taskMenu; }
    void popUpTaskMenu(const QPoint &globalPosition);
    QAction *action(const char *name) const;
    // An entry of the application's own group, above Preferences; always enabled.
    QAction *addApplicationAction(const char *name, const QString &title, std::function<void()> command);

    CLROutlineViewController *currentOutlineViewController() const { return m_outline; }
    void setCurrentOutlineViewController(CLROutlineViewController *outline);

    bool validateMenuItem(QAction *item) const;
    // Re-runs the validation of every entry (before a menu opens, after a change).
    void menuWillOpen();
    // False when the key was consumed; true when the list should handle it itself.
    bool keyDown(QKeyEvent *event);
    // The key table: the command a key runs in a list; a null command when the key is
    // consumed without one; nothing when the list handles the key itself.
    static std::optional<Command> commandForKey(const QKeyEvent &event);
    // The first key of the table that runs the command, as the user reads it.
    static QString keyHint(Command command);
    static QKeySequence quitShortcut();

    // The commands; a null sender is the keyboard.
    void addTask();
    void addSubtask();
    void editTitle();
    void complete();
    void remove();
    void reallyDelete();
    void moveToOrganize();
    void snooze(QAction *sender);
    void indentRight();
    void indentLeft();
    void moveUp();
    void moveDown();
    void cut();
    void paste();
    void undo();
    void redo();
    void dateAndHabit();
    void destress(QAction *sender);
    void giveMeMoreTime(QAction *sender);
    void travelBackInTime(QAction *sender);
    void travelToDate(const QDateTime &date);
    void preferences();
    void showOrganizeTab();
    void showDoTab();
    void showDoneTab();
    // A second click on the shown tab's button, from the menu: the keys follow the panel in and out.
    void toggleDashboard();

signals:
    // Windows and the quit that other parts of the shell own.
    void destressRequested(int seconds);
    void preferencesRequested();
    void feedbackRequested(CLRFeedbackMail::Form form);
    void quitRequested();

private:
    QAction *addAction(QMenu *menu, const char *name, const QString &title, Command command, EnableRule rule);
    QAction *addSenderAction(QMenu *menu, const char *name, const QString &title,
                             void (CLRAppMenuController::*command)(QAction *), EnableRule rule);
    QMenu *addSubmenu(QMenu *menu, const char *name, const QString &title, EnableRule rule);
    void registerAction(QAction *action, const char *name, EnableRule rule);
    CLRMainListViewController *currentMainList() const;
    void buildMenus();
    void buildTaskMenu();
    void buildEditMenu();
    void buildSuperpowersMenu();
    // The three feedback forms.
    void buildHelpMenu();
    CLRTask *selectedTask() const;
    // The sibling just above the task (its parent's children, or the outline's root items).
    CLRTask *previousSibling(CLRTask *task) const;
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
    QMenu *m_appMenu = nullptr;
    QMenu *m_taskMenu = nullptr;
    QAction *m_preferencesItem = nullptr;
    QHash<QByteArray, QAction *> m_actions;
    QHash<const QAction *, EnableRule> m_rules;
};
