#include "time/CLRDoDateLabels.h"

#include "platform/Clock.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTimeController.h"

#include <QCoreApplication>

namespace {
constexpr qint64 msecsPerDay = 86400 * 1000LL;
constexpr qint64 verySoonMsecs = 900 * 1000LL;
constexpr qint64 pickMarginMsecs = 60 * 1000LL;
} // namespace

CLRDoDateLabels::CLRDoDateLabels()
    : m_now(Clock::now()), m_models(CLRSnoozeCellModel::snoozeModels())
{
    const CLRTimeController *time = CLRTimeController::sharedController();
    m_nextDayStart = time->dateWithSnooze(CLRSnoozeTomorrow, m_now);
    m_doNow = time->stringForSnooze(CLRSnoozeDoNow);
    m_verySoon = time->stringForSnooze(CLRSnoozeVerySoon);
    m_tomorrow = time->stringForSnooze(CLRSnoozeTomorrow);
    m_laterThisMonth = QCoreApplication::translate("CLRTimeController", "Later this month");
    m_laterThisYear = QCoreApplication::translate("CLRTimeController", "Later this year");
}

QString CLRDoDateLabels::label(const QDateTime &date) const
{
    const qint64 ahead = m_now.msecsTo(date);
    if (ahead <= 0)
        return m_doNow;
    if (ahead <= verySoonMsecs)
        return m_verySoon;

    // The last choice not later than a minute past the date. "Do now" is never
    // later, so there always is one.
    const QDateTime limit = date.addMSecs(pickMarginMsecs);
    const CLRSnoozeCellModel *pick = &m_models.first();
    for (const CLRSnoozeCellModel &model : m_models) {
        if (model.snoozeDate() > limit)
            break;
        pick = &model;
    }
    if (pick->snoozeDate() == m_nextDayStart)
        return m_tomorrow;
    if (ahead > 7 * msecsPerDay && ahead < 30 * msecsPerDay)
        return m_laterThisMonth;
    if (ahead <= 30 * msecsPerDay || ahead >= 365 * msecsPerDay)
        return pick->snoozeTitle();
    return m_laterThisYear;
}
