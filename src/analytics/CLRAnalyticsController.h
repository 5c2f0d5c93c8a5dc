#pragma once

#include "analytics/CLRAnalyticsTracker.h"

#include <QObject>

class CLRManagedObjectContext;

// Notes the start of the app ("App Start") and the number of stored tasks in
// the log. Nothing is sent anywhere.
class CLRAnalyticsController : public QObject
{
    Q_OBJECT
public:
    explicit CLRAnalyticsController(CLRManagedObjectContext *context, QObject *parent = nullptr);

    // Once per launch, during start-up.
    void launchWithOptions();
    // On the next turn of the event loop: logs "TT: <count of all tasks>".
    void postInfoAboutTotalTasks();

private:
    CLRManagedObjectContext *m_context;
    CLRAnalyticsTracker m_analyticsHelper;
};
