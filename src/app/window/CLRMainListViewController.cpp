#include "app/window/CLRMainListViewController.h"

#include "app/commands/CLRAppMenuController.h"
#include "app/outline/CLROutlineView.h"
#include "app/outline/CLROutlineViewController.h"
#include "app/window/CLRCoreViewController.h"
#include "appearance/CLRColorsController.h"
#include "dashboards/CLRDashboardViewController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int closedDashboardHeight = 60;
constexpr int openDashboardHeight = 260;

std::function<CLRFetchRequest()> fetchRequestForTab(int tab)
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

} // namespace

CLRMainListViewController::CLRMainListViewController(int tabType, CLRManagedObjectContext *context,
                                                     QWidget *parent)
    : QWidget(parent), m_tabType(tabType), m_outlineView(new CLROutlineView(this)),
      m_outlineViewController(
          new CLROutlineViewController(tabType, fetchRequestForTab(tabType), context, m_outlineView, this)),
      m_dashboard(new CLRDashboardViewController(this)), m_dashboardAnimation(new QVariantAnimation(this)),
      m_context(context)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_dashboard->setFixedHeight(closedDashboardHeight);
    layout->addWidget(m_dashboard);
    layout->addWidget(m_outlineView, 1);
    setFocusProxy(m_outlineView);

    m_dashboardAnimation->setDuration(200);
    m_dashboardAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_dashboardAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &height) { m_dashboard->setFixedHeight(height.toInt()); });
    connect(m_dashboardAnimation, &QVariantAnimation::finished, this, [this] {
        if (m_dashboardOpened)
            m_dashboard->didOpen();
        else
            m_dashboard->didClose();
    });
    connect(m_outlineViewController, &CLROutlineViewController::dateAndHabitRequested, this, [this] {
        if (CLRAppMenuController *commands = CLRAppMenuController::sharedController())
            commands->dateAndHabit();
    });
    connect(CLRColorsController::sharedController(), &CLRColorsController::themeChanged, this,
            &CLRMainListViewController::refreshColors);
    m_outlineViewController->showData();
    refreshColors();
}

int CLRMainListViewController::dashboardHeight() const
{
    return m_dashboard->height();
}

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

void CLRMainListViewController::toggleDashboard()
{
    m_dashboardOpened = !m_dashboardOpened;
    if (m_dashboardOpened)
        m_dashboard->willOpen();
    m_dashboardAnimation->stop();
    m_dashboardAnimation->setStartValue(m_dashboard->height());
    m_dashboardAnimation->setEndValue(m_dashboardOpened ? openDashboardHeight : closedDashboardHeight);
    m_dashboardAnimation->start();
}

void CLRMainListViewController::showDateAndHabitForTask(CLRTask *task)
{
    m_currentTask = task ? task->objectID() : 0;
    emit dateAndHabitEditorRequested(task);
}

CLRTask *CLRMainListViewController::currentTask() const
{
    return m_currentTask && m_context ? m_context->existingTask(m_currentTask) : nullptr;
}

void CLRMainListViewController::refreshColors()
{
    const QColor in = CLRColorsController::sharedController()->inColorForTab(m_tabType);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, in);
    setPalette(colors);
    m_dashboard->setBgColor(in);
    m_dashboard->refreshColors();
}

void CLRMainListViewController::keyPressEvent(QKeyEvent *event)
{
    if (CLRAppMenuController::keyPassesOn(event))
        QWidget::keyPressEvent(event);
}

void CLRMainListViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (CLRCoreViewController *core = CLRCoreViewController::sharedController())
        core->setWindowTitle(windowTitleText());
    if (CLRTask *last = m_outlineViewController->lastSelectedTask())
        m_outlineViewController->selectTask(last);
}
