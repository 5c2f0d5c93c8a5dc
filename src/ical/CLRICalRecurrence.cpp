/*
 * Translates between a habit rule (type, times, every, days mask) and a libical recurrence rule,
 * accepting only the cases both sides mean the same way. toRRule() maps the type to FREQ, every to
 * INTERVAL and the days mask to BYDAY. fromRRule() does the reverse and then runs toRRule() on its
 * result, so only rules that convert back to an RRULE are kept.
 */
#include "ical/CLRICalRecurrence.h"

#include "model/CLRRecurringController.h"

#include <array>

namespace {

// All seven weekday bits are set; restrictedDays() treats this the same as 0.
constexpr int allWeekdays = 127;

constexpr std::array<std::pair<icalrecurrencetype_frequency, int>, 4> frequencies = {{
    {ICAL_DAILY_RECURRENCE, CLRRecurringDays},
    {ICAL_WEEKLY_RECURRENCE, CLRRecurringWeeks},
    {ICAL_MONTHLY_RECURRENCE, CLRRecurringMonths},
    {ICAL_YEARLY_RECURRENCE, CLRRecurringYears},
}};

// Bit 0 of the mask is Monday; libical counts Sunday as 1.
constexpr std::array<icalrecurrencetype_weekday, 7> weekdays = {
    ICAL_MONDAY_WEEKDAY, ICAL_TUESDAY_WEEKDAY,  ICAL_WEDNESDAY_WEEKDAY, ICAL_THURSDAY_WEEKDAY,
    ICAL_FRIDAY_WEEKDAY, ICAL_SATURDAY_WEEKDAY, ICAL_SUNDAY_WEEKDAY,
};

bool isEmpty(const short *list)
{
    // libical ends each BY* array with ICAL_RECURRENCE_ARRAY_MAX, so a list whose first slot holds
    // it is empty.
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

} // namespace

int CLRICalRecurrence::restrictedDays() const
{
    return days == allWeekdays ? 0 : days;
}

std::optional<icalrecurrencetype> CLRICalRecurrence::toRRule() const
{
    // Only one occurrence per period converts, and a day mask converts only on a daily rule with
    // interval 1.
    if (times != 1 || every < 1 || (restrictedDays() != 0 && (type != CLRRecurringDays || every != 1)))
        return std::nullopt;
    icalrecurrencetype rule;
    icalrecurrencetype_clear(&rule);
    for (const auto &[frequency, unit] : frequencies) {
        if (unit == type)
            rule.freq = frequency;
    }
    if (rule.freq == ICAL_NO_RECURRENCE)
        return std::nullopt;
    rule.interval = static_cast<short>(every);
    int at = 0;
    // Example: days 5 (bits 0 and 2) gives BYDAY MO,WE followed by the terminator.
    for (std::size_t bit = 0; bit < weekdays.size(); ++bit) {
        if (restrictedDays() & (1 << bit))
            rule.by_day[at++] = static_cast<short>(weekdays[bit]);
    }
    rule.by_day[at] = ICAL_RECURRENCE_ARRAY_MAX;
    return rule;
}

std::optional<CLRICalRecurrence> CLRICalRecurrence::fromRRule(const icalrecurrencetype &rule)
{
    CLRICalRecurrence result;
    for (const auto &[frequency, unit] : frequencies) {
        if (frequency == rule.freq)
            result.type = unit;
    }
    const bool onlyByDay = isEmpty(rule.by_second) && isEmpty(rule.by_minute) && isEmpty(rule.by_hour) &&
                           isEmpty(rule.by_month_day) && isEmpty(rule.by_year_day) &&
                           isEmpty(rule.by_week_no) && isEmpty(rule.by_month) && isEmpty(rule.by_set_pos);
    // A COUNT, an UNTIL, an unsupported frequency, any other BY* part, or an interval above
    // maximumCount has no habit equivalent.
    if (result.type == 0 || !onlyByDay || rule.count != 0 || !icaltime_is_null_time(rule.until) ||
        rule.interval > CLRRecurringController::maximumCount)
        return std::nullopt;
    // An interval of 0 is taken as 1.
    result.every = rule.interval < 1 ? 1 : rule.interval;
    for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        // A day with a position, such as the second Monday, has no equivalent.
        if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
            return std::nullopt;
        const icalrecurrencetype_weekday day = icalrecurrencetype_day_day_of_week(rule.by_day[i]);
        for (std::size_t bit = 0; bit < weekdays.size(); ++bit) {
            if (weekdays[bit] == day)
                result.days |= 1 << bit;
        }
    }
    // Only what writes back as the same RRULE.
    if (!result.toRRule())
        return std::nullopt;
    return result;
}
