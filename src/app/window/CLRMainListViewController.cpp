/*
 * Builds one tab's widget, the dashboard above the task outline, and picks the outline's fetch
 * request, accessible texts and window title from the tab number. toggleDashboard drives a height
 * animation whose end tells the dashboard it has opened or closed. The date and habit editor opens
 * through the class's own signal and remembers the task only by object ID. Theme changes recolour
 * the background, the dashboard and the list's scroll bar, and showing the tab announces its title
 * and reselects the last selected task.
 */
#include "app/window/CLRMainListViewController.h"

#include "app/outline/CLROutlineView.h"
#include "app/outline/CLROutlineViewController.h"
#include "app/window/CLRCoreViewController.h"
#include "appearance/CLRColorsController.h"
#include "dashboards/CLRDashboardViewController.h"
#include "dashboards/CLRDashboards.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"
#include "time/views/CLRDateAndHabitViewController.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// Do and Done get their own queries; any other tab number, Organize included, lists all root
// tasks.
CLRFetchedResultsController::RequestFactory fetchRequestForTab(int tab)
{
    switch (tab) {
    case CLRTabDo:
        return &CLRTask::doFetchRequest;
    case CLRTabDone:
        return &CLRTask::doneFetchRequest;
    default:
        return &CLRTask::allRootTasksFetchRequest;
    }
}

// Accessible description of the outline, naming the keys each list answers to.
QString listDescription(int tab)
{
    switch (tab) {
    case CLRTabDo:
        return QCoreApplication::translate("CLRMainListViewController",
                                           "Scheduled tasks, under when they are due. Space completes the "
                                           "selected one, R gives it another date.");
    case CLRTabDone:
        return QCoreApplication::translate("CLRMainListViewController", "Completed tasks, by day.");
    default:
        return QCoreApplication::translate(
            "CLRMainListViewController",
            "Tasks without a date. Return adds a task, Space completes the selected one, R gives it a date.");
    }
}

// Accessible name of the panel above the list: Do's focus timer, Done's daily count, otherwise the
// goal.
QString dashboardName(int tab)
{
    switch (tab) {
    case CLRTabDo:
        return QCoreApplication::translate("CLRMainListViewController", "Focus timer");
    case CLRTabDone:
        return QCoreApplication::translate("CLRMainListViewController", "Tasks done each day");
    default:
        return QCoreApplication::translate("CLRMainListViewController", "Goal");
    }
}

} // namespace

// The initialisers run in the header's declaration order, which puts the outline view before its
// controller and the dashboard before its animation, as the constructor calls need.
CLRMainListViewController::CLRMainListViewController(int tabType, const CLRWindowCollaborators &with,
                                                     QWidget *parent)
    : QWidget(parent), m_tabType(tabType), m_outlineView(new CLROutlineView(this)),
      m_outlineViewController(
          new CLROutlineViewController(tabType, fetchRequestForTab(tabType), with, m_outlineView, this)),
      m_dashboard(createDashboardForTab(tabType, with.store.managedObjectContext(), with.dashboards(), this)),
      m_dashboardAnimation(new QVariantAnimation(this)), m_context(with.store.managedObjectContext()),
      m_colors(with.colors), m_time(with.time)
{
    // With the outline as focus proxy, focus given to this widget lands in the list.
    setFocusPolicy(Qt::StrongFocus);
    // Needed so the Window colour set in refreshColors is painted behind the children.
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Starts closed to match m_dashboardOpened being false.
    m_dashboard->setFixedHeight(CLRDashboardViewController::closedHeight);
    layout->addWidget(m_dashboard);
    // Stretch 1 gives the outline whatever height the dashboard leaves as it grows or shrinks.
    layout->addWidget(m_outlineView, 1);
    setFocusProxy(m_outlineView);
    // Screen readers name the list as its tab does, and the panel above it.
    setAccessibleName(CLRCoreViewController::tabTitle(tabType));
    m_outlineView->setAccessibleName(CLRCoreViewController::tabTitle(tabType));
    m_outlineView->setAccessibleDescription(listDescription(tabType));
    m_dashboard->setAccessibleName(dashboardName(tabType));

    m_dashboardAnimation->setDuration(200);
    m_dashboardAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_dashboardAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &height) { m_dashboard->setFixedHeight(height.toInt()); });
    // Opening already called setOpened(true) and willOpen before the slide. Closing clears the
    // opened state only here, so the dashboard keeps its opened content while it shrinks.
    connect(m_dashboardAnimation, &QVariantAnimation::finished, this, [this] {
        if (m_dashboardOpened) {
            m_dashboard->didOpen();
        } else {
            m_dashboard->setOpened(false);
            m_dashboard->didClose();
        }
    });
    connect(&with.colors, &CLRColorsController::themeChanged, this,
            &CLRMainListViewController::refreshColors);
    // The editor opens in answer to the class's own request signal, so anything else connected to
    // that signal sees every request too.
    connect(this, &CLRMainListViewController::dateAndHabitEditorRequested, this,
            &CLRMainListViewController::openDateAndHabitEditor);
    // Loads the list before the first colouring.
    m_outlineViewController->showData();
    refreshColors();
}

