#pragma once

#include "sound/CLRAudioEngine.h"

// The engine of a process that has none wired in (the command line, tests of
// other subsystems): every call plays nothing.
class CLRSilentAudioEngine final : public CLRAudioEngine
{
public:
    void playEffect(const QString &, float, float, float, bool) override {}
    void stopAllEffects() override {}
    std::unique_ptr<CLRLongFilePlayer> makeLongFilePlayer(const QString &filePath) override;
};
