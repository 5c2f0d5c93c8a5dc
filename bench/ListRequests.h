#pragma once

#include "model/CLRFetchRequest.h"

#include <QDateTime>

// The list and count requests the benchmarks measure, built as the app's list
// queries build them.
class ListRequests
{
public:
    // Rows of a list head: what a window shows before any scrolling.
    static constexpr int headRows = 50;

    // Scheduled, open tasks of any depth by date; limit 0 means the whole list.
    static CLRFetchRequest doList(int limit = 0);
    // Open, unscheduled root tasks in their positions, without cut ones.
    static CLRFetchRequest organizeRoots(int limit = 0);
    // Completed tasks, latest first.
    static CLRFetchRequest done(int limit = 0);
    // Do tasks still due between now and the next day start.
    static CLRFetchRequest dueToday(const QDateTime &now, const QDateTime &nextDayStart);
};
