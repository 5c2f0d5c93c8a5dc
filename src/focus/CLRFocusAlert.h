#pragma once

#include "focus/CLRFocusAlertPresenting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

// What the end-of-phase alert shows and reports, apart from its widgets: the
// title, the running count, the progress of a break and the code its restart
// button reports. The panel refreshes it every tenth of a second.
class CLRFocusAlert
{
    Q_DECLARE_TR_FUNCTIONS(CLRFocusAlert)

public:
    // What the panel shows at one moment.
    struct Frame
    {
        QString subtitle;
        // The elapsed fraction of the break, 0 to 1.
        double progress = 0;
        // The break is over: the alert closes.
        bool over = false;
    };

    // time: the length of the break a break alert counts down, in seconds.
    void prepare(CLRFocusAlertType type, double time, const QDateTime &now);

    CLRFocusAlertType alertType() const { return m_type; }
    QDateTime startingDate() const { return m_startingDate; }
    QDateTime destinationDate() const { return m_destinationDate; }

    // A plain alert keeps the title of the one before.
    QString title() const { return m_title; }
    // A break of some length: the alert shows its progress and closes when it ends.
    bool countsDownBreak() const;
    // Whether the panel refreshes its count at all (a plain alert does not).
    bool refreshes() const { return m_type != CLRFocusAlertTypePlain; }
    // Whether a restart means anything: not for a plain alert nor a break of no length.
    bool offersRestart() const;
    QString restartTitle() const;
    // Focus now after a break, restart relax during one.
    CLRFocusAlertResult restartResult() const;

    Frame frame(const QDateTime &now) const;

private:
    CLRFocusAlertType m_type = CLRFocusAlertTypePlain;
    QDateTime m_startingDate;
    QDateTime m_destinationDate;
    QString m_title;
};
