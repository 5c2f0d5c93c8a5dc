/*
 * Logs an "App Start" event through a tracker set up with fixed domain and account values, then
 * logs the total task count once the event loop next runs. launchWithOptions replaces the tracker
 * each time and calls postInfoAboutTotalTasks itself.
 */
#include "analytics/CLRAnalyticsController.h"

#include "base/Log.h"
#include "model/CLRTask.h"

#include <QTimer>

namespace {
const QString domainName = QStringLiteral("nivra.org");
const QString accountCode = QStringLiteral("local");
} // namespace

CLRAnalyticsController::CLRAnalyticsController(CLRManagedObjectContext *context, QObject *parent)
    : QObject(parent), m_context(context)
{
}

void CLRAnalyticsController::launchWithOptions()
{
    nivraLog(QStringLiteral("CIPA"));
    m_analyticsHelper = CLRAnalyticsTracker();
    m_analyticsHelper.setDomainName(domainName);
    m_analyticsHelper.setAnalyticsAccountCode(accountCode);
    if (m_analyticsHelper.fireEvent(QStringLiteral("App Start"), 1))
        nivraLog(QStringLiteral("Google Analytics event fired asyncronously from Sample Project"));
    else
        nivraLog(QStringLiteral("Error firing Google Analytics event from Sample Project!"));
    postInfoAboutTotalTasks();
}

void CLRAnalyticsController::postInfoAboutTotalTasks()
{
    // The count is read when the timer fires, not now. Because the timer is tied to this object,
    // it is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this,
                       [this] { nivraLog(QStringLiteral("TT: %1").arg(CLRTask::allTasksCount(m_context))); });
}
