#pragma once

#include "time/CLRSnoozeType.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class CLROptionsController;

// Which report dateForRaportType() is asked about.
enum CLRReportType : unsigned {
    CLRReportMorning = 1,
    CLRReportEvening = 2,
};

// The user's day: it starts at the configured day start, not at midnight, and
// the hours before it are night. Turns snooze choices into instants, answers
// "is it today / night", and gives dates their friendly texts. Settings, the
// clock, the time zone and the locale are read afresh at every call.
class CLRTimeController
{
    Q_DECLARE_TR_FUNCTIONS(CLRTimeController)

public:
    explicit CLRTimeController(CLROptionsController &options) : m_options(&options) {}

    // The day model over the process-wide settings installed now, for the composition
    // roots; one per settings object, kept for the life of the process.
    static CLRTimeController *sharedController();

    CLROptionsController &options() const { return *m_options; }

    // The instant a snooze type stands for, measured from `from`; invalid for
    // an undefined type.
    QDateTime dateWithSnooze(unsigned type, const QDateTime &from) const;
    QDateTime dateWithSnooze(unsigned type) const;

    QDateTime beginningOfWeek() const;
    QDateTime beginningOfWeekend() const;
    QDateTime laterThisWeek() const;
    QDateTime laterThisWeekend() const;

    int hoursOfSleep() const;
    // The end of the user day that `date` belongs to (03:00 after it by default).
    QDateTime dayEndDate(const QDateTime &date) const;
    bool isNight(const QDateTime &date) const;
    // A date in the night moves to the day start that follows it.
    QDateTime dateByConstrainingDayHours(const QDateTime &date) const;
    bool isTodoToday(const QDateTime &date) const;
    // The next morning (1) or evening (2) report; invalid for other types.
    QDateTime dateForRaportType(unsigned type) const;
    float dayProgress(const QDateTime &date) const;
    int minutesTillEndOfTheDay() const;
    bool isBeforeMidday() const;
    bool isBeforeMidnight() const;

    // Title of a snooze type; type 10 reads "Next Weekend" when the next week
    // starts before the weekend. Empty for an undefined type.
    QString stringForSnooze(unsigned type) const;
    // Title of a snooze type from the plain table.
    static QString stringForSnoozeNew(unsigned type);
    QString imageStringForSnoozeString(const QString &title) const;
    // Day and time of a date as a snooze choice shows it ("Tomorrow, 08:00").
    QString timeStringForDate(const QDateTime &date) const;
    // Friendly section text of a Do date ("Do now", "Tomorrow", ...).
    QString doDate(const QDateTime &date) const;
    // Friendly section text of a Done date ("Done Today", "Yesterday", ...).
    QString doneDate(const QDateTime &date) const;
    bool is24H() const;

private:
    CLROptionsController *m_options;

    QDate userDay(const QDateTime &instant) const;
    QDateTime beginningOfWeekday(int weekday) const;
    QDateTime nextTimeOfDay(const QDateTime &from, int hour, int minute) const;
};
