/*
 * Writes each event, with its value, domain and account code, to the log and reports it as taken.
 */
#include "analytics/CLRAnalyticsTracker.h"

#include "base/Log.h"

bool CLRAnalyticsTracker::fireEvent(const QString &name, int value)
{
    nivraLog(QStringLiteral("Event %1 (%2) for %3, account %4: kept in this log only")
                 .arg(name)
                 .arg(value)
                 .arg(m_domain, m_accountCode));
    return true;
}
