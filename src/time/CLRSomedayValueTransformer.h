/*
 * Gives the base offset transformer the unit "months", so a stored 6 reads "+6 months".
 */
#pragma once

#include "time/CLROffsetValueTransformer.h"

// The "Someday" offset in the preferences: 2 -> "+2 months".
class CLRSomedayValueTransformer : public CLROffsetValueTransformer
{
public:
    CLRSomedayValueTransformer()
        : CLROffsetValueTransformer("CLRSomedayValueTransformer",
                                    QT_TRANSLATE_NOOP("CLRSomedayValueTransformer", "months"))
    {
    }
};
