/*
 * Uploads decoded samples into a buffer of one device and deletes it when the last shared owner
 * lets go. Each buffer holds its device, so the device outlives it and its context can be made
 * current again for the delete.
 */
#include "platform/linux/OpenALBuffer.h"

#include "platform/linux/OpenALDevice.h"

#include <AL/al.h>

std::shared_ptr<const OpenALBuffer> OpenALBuffer::make(std::shared_ptr<OpenALDevice> device,
                                                       const SndfileReader::Sound &sound, QString *error)
{
    // Other channel counts have no 16-bit format here and are turned away before any AL call.
    if (sound.channels != 1 && sound.channels != 2) {
        *error = QStringLiteral("%1 channels").arg(sound.channels);
        return nullptr;
    }
    device->makeCurrent();
    // Clears any pending error so the check below sees only this call's error.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) {
        *error = QStringLiteral("no buffer");
        return nullptr;
    }
    // Owned from here on, so a failed upload still frees the name.
    std::shared_ptr<const OpenALBuffer> buffer(new OpenALBuffer(std::move(device), id));
    alBufferData(id, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                 ALsizei(sound.samples.size() * sizeof(short)), sound.sampleRate);
    if (const ALenum status = alGetError(); status != AL_NO_ERROR) {
        *error = QStringLiteral("upload failed (AL error %1)").arg(status);
        return nullptr;
    }
    return buffer;
}

OpenALBuffer::OpenALBuffer(std::shared_ptr<OpenALDevice> device, unsigned id)
    : m_device(std::move(device)), m_id(id)
{
}

OpenALBuffer::~OpenALBuffer()
{
    // The name belongs to this device's context, so it is made current before deleting.
    m_device->makeCurrent();
    alDeleteBuffers(1, &m_id);
}
