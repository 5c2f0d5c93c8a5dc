/*
 * Configures the shared title-list transformer with six unit titles, ordered from the smallest
 * unit to the largest, so an index picks its title by position.
 */
#pragma once

#include "time/CLRTitleListValueTransformer.h"

// The unit of the editor's add button: 0 -> "Minute(s)" ... 5 -> "Year(s)";
// any other index reads "Year(s)" and an unknown title gives 0.
class CLRAddHabitValueTransformer : public CLRTitleListValueTransformer
{
public:
    // QT_TRANSLATE_NOOP only marks each literal for extraction under this class's context and
    // leaves it untranslated here; the same context string is passed as the first argument.
    CLRAddHabitValueTransformer()
        : CLRTitleListValueTransformer("CLRAddHabitValueTransformer",
                                       {
                                           QT_TRANSLATE_NOOP("CLRAddHabitValueTransformer", "Minute(s)"),
                                           QT_TRANSLATE_NOOP("CLRAddHabitValueTransformer", "Hour(s)"),
                                           QT_TRANSLATE_NOOP("CLRAddHabitValueTransformer", "Day(s)"),
                                           QT_TRANSLATE_NOOP("CLRAddHabitValueTransformer", "Week(s)"),
                                           QT_TRANSLATE_NOOP("CLRAddHabitValueTransformer", "Month(s)"),
                                           QT_TRANSLATE_NOOP("CLRAddHabitValueTransformer", "Year(s)"),
                                       },
                                       0, OutOfRange::LastTitle)
    {
    }
};
