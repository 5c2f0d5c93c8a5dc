#include "platform/linux/OpenALSource.h"

#include "platform/linux/OpenALBuffer.h"
#include "platform/linux/OpenALDevice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

std::unique_ptr<OpenALSource> OpenALSource::make(std::shared_ptr<OpenALDevice> device)
{
    device->makeCurrent();
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR)
        return nullptr;
    return std::unique_ptr<OpenALSource>(new OpenALSource(std::move(device), id));
}

OpenALSource::OpenALSource(std::shared_ptr<OpenALDevice> device, unsigned id)
    : m_device(std::move(device)), m_id(id)
{
    // Positions are relative to the listener and never fade with distance: only pan places a sound.
    alSourcei(m_id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(m_id, AL_ROLLOFF_FACTOR, 0.0f);
}

OpenALSource::~OpenALSource()
{
    m_device->makeCurrent();
    alSourceStop(m_id);
    alDeleteSources(1, &m_id);
}

void OpenALSource::play(std::shared_ptr<const OpenALBuffer> buffer, float volume, float pitch, float pan,
                        bool loop)
{
    m_device->makeCurrent();
    alSourceStop(m_id);
    // A buffer still attached cannot be deleted: let go of the previous one first.
    alSourcei(m_id, AL_BUFFER, 0);
    m_buffer = std::move(buffer);
    alSourcei(m_id, AL_BUFFER, ALint(m_buffer->id()));
    alSourcef(m_id, AL_GAIN, std::max(volume, 0.0f));
    // OpenAL refuses a pitch of zero or less.
    alSourcef(m_id, AL_PITCH, std::max(pitch, 0.01f));
    const float x = std::clamp(pan, -1.0f, 1.0f);
    alSource3f(m_id, AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
    alSourcei(m_id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(m_id);
}

void OpenALSource::stop()
{
    m_device->makeCurrent();
    alSourceStop(m_id);
}

bool OpenALSource::isPlaying() const
{
    m_device->makeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(m_id, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}
