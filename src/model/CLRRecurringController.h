#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <array>

class CLRTask;
class CLRTaskRecord;

// Units of a habit's period, as stored in a task's recurringType.
enum CLRRecurringType : int {
    CLRRecurringNone = 0,
    CLRRecurringDays = 1,
    CLRRecurringWeeks = 2,
    CLRRecurringMonths = 3,
    CLRRecurringYears = 4,
};

// Habits: when a habit comes back, and its rule in one short line. The anchor
// of a habit (time of day, weekday, day of month, month) is its laterDate. A
// period or count below 1, or none at all, counts as 1, one above the bound as
// the bound. Settings, the clock and the time zone are read afresh at every call; the
// day model is the one of the task's context. It holds nothing: any instance will do.
class CLRRecurringController
{
    Q_DECLARE_TR_FUNCTIONS(CLRRecurringController)

public:
    // The bounds of a habit's period length (recurringEvery) and of its
    // occurrences per period (recurringTimes), for every place a rule is entered.
    static constexpr int minimumCount = 1;
    static constexpr int maximumCount = 999;
    static constexpr bool isValidCount(int count) { return count >= minimumCount && count <= maximumCount; }

    static CLRRecurringController *sharedController();

    // The next occurrence after the habit's current one, kept out of the night
    // and on an allowed weekday, and within the span of CLRIsoDate.
    QDateTime nextDateForTask(const CLRTask &task) const;
    // The occurrence the next one is counted from: the anchor when it lies
    // ahead, else the anchor's place in the current day, week, month or year.
    QDateTime startingDate(const CLRTask &task) const;
    // The date moved forward by whole days (wall clock kept) to the first
    // weekday the habit allows; unchanged when it allows every day or none.
    QDateTime dateByConstrainingWeekdays(const QDateTime &date, const CLRTask &task) const;

    // "3 times every 2 weeks only on Mon,Wed"; days are Monday first.
    QString shortRecurringDescriptionForTimes(int times, int type, int every,
                                              const std::array<bool, 7> &days) const;
    QString shortRecurringDescription(const CLRTaskRecord &task) const;
};
