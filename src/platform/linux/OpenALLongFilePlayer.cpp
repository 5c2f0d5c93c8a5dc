/*
 * Plays one buffer on its own source at full volume, normal pitch, centred and without looping;
 * with either one null, play does nothing.
 */
#include "platform/linux/OpenALLongFilePlayer.h"

#include "platform/linux/OpenALBuffer.h"
#include "platform/linux/OpenALSource.h"

OpenALLongFilePlayer::OpenALLongFilePlayer(std::shared_ptr<const OpenALBuffer> buffer,
                                           std::unique_ptr<OpenALSource> source)
    : m_buffer(std::move(buffer)), m_source(std::move(source))
{
}

OpenALLongFilePlayer::~OpenALLongFilePlayer() = default;

void OpenALLongFilePlayer::play()
{
    if (m_buffer && m_source)
        m_source->play(m_buffer, 1.0f, 1.0f, 0.0f, false);
}
