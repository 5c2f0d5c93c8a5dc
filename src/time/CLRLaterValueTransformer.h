#pragma once

#include "time/CLROffsetValueTransformer.h"

// The "Later Today" offset in the preferences: 2 -> "+2 hours".
class CLRLaterValueTransformer : public CLROffsetValueTransformer
{
public:
    CLRLaterValueTransformer()
        : CLROffsetValueTransformer("CLRLaterValueTransformer",
                                    QT_TRANSLATE_NOOP("CLRLaterValueTransformer", "hours"))
    {
    }
};
