/*
 * Gives the silent engine long-file players that play nothing, so callers never receive null.
 */
#include "sound/CLRSilentAudioEngine.h"

namespace {
class SilentPlayer final : public CLRLongFilePlayer
{
public:
    void play() override {}
};
} // namespace

std::unique_ptr<CLRLongFilePlayer> CLRSilentAudioEngine::makeLongFilePlayer(const QString &)
{
    return std::make_unique<SilentPlayer>();
}
