#pragma once

#include "app/window/CLRWindowCollaborators.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CLRDashboardViewController;
class CLRManagedObjectContext;
class CLROutlineView;
class CLROutlineViewController;
class CLRTask;
class QVariantAnimation;

// One tab: its dashboard above its task outline. A second click on the tab's
// button slides the dashboard open (260) or closed (60) in 0.2 s.
class CLRMainListViewController : public QWidget
{
    Q_OBJECT
public:
    CLRMainListViewController(int tabType, const CLRWindowCollaborators &with, QWidget *parent = nullptr);

    CLROutlineViewController *outlineViewController() const { return m_outlineViewController; }
    CLRDashboardViewController *dashboardViewController() const { return m_dashboard; }
    bool dashboardOpened() const { return m_dashboardOpened; }
    int dashboardHeight() const;
    QString windowTitleText() const;

    void toggleDashboard();
    // Opens the date and habit editor for the task.
    void showDateAndHabitForTask(CLRTask *task);
    CLRTask *currentTask() const;
    void refreshColors();
    // Sees the keys the list itself gets first; true passes the key on.
    void setKeyHandler(std::function<bool(QKeyEvent *)> keyHandler) { m_keyHandler = std::move(keyHandler); }

signals:
    // The editor window is the editor's own; it opens on this.
    void dateAndHabitEditorRequested(CLRTask *task);
    // The editor gave the task a date: it is to be selected in Do.
    void dateAndHabitAccepted(CLRTask *task);
    // The list came into view: the window's title names it.
    void shown(const QString &title);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void openDateAndHabitEditor(CLRTask *task);

    int m_tabType;
    CLROutlineView *m_outlineView;
    CLROutlineViewController *m_outlineViewController;
    CLRDashboardViewController *m_dashboard;
    QVariantAnimation *m_dashboardAnimation;
    bool m_dashboardOpened = false;
    qint64 m_currentTask = 0;
    QPointer<CLRManagedObjectContext> m_context;
    const CLRColorsController &m_colors;
    const CLRTimeController &m_time;
    std::function<bool(QKeyEvent *)> m_keyHandler;
};
