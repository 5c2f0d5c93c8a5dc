/*
 * Builds the list of scheduling choices with their instants and finds the choice that an instant
 * falls under. snoozeModels() refills one static list on every call, so references and pointers
 * taken from an earlier call see the new records. Each text getter fills its cache from the
 * controller on first read, and imageViewName() goes through snoozeTitle().
 */
#include "time/CLRSnoozeCellModel.h"

#include "base/Clock.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTimeController.h"

#include <algorithm>

CLRSnoozeCellModel::CLRSnoozeCellModel(const CLRTimeController &time, unsigned snoozeType,
                                       const QDateTime &snoozeDate)
    : m_time(&time), m_snoozeType(snoozeType), m_snoozeDate(snoozeDate)
{
}

QString CLRSnoozeCellModel::snoozeTitle() const
{
    // The cache is mutable so that a const record can fill it; a record copied after a read
    // carries the text along.
    if (!m_snoozeTitle)
        m_snoozeTitle = m_time->stringForSnooze(m_snoozeType);
    return *m_snoozeTitle;
}

QString CLRSnoozeCellModel::snoozeTimeString() const
{
    if (!m_snoozeTimeString)
        m_snoozeTimeString = m_time->timeStringForDate(m_snoozeDate);
    return *m_snoozeTimeString;
}

QString CLRSnoozeCellModel::imageViewName() const
{
    if (!m_imageViewName)
        m_imageViewName = m_time->imageStringForSnoozeString(snoozeTitle());
    return *m_imageViewName;
}

const QList<CLRSnoozeCellModel> &CLRSnoozeCellModel::snoozeModels(const CLRTimeController &time)
{
    static QList<CLRSnoozeCellModel> models;
    const QDateTime now = Clock::now();
    models.clear();
    // Every type is measured from one captured "now", so the choices are consistent with each
    // other.
    for (unsigned type = CLRSnoozeDoNow; type <= CLRSnoozeSomeday; ++type)
        models.append(CLRSnoozeCellModel(time, type, time.dateWithSnooze(type, now)));
    // Stable, so that of two choices on one instant the nearer type comes first.
    std::stable_sort(models.begin(), models.end(),
                     [](const CLRSnoozeCellModel &a, const CLRSnoozeCellModel &b) {
                         return a.m_snoozeDate < b.m_snoozeDate;
                     });
    return models;
}

const CLRSnoozeCellModel *CLRSnoozeCellModel::closestModelToDate(const QDateTime &date,
                                                                 const QList<CLRSnoozeCellModel> &models)
{
    // This relies on the records being sorted by instant, as snoozeModels() leaves them, so the
    // first match is the nearest one not earlier.
    const auto found = std::find_if(models.cbegin(), models.cend(), [&date](const CLRSnoozeCellModel &model) {
        return model.m_snoozeDate >= date;
    });
    if (found == models.cend())
        return nullptr;
    // A tie with the next day start reads as "Tomorrow".
    const auto next = found + 1;
    // The stable sort keeps equal instants in enum order. A choice below Tomorrow that lands on
    // the next day start therefore comes first, and this check prefers Tomorrow.
    if (next != models.cend() && next->m_snoozeDate == found->m_snoozeDate &&
        next->m_snoozeType == CLRSnoozeTomorrow)
        return &*next;
    return &*found;
}
