#pragma once

#include <libical/ical.h>

#include <optional>

// A habit rule as an RRULE, where one says exactly the same: once per period
// (FREQ and INTERVAL), and weekdays (BYDAY) only on a rule of every day, where
// "the next allowed weekday" is what BYDAY means too. The exact four fields
// travel as X-NIVRA-* properties besides.
struct CLRICalRecurrence
{
    int type = 0;
    int times = 1;
    int every = 1;
    int days = 0;

    // The RRULE of the rule; none when it does not fit one.
    std::optional<icalrecurrencetype> toRRule() const;
    // The rule an RRULE says; none when Nivra's rules cannot say it exactly.
    static std::optional<CLRICalRecurrence> fromRRule(const icalrecurrencetype &rule);
    // The days mask with "no restriction" in one form.
    int restrictedDays() const;
};
