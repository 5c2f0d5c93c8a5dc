/*
 * Configures the shared title-list transformer with the five completion-sound titles, so an index
 * picks its title by position.
 */
#pragma once

#include "time/CLRTitleListValueTransformer.h"

// The completion-sound preference: 0 -> "Sound" ... 4 -> "Siri and Sound".
// An unknown title gives -1, an index outside the list nothing.
class CLRCompletionSoundValueTransformer : public CLRTitleListValueTransformer
{
public:
    // QT_TRANSLATE_NOOP only marks each literal for extraction under this class's context, which
    // is also passed as the first argument.
    CLRCompletionSoundValueTransformer()
        : CLRTitleListValueTransformer(
              "CLRCompletionSoundValueTransformer",
              {
                  QT_TRANSLATE_NOOP("CLRCompletionSoundValueTransformer", "Sound"),
                  QT_TRANSLATE_NOOP("CLRCompletionSoundValueTransformer", "Community Voices"),
                  QT_TRANSLATE_NOOP("CLRCompletionSoundValueTransformer", "Community Voices and Sound"),
                  QT_TRANSLATE_NOOP("CLRCompletionSoundValueTransformer", "Siri"),
                  QT_TRANSLATE_NOOP("CLRCompletionSoundValueTransformer", "Siri and Sound"),
              },
              -1, OutOfRange::Nothing)
    {
    }
};
