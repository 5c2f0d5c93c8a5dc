/*
 * Holds the date and habit rule being edited for one task, filled from the task by
 * setAssociatedTask() and written back only by accept(). Each setter stores its value, refreshes
 * the label tied to it and emits changed(); snoozeChanged() and add() move the date through
 * setSelectedDate(). The task is looked up again through its context and id at each use, so a task
 * deleted meanwhile yields null and accept() writes nothing.
 */
#include "model/CLRDateAndHabitEditor.h"

#include "base/Clock.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRRecurringController.h"
#include "model/CLRSyncChangeTracking.h"
#include "model/CLRTask.h"
#include "model/CLRUndoManager.h"
#include "time/CLRLocalTime.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTaskTitleValueTransformer.h"
#include "time/CLRTimeController.h"

#include <algorithm>

namespace {

// The quick-choice menu in its order: the snooze type of each entry.
constexpr unsigned snoozeMenuTypes[CLRDateAndHabitEditor::snoozeMenuItemCount] = {
    CLRSnoozeDoNow,    CLRSnoozeVerySoon,  CLRSnoozeInOneHour, CLRSnoozeLaterToday,
    CLRSnoozeTomorrow, CLRSnoozeAfternoon, CLRSnoozeEvening,   CLRSnoozeWeekend,
    CLRSnoozeNextWeek, CLRSnoozeNextMonth, CLRSnoozeSomeday,
};

// Keeps the period length and the occurrence count within the range the recurring controller
// allows, whatever the panel set.
int boundedCount(int count)
{
    return std::clamp(count, CLRRecurringController::minimumCount, CLRRecurringController::maximumCount);
}

} // namespace

unsigned CLRDateAndHabitEditor::snoozeTypeForEntry(int entry)
{
    // Entries outside 0 to 10 give 0, which snoozeChanged() takes as no choice.
    return entry >= 0 && entry < snoozeMenuItemCount ? snoozeMenuTypes[entry] : 0;
}

QStringList CLRDateAndHabitEditor::snoozeMenuItems()
{
    QStringList titles;
    for (unsigned type : snoozeMenuTypes)
        titles.append(CLRTimeController::stringForSnoozeNew(type));
    return titles;
}

CLRDateAndHabitEditor::CLRDateAndHabitEditor(const CLRTimeController &time, QObject *parent)
    : QObject(parent), m_time(&time)
{
    setHowManyNumber(1);
    setHowOftenNumber(1);
}

void CLRDateAndHabitEditor::setAssociatedTask(CLRTask *task)
{
    // Only the context and id are kept, not the pointer; a null task clears both and leaves every
    // other value as it was.
    m_context = task ? task->managedObjectContext() : nullptr;
    m_taskId = task ? task->objectID() : 0;
    if (!task)
        return;
    const QDateTime now = Clock::now();
    const QDateTime later = task->laterDate();
    // A date already passed is no choice to offer again.
    m_selectedDate = later.isValid() && later >= now ? later : now;
    // Stored type 0 means no habit; types 1 to 4 become the period unit 0 to 3 (type 3 gives 2,
    // months), and the clamp lands any other type on a unit.
    const int type = task->recurringType().value_or(0);
    m_habitEnabled = type != 0;
    m_weekdays = task->recurringWeekdays();
    m_everyNumber = m_habitEnabled ? std::clamp(type - 1, 0, 3) : 0;
    // The labels follow the numbers of the rule the task has, so a habit reads
    // as it is ("3 times", "Every 2") from the start.
    const int times = task->recurringTimes().value_or(0);
    const int every = task->recurringEvery().value_or(0);
    // A rule field of 0 or none shows as 1.
    setHowManyNumber(times != 0 ? times : 1);
    setHowOftenNumber(every != 0 ? every : 1);
    // The title as the list shows it: an important task's "!" is its bold row, not a word.
    m_titleString =
        tr("%1: %2").arg(tr("Pick a date for"), CLRTaskTitleValueTransformer::displayTitle(task->title()));
    emit changed();
}

CLRTask *CLRDateAndHabitEditor::associatedTask() const
{
    return m_context && m_taskId ? m_context->existingTask(m_taskId) : nullptr;
}

void CLRDateAndHabitEditor::setSelectedDate(const QDateTime &date)
{
    m_selectedDate = date;
    emit changed();
}

