#pragma once

#include "time/CLRTitleListValueTransformer.h"

// The notification-sound preference: 0 -> "Off", 1 -> "Current Sound Theme",
// 2 -> "System sound". An unknown title gives -1, an index outside the list
// nothing.
class CLRNotificationSoundValueTransformer : public CLRTitleListValueTransformer
{
public:
    CLRNotificationSoundValueTransformer()
        : CLRTitleListValueTransformer(
              "CLRNotificationSoundValueTransformer",
              {
                  QT_TRANSLATE_NOOP("CLRNotificationSoundValueTransformer", "Off"),
                  QT_TRANSLATE_NOOP("CLRNotificationSoundValueTransformer", "Current Sound Theme"),
                  QT_TRANSLATE_NOOP("CLRNotificationSoundValueTransformer", "System sound"),
              },
              -1, OutOfRange::Nothing)
    {
    }
};
