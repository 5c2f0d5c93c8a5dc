#pragma once

#include "sound/CLRLongFilePlayer.h"

#include <memory>

class OpenALBuffer;
class OpenALSource;

// A longer file on a source of its own, apart from the effects (stopping the
// effects leaves it playing). Without a buffer or a source it plays nothing.
class OpenALLongFilePlayer final : public CLRLongFilePlayer
{
public:
    OpenALLongFilePlayer(std::shared_ptr<const OpenALBuffer> buffer, std::unique_ptr<OpenALSource> source);
    ~OpenALLongFilePlayer() override;

    void play() override;

private:
    std::shared_ptr<const OpenALBuffer> m_buffer;
    std::unique_ptr<OpenALSource> m_source;
};
