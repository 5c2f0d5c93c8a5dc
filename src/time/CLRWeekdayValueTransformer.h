#pragma once

#include "time/CLRTitleListValueTransformer.h"

// The week and weekend start days in the preferences: index = weekday setting
// - 1, so 0 -> "Sunday" ... 6 -> "Saturday". An unknown title gives -1, an
// index outside the week gives nothing.
class CLRWeekdayValueTransformer : public CLRTitleListValueTransformer
{
public:
    CLRWeekdayValueTransformer()
        : CLRTitleListValueTransformer("CLRWeekdayValueTransformer",
                                       {
                                           QT_TRANSLATE_NOOP("CLRWeekdayValueTransformer", "Sunday"),
                                           QT_TRANSLATE_NOOP("CLRWeekdayValueTransformer", "Monday"),
                                           QT_TRANSLATE_NOOP("CLRWeekdayValueTransformer", "Tuesday"),
                                           QT_TRANSLATE_NOOP("CLRWeekdayValueTransformer", "Wednesday"),
                                           QT_TRANSLATE_NOOP("CLRWeekdayValueTransformer", "Thursday"),
                                           QT_TRANSLATE_NOOP("CLRWeekdayValueTransformer", "Friday"),
                                           QT_TRANSLATE_NOOP("CLRWeekdayValueTransformer", "Saturday"),
                                       },
                                       -1, OutOfRange::Nothing)
    {
    }
};
