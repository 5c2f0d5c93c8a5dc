#pragma once

#include <QDateTime>
#include <QString>

// The user's day: snooze instants, the day start and end, friendly date texts.
class CLRTimeController
{
public:
    static CLRTimeController *sharedController();

    // Friendly section text of a Do date ("Do now", "Tomorrow", ...).
    QString doDate(const QDateTime &date) const;
    // Friendly section text of a Done date ("Done Today", "Yesterday", ...).
    QString doneDate(const QDateTime &date) const;
    bool isTodoToday(const QDateTime &date) const;
};
