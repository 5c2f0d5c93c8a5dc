#pragma once

#include "model/CLRRecurringController.h"
#include "model/CLRTask.h"
#include "model/CLRTaskKey.h"

#include <array>
#include <limits>

// The task fields that no standard VTODO property holds, each as an X-NIVRA-*
// property of its own, with the values a reader accepts. The value form
// follows the field's kind: integers and reals as numbers, TRUE or FALSE,
// dates as UTC date-times, text as it is.
struct CLRICalField
{
    const char *property;
    CLRTaskKey key;
    double minimum;
    double maximum;
};

namespace CLRICalFields {

inline constexpr double unbounded = std::numeric_limits<double>::max();
// A cut task's mark is left out, as in a backup: it comes back after its siblings.
inline constexpr double highestPosition = CLRTask::cutMarker - 1;
inline constexpr int allWeekdays = 127;
inline constexpr int maximumCount = CLRRecurringController::maximumCount;

inline constexpr std::array<CLRICalField, 14> nivraFields = {{
    {"X-NIVRA-POSITION", CLRTaskKey::VisibleOrder, 0, highestPosition},
    {"X-NIVRA-RECURRING-TYPE", CLRTaskKey::RecurringType, 0, 4},
    // 0 is the "not set" of old data; the rule reads it as 1.
    {"X-NIVRA-RECURRING-TIMES", CLRTaskKey::RecurringTimes, 0, maximumCount},
    {"X-NIVRA-RECURRING-EVERY", CLRTaskKey::RecurringEvery, 0, maximumCount},
    {"X-NIVRA-RECURRING-DAYS", CLRTaskKey::RecurringDays, 0, allWeekdays},
    {"X-NIVRA-FOCUS-TIME", CLRTaskKey::FocusTime, 0, unbounded},
    {"X-NIVRA-FOCUS-ELAPSED", CLRTaskKey::FocusElapsed, -1, unbounded},
    {"X-NIVRA-RELAX-TIME", CLRTaskKey::RelaxTime, 0, unbounded},
    {"X-NIVRA-RELAX-ELAPSED", CLRTaskKey::RelaxElapsed, -1, unbounded},
    {"X-NIVRA-FOCUS-STARTING-DATE", CLRTaskKey::FocusStartingDate, 0, 0},
    {"X-NIVRA-DELETED-DATE", CLRTaskKey::DeletedDate, 0, 0},
    {"X-NIVRA-CELL-HEIGHT", CLRTaskKey::CellHeight, 0, unbounded},
    {"X-NIVRA-IS-DUE-DATE", CLRTaskKey::IsDueDate, 0, 0},
    {"X-NIVRA-SOURCE-UID", CLRTaskKey::SourceIdentifier, 0, 0},
}};

// A title that SUMMARY cannot carry exactly (controls other than tab and line
// feed, texts libical's escaping loses): exact, percent-encoded, beside it.
inline constexpr const char *exactTitle = "X-NIVRA-TITLE";
// The habit a completed copy was made from, by UID.
inline constexpr const char *habitCopyOf = "X-NIVRA-HABIT-COPY-OF";
// The order property other clients read and write among siblings.
inline constexpr const char *appleSortOrder = "X-APPLE-SORT-ORDER";
// A date's milliseconds, as a parameter of the property that holds the date to the second.
inline constexpr const char *milliseconds = "X-NIVRA-MS";

} // namespace CLRICalFields
