#pragma once

#include "app/outline/CLROutlineViewController.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class CLRManagedObjectContext;
class CLRSoundController;
class CLRTask;
class QAction;
class QKeyEvent;
class QMenu;
class QPoint;
class QWidget;

// The single owner of every task command that the menus and the keyboard
// offer. Each command acts on the selected task of the visible tab's outline,
// plays its cue and shows its message; the menus are enabled by the rules of
// validateMenuItem(). Keys pressed in a list come here first (keyDown()).
class CLRAppMenuController : public QObject
{
    Q_OBJECT
public:
    CLRAppMenuController(CLRManagedObjectContext *context, QWidget *window, QObject *parent = nullptr);
    ~CLRAppMenuController() override;

    static CLRAppMenuController *sharedController();

    // The application menu: the Task, Edit and Superpowers menus and the application entries.
    QMenu *appMenu() const { return m_appMenu; }
    void popUpTaskMenu(const QPoint &globalPosition);
    QAction *action(const char *name) const;

    CLROutlineViewController *currentOutlineViewController() const { return m_outline; }
    void setCurrentOutlineViewController(CLROutlineViewController *outline);

    bool validateMenuItem(QAction *item) const;
    // Re-runs the validation of every entry (before a menu opens, after a change).
    void menuWillOpen();
    // False when the key was consumed; true when the list should handle it itself.
    bool keyDown(QKeyEvent *event);
    // What every list does with a key: the shared controller sees it first.
    static bool keyPassesOn(QKeyEvent *event);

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

signals:
    // Windows that other parts of the shell own.
    void destressRequested(int seconds);
    void preferencesRequested();

private:
    QAction *addAction(QMenu *menu, const char *name, const QString &title,
                       void (CLRAppMenuController::*command)());
    QAction *addSenderAction(QMenu *menu, const char *name, const QString &title,
                             void (CLRAppMenuController::*command)(QAction *));
    void buildMenus();
    CLRTask *selectedTask() const;
    // The sibling just above the task (its parent's children, or the outline's root items).
    CLRTask *previousSibling(CLRTask *task) const;
    int tabType() const;
    void moveBy(int direction);
    void nameUndo(const QString &name);
    CLRSoundController *sounds() const;

    CLRManagedObjectContext *m_context;
    QPointer<QWidget> m_window;
    QPointer<CLROutlineViewController> m_outline;
    QMenu *m_appMenu = nullptr;
    QHash<QByteArray, QAction *> m_actions;
    QList<QAction *> m_snoozeItems;
    QList<QAction *> m_alwaysEnabled;
};
