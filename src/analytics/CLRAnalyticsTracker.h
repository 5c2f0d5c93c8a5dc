#pragma once

#include <QString>

// The usage tracker. It writes each event to the log and nowhere else: nothing
// leaves the machine.
class CLRAnalyticsTracker
{
public:
    void setDomainName(const QString &domain) { m_domain = domain; }
    void setAnalyticsAccountCode(const QString &code) { m_accountCode = code; }
    // True when the event was taken (always, once logged).
    bool fireEvent(const QString &name, int value);

private:
    QString m_domain;
    QString m_accountCode;
};
