#include "focus/CLRFocusAlert.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {
// Whole seconds from a to b, rounded down, so a count reaches 0 only when b is reached.
qint64 wholeSeconds(const QDateTime &a, const QDateTime &b)
{
    return static_cast<qint64>(std::floor(a.msecsTo(b) / 1000.0));
}
} // namespace

void CLRFocusAlert::prepare(CLRFocusAlertType type, double time, const QDateTime &now)
{
    m_type = type;
    m_startingDate = now;
    m_destinationDate = now.addMSecs(static_cast<qint64>(time * 1000));
    if (type == CLRFocusAlertTypeBreak)
        m_title = tr("Enjoy your break!");
    else if (type == CLRFocusAlertTypeFocusAgain)
        m_title = tr("Time to focus again!");
}

bool CLRFocusAlert::countsDownBreak() const
{
    return m_type == CLRFocusAlertTypeBreak && m_destinationDate > m_startingDate;
}

bool CLRFocusAlert::offersRestart() const
{
    return m_type == CLRFocusAlertTypeFocusAgain || countsDownBreak();
}

QString CLRFocusAlert::restartTitle() const
{
    return m_type == CLRFocusAlertTypeFocusAgain ? tr("Focus now") : tr("Restart relax");
}

CLRFocusAlertResult CLRFocusAlert::restartResult() const
{
    return m_type == CLRFocusAlertTypeFocusAgain ? CLRFocusAlertResultFocusNow
                                                 : CLRFocusAlertResultRestartRelax;
}

CLRFocusAlert::Frame CLRFocusAlert::frame(const QDateTime &now) const
{
    Frame frame;
    if (!countsDownBreak()) {
        // A focus phase that ended without a break has nothing to count down:
        // like the alert after a break, it counts up until the user answers.
        frame.subtitle =
            QStringLiteral("%1 %2").arg(wholeSeconds(m_startingDate, now)).arg(tr("seconds ago"));
        return frame;
    }
    const qint64 length = wholeSeconds(m_startingDate, m_destinationDate);
    frame.progress = std::clamp(double(wholeSeconds(m_startingDate, now)) / double(length), 0.0, 1.0);
    const qint64 late = wholeSeconds(m_destinationDate, now);
    if (late >= 0) {
        frame.over = true;
        return frame;
    }
    const qint64 minutes = late / 60;
    const qint64 seconds = -(late % 60);
    if (late > -60)
        frame.subtitle = QStringLiteral("%1 %2").arg(seconds).arg(tr("seconds left"));
    else
        frame.subtitle =
            QStringLiteral("%1:%2 %3").arg(-minutes).arg(seconds, 2, 10, QLatin1Char('0')).arg(tr("left"));
    return frame;
}
