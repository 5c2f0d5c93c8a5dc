#pragma once

#include "app/commands/TaskCommands.h"
#include "app/outline/CLROutlineViewController.h"
#include "preferences/CLRFeedbackMail.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class CLRMainListViewController;
class CLRManagedObjectContext;
class QAction;
class QKeyEvent;
class QKeySequence;
class QMenu;
class QPoint;
class QWidget;

// The menus and the keys of the window: every task command that the menus and
// the keyboard offer runs from here, on the task commands it owns (taskCommands()).
// Every menu entry carries its enabling rule; keys pressed in a list come here
// first and are looked up in one key table (keyDown()), which also gives the
// menus their key hints.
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
    using Command = void (TaskCommands::*)();
    using Collaborators = TaskCommands::Collaborators;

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

    TaskCommands &taskCommands() const { return *m_commands; }
    CLROutlineViewController *currentOutlineViewController() const { return m_commands->outline(); }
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

    // The lists ask for the date and habit editor of the selected task.
    void dateAndHabit() { m_commands->dateAndHabit(); }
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
    QAction *addEntry(QMenu *menu, const char *name, const QString &title, EnableRule rule,
                      std::function<void()> run);
    QMenu *addSubmenu(QMenu *menu, const char *name, const QString &title, EnableRule rule);
    void registerAction(QAction *action, const char *name, EnableRule rule);
    CLRMainListViewController *currentMainList() const;
    void buildMenus();
    void buildTaskMenu();
    void buildEditMenu();
    void buildSuperpowersMenu();
    // The three feedback forms.
    void buildHelpMenu();

    CLRManagedObjectContext *m_context;
    QPointer<QWidget> m_window;
    Collaborators m_with;
    TaskCommands *m_commands;
    QMenu *m_appMenu = nullptr;
    QMenu *m_taskMenu = nullptr;
    QAction *m_preferencesItem = nullptr;
    QHash<QByteArray, QAction *> m_actions;
    QHash<const QAction *, EnableRule> m_rules;
};
