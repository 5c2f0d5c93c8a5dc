#pragma once

#include <QString>

// Plays Nivra's sound files: short effects with volume, pitch, pan and loop,
// and one longer file at a time. Without a sound device it stays silent.
class CLRAudioEngine
{
public:
    virtual ~CLRAudioEngine() = default;
    // fileName names a file of Nivra's sound set ("Default-Complete.caf").
    virtual void playEffect(const QString &fileName, float volume = 1.0f, float pitch = 1.0f, float pan = 0.0f,
                            bool loop = false) = 0;
    virtual void stopAllEffects() = 0;
    virtual void playLongFile(const QString &fileName) = 0;
};
