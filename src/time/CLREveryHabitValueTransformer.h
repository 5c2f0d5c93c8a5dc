#pragma once

#include "time/CLRTitleListValueTransformer.h"

// The period unit of a habit in the editor: index = recurringType - 1, so
// 0 -> "Day(s)" ... 3 -> "Year(s)"; any other index reads "Year(s)" and an
// unknown title gives 0.
class CLREveryHabitValueTransformer : public CLRTitleListValueTransformer
{
public:
    CLREveryHabitValueTransformer()
        : CLRTitleListValueTransformer("CLREveryHabitValueTransformer",
                                       {
                                           QT_TRANSLATE_NOOP("CLREveryHabitValueTransformer", "Day(s)"),
                                           QT_TRANSLATE_NOOP("CLREveryHabitValueTransformer", "Week(s)"),
                                           QT_TRANSLATE_NOOP("CLREveryHabitValueTransformer", "Month(s)"),
                                           QT_TRANSLATE_NOOP("CLREveryHabitValueTransformer", "Year(s)"),
                                       },
                                       0, OutOfRange::LastTitle)
    {
    }
};
