#pragma once

#include "time/CLRTitleListValueTransformer.h"

// The badge-type preference: 0 -> "Off" ... 4 -> "\"1\" if any tasks to do
// today". An unknown title gives -1, an index outside the list nothing.
class CLRBadgeTypeValueTransformer : public CLRTitleListValueTransformer
{
public:
    CLRBadgeTypeValueTransformer()
        : CLRTitleListValueTransformer(
              "CLRBadgeTypeValueTransformer",
              {
                  QT_TRANSLATE_NOOP("CLRBadgeTypeValueTransformer", "Off"),
                  QT_TRANSLATE_NOOP("CLRBadgeTypeValueTransformer", "# of Do Now tasks"),
                  QT_TRANSLATE_NOOP("CLRBadgeTypeValueTransformer", "\"1\" if any tasks in Do Now"),
                  QT_TRANSLATE_NOOP("CLRBadgeTypeValueTransformer", "# of remaining tasks today"),
                  QT_TRANSLATE_NOOP("CLRBadgeTypeValueTransformer", "\"1\" if any tasks to do today"),
              },
              -1, OutOfRange::Nothing)
    {
    }
};