void CLRDateAndHabitEditor::setHabitEnabled(bool enabled)
{
    m_habitEnabled = enabled;
    // This runs when the habit is turned off too, so disabling with no weekday set also enables
    // all seven.
    if (std::none_of(m_weekdays.begin(), m_weekdays.end(), [](bool day) { return day; }))
        m_weekdays.fill(true);
    emit changed();
}

void CLRDateAndHabitEditor::setEveryNumber(int unit)
{
    m_everyNumber = std::clamp(unit, 0, 3);
    emit changed();
}

void CLRDateAndHabitEditor::setHowOftenNumber(int every)
{
    m_howOftenNumber = every;
    m_howOftenString = every == 1 ? tr("Every") : tr("%1 %2").arg(tr("Every")).arg(every);
    emit changed();
}

void CLRDateAndHabitEditor::setHowManyNumber(int times)
{
    m_howManyNumber = times;
    if (times == 1)
        m_howManyString = tr("Once");
    else if (times == 2)
        m_howManyString = tr("Twice");
    else
        m_howManyString = tr("%1 %2").arg(times).arg(tr("times"));
    emit changed();
}

void CLRDateAndHabitEditor::setWeekdayEnabled(int mondayFirstDay, bool enabled)
{
    // An index outside 0 to 6 is ignored and emits nothing.
    if (mondayFirstDay < 0 || mondayFirstDay >= int(m_weekdays.size()))
        return;
    m_weekdays[std::size_t(mondayFirstDay)] = enabled;
    emit changed();
}

void CLRDateAndHabitEditor::setAddNumber(int amount)
{
    m_addNumber = amount;
    emit changed();
}

void CLRDateAndHabitEditor::setAddTypeNumber(int unit)
{
    m_addTypeNumber = unit;
    emit changed();
}

void CLRDateAndHabitEditor::snoozeChanged(int entry)
{
    const unsigned type = snoozeTypeForEntry(entry);
    if (type == 0)
        return;
    setSelectedDate(m_time->dateWithSnooze(type));
}

void CLRDateAndHabitEditor::add()
{
    const int n = m_addNumber;
    // Months and years are added to the local calendar date and the wall-clock time is composed
    // back on; minutes and hours are plain elapsed seconds.
    const QDateTime local = m_selectedDate.toTimeZone(CLRLocalTime::zone());
    switch (m_addTypeNumber) {
    case 0:
        // qint64 keeps n times 60 or 3600 from overflowing int for a large amount.
        setSelectedDate(m_selectedDate.addSecs(qint64(n) * 60));
        break;
    case 1:
        setSelectedDate(m_selectedDate.addSecs(qint64(n) * 3600));
        break;
    case 2:
        setSelectedDate(CLRLocalTime::addDays(m_selectedDate, n));
        break;
    case 3:
        // A week is seven days through the same day addition: n = 2 adds 14 days.
        setSelectedDate(CLRLocalTime::addDays(m_selectedDate, n * 7));
        break;
    case 4:
        setSelectedDate(CLRLocalTime::compose(local.date().addMonths(n), local.time()));
        break;
    case 5:
        setSelectedDate(CLRLocalTime::compose(local.date().addYears(n), local.time()));
        break;
    default:
        break;
    }
}

void CLRDateAndHabitEditor::accept()
{
    CLRTask *task = associatedTask();
    if (!task)
        return;
    // Unit 0 (days) is stored as type 1; with the habit off type 0 is stored.
    task->setRecurringType(m_habitEnabled ? m_everyNumber + 1 : 0);
    task->setRecurringEvery(boundedCount(m_howOftenNumber));
    task->setRecurringTimes(boundedCount(m_howManyNumber));
    int days = 0;
    for (std::size_t day = 0; day < m_weekdays.size(); ++day)
        days |= m_weekdays[day] ? 1 << day : 0;
    task->setRecurringDays(days);
    // The Do list reloads once the task is rescheduled.
    if (CLRSyncChangeTracking *sync = m_context->collaborators().sync)
        sync->setWereChanges(true);
    // The rule above and the date below are one action: one save, one undo step.
    task->reschedule(m_selectedDate);
    if (CLRUndoManager *undo = m_context->undoManager())
        undo->setActionName(tr("Set Date"));
}