int CLRMainListViewController::dashboardHeight() const
{
    return m_dashboard->height();
}

// The window title differs from tabTitle: the Do tab reads "Reminders" and Done reads "History".
// Any other number reads "Lists".
QString CLRMainListViewController::windowTitleText() const
{
    switch (m_tabType) {
    case CLRTabDo:
        return tr("Reminders");
    case CLRTabDone:
        return tr("History");
    default:
        return tr("Lists");
    }
}

// Opening prepares the dashboard before it grows. Stopping first makes a toggle during a running
// slide reverse from the current height rather than jump.
void CLRMainListViewController::toggleDashboard()
{
    m_dashboardOpened = !m_dashboardOpened;
    if (m_dashboardOpened) {
        m_dashboard->setOpened(true);
        m_dashboard->willOpen();
    }
    m_dashboardAnimation->stop();
    m_dashboardAnimation->setStartValue(m_dashboard->height());
    m_dashboardAnimation->setEndValue(m_dashboardOpened ? m_dashboard->openedHeight()
                                                        : CLRDashboardViewController::closedHeight);
    m_dashboardAnimation->start();
}

// Only the object ID is kept, with 0 for no task, so a later currentTask looks the task up again
// rather than holding a pointer.
void CLRMainListViewController::showDateAndHabitForTask(CLRTask *task)
{
    m_currentTask = task ? task->objectID() : 0;
    emit dateAndHabitEditorRequested(task);
}

void CLRMainListViewController::openDateAndHabitEditor(CLRTask *task)
{
    // A null task only clears the remembered ID and opens nothing.
    if (!task)
        return;
    // Under the task's row; a row scrolled out of sight anchors at the list's top.
    QRect row = m_outlineView->visualRect(m_outlineViewController->selectedIndex());
    QWidget *viewport = m_outlineView->viewport();
    row = row.isValid() ? row.intersected(viewport->rect()) : QRect();
    if (row.isEmpty())
        row = QRect(0, 0, viewport->width(), 0);
    row.moveTopLeft(viewport->mapToGlobal(row.topLeft()));
    // The editor's accepted signal is re-emitted as this list's dateAndHabitAccepted.
    auto *editor = CLRDateAndHabitViewController::showForTask(task, m_tabType, row, m_time, m_colors, this);
    connect(editor, &CLRDateAndHabitViewController::accepted, this,
            &CLRMainListViewController::dateAndHabitAccepted);
}

CLRTask *CLRMainListViewController::currentTask() const
{
    // Null when nothing is remembered, when the context is gone (the QPointer clears) or when the
    // context no longer finds the task by its ID.
    return m_currentTask && m_context ? m_context->existingTask(m_currentTask) : nullptr;
}

void CLRMainListViewController::refreshColors()
{
    // The tab's background colour is shared by the list and the dashboard.
    const QColor in = m_colors.inColorForTab(m_tabType);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, in);
    setPalette(colors);
    m_dashboard->setBgColor(in);
    m_dashboard->refreshColors();

    // The list's own marks (disclosure arrows, scroll bar) take the theme's text colour.
    const QColor ink = m_colors.textColorForTab(m_tabType);
    QPalette listColors = m_outlineView->palette();
    listColors.setColor(QPalette::Text, ink);
    m_outlineView->setPalette(listColors);
    // Builds a style-sheet colour from the text colour, e.g. ink (20, 20, 20) at 0.35 gives
    // "rgba(20, 20, 20, 0.35)".
    const auto rgba = [ink](double alpha) {
        return QStringLiteral("rgba(%1, %2, %3, %4)")
            .arg(ink.red())
            .arg(ink.green())
            .arg(ink.blue())
            .arg(alpha);
    };
    // The handle is drawn in the text colour at 35 % and at 60 % under the mouse. The zero-height
    // add and sub lines remove the arrow buttons.
    m_outlineView->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 32px;"
                       " margin: 2px 2px 2px 2px; }"
                       "QScrollBar::handle:vertical:hover { background: %2; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(rgba(0.35), rgba(0.6)));
}

void CLRMainListViewController::keyPressEvent(QKeyEvent *event)
{
    // Without a handler, or when the handler returns true, the key goes to QWidget, which ignores
    // it so the parent can take it; false keeps it here.
    if (!m_keyHandler || m_keyHandler(event))
        QWidget::keyPressEvent(event);
}

void CLRMainListViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window's title follows whichever list comes into view.
    emit shown(windowTitleText());
    // Restores the previous selection when the tab is shown again; nothing when no task was
    // selected.
    if (CLRTask *last = m_outlineViewController->lastSelectedTask())
        m_outlineViewController->selectTask(last);
}
