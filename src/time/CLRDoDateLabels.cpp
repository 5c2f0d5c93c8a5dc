/*
 * Turns a do date into a coarse label such as Do now, Very soon or Tomorrow, relative to the
 * moment the labels were built. The constructor snapshots the current time, the start of the next
 * day and the dates and titles of the snooze choices from the time controller. current() asks
 * CLRLabelMoment for the labels that fit now, and label() compares a date only against that
 * snapshot.
 */
#include "time/CLRDoDateLabels.h"

#include "base/Clock.h"
#include "time/CLRLabelMoment.h"
#include "time/CLRSnoozeCellModel.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTimeController.h"

#include <QCoreApplication>

#include <optional>

namespace {
constexpr qint64 msecsPerDay = 86400 * 1000LL;
constexpr qint64 verySoonMsecs = 900 * 1000LL;
// A date up to one minute after a choice's date still counts as that choice.
constexpr qint64 pickMarginMsecs = 60 * 1000LL;
} // namespace

CLRDoDateLabels::CLRDoDateLabels(const CLRTimeController &time)
{
    const QDateTime now = Clock::now();
    m_now = now.toMSecsSinceEpoch();
    m_nextDayStart = time.dateWithSnooze(CLRSnoozeTomorrow, now).toMSecsSinceEpoch();
    // The titles are taken now: the labels may outlive the day model they were built with.
    for (const CLRSnoozeCellModel &model : CLRSnoozeCellModel::snoozeModels(time)) {
        m_modelDates.append(model.snoozeDate().toMSecsSinceEpoch());
        m_modelTitles.append(model.snoozeTitle());
    }
    m_doNow = time.stringForSnooze(CLRSnoozeDoNow);
    m_verySoon = time.stringForSnooze(CLRSnoozeVerySoon);
    m_tomorrow = time.stringForSnooze(CLRSnoozeTomorrow);
    m_laterThisMonth = QCoreApplication::translate("CLRTimeController", "Later this month");
    m_laterThisYear = QCoreApplication::translate("CLRTimeController", "Later this year");
}

const CLRDoDateLabels &CLRDoDateLabels::current(const CLRTimeController &time)
{
    return CLRLabelMoment::labelsForNow<CLRDoDateLabels>(time.options(), time);
}

QString CLRDoDateLabels::label(const QDateTime &date) const
{
    const qint64 at = date.toMSecsSinceEpoch();
    const qint64 ahead = at - m_now;
    // Past and present dates read Do now; dates up to 15 minutes ahead read Very soon.
    if (ahead <= 0)
        return m_doNow;
    if (ahead <= verySoonMsecs)
        return m_verySoon;

    // The last choice not later than a minute past the date. "Do now" is never
    // later, so there always is one.
    qsizetype pick = 0;
    // The scan stops at the first choice later than the date plus the margin, so it finds the last
    // fitting choice only while the choice dates ascend; for example, a date 30 s before the next
    // day's start still picks the tomorrow choice and reads Tomorrow.
    while (pick + 1 < m_modelDates.size() && m_modelDates[pick + 1] <= at + pickMarginMsecs)
        ++pick;
    if (m_modelDates[pick] == m_nextDayStart)
        return m_tomorrow;
    // Past tomorrow, the distance decides: over 7 and under 30 days reads Later this month; up to
    // 7 days, exactly 30 days, or a year or more reads the picked choice's title; anything between
    // reads Later this year. For example, 10 days ahead gives Later this month and 60 days Later
    // this year.
    if (ahead > 7 * msecsPerDay && ahead < 30 * msecsPerDay)
        return m_laterThisMonth;
    if (ahead <= 30 * msecsPerDay || ahead >= 365 * msecsPerDay)
        return m_modelTitles[pick];
    return m_laterThisYear;
}
