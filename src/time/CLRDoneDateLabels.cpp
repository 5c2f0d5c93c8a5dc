#include "time/CLRDoneDateLabels.h"

#include "base/Clock.h"
#include "time/CLRDatePattern.h"
#include "time/CLRLabelMoment.h"
#include "time/CLRLocalTime.h"

#include <QCoreApplication>

#include <optional>

CLRDoneDateLabels::CLRDoneDateLabels()
{
    // Completions are grouped by days that turn at 02:00, whatever the user's
    // day start. The turns are composed per day, so a daylight-saving night
    // does not shift them by an hour.
    const QDate today = CLRLocalTime::date(Clock::now());
    const int days[] = {-2, -1, 0, 2};
    for (std::size_t i = 0; i < m_turns.size(); ++i)
        m_turns[i] = CLRLocalTime::compose(today.addDays(days[i]), 2, 0).toMSecsSinceEpoch();
    m_twoDaysAgo = QCoreApplication::translate("CLRTimeController", "2 days ago");
    m_yesterday = QCoreApplication::translate("CLRTimeController", "Yesterday");
    m_doneToday = QCoreApplication::translate("CLRTimeController", "Done Today");
}

CLRDoneDateLabels &CLRDoneDateLabels::current(const CLROptionsController &options)
{
    return CLRLabelMoment::labelsForNow<CLRDoneDateLabels>(options);
}

QString CLRDoneDateLabels::label(const QDateTime &date)
{
    const qint64 at = date.toMSecsSinceEpoch();
    if (at > m_turns[0] && at < m_turns[3])
        return at <= m_turns[1] ? m_twoDaysAgo : at <= m_turns[2] ? m_yesterday : m_doneToday;
    const QDate day = CLRLocalTime::date(date);
    auto found = m_days.constFind(day);
    if (found == m_days.cend())
        found = m_days.insert(day, CLRDatePattern::format(date, QStringLiteral("EEEE, MMM dd")));
    return *found;
}
