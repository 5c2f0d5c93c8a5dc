#pragma once

#include "sound/CLRLongFilePlayer.h"

#include <QString>

#include <memory>

// Plays Nivra's sound files: short effects with volume, pitch, pan and loop,
// and longer files through players of their own. Without a sound device it
// stays silent; no call blocks on playback.
class CLRAudioEngine
{
public:
    virtual ~CLRAudioEngine() = default;
    // fileName names a file of Nivra's sound set ("Default-Focus.caf"). Pitch 1 is the
    // recorded speed; pan runs from -1 (left) through 0 (centre) to 1 (right).
    virtual void playEffect(const QString &fileName, float volume = 1.0f, float pitch = 1.0f,
                            float pan = 0.0f, bool loop = false) = 0;
    // Stops every effect; players of longer files keep playing.
    virtual void stopAllEffects() = 0;
    // A player for the file at filePath, never null: a file that cannot be read gives a
    // player that plays nothing.
    virtual std::unique_ptr<CLRLongFilePlayer> makeLongFilePlayer(const QString &filePath) = 0;
};
