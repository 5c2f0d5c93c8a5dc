#pragma once

#include "platform/linux/SndfileReader.h"

#include <memory>

class OpenALDevice;

// Decoded samples held by the device, ready for any number of sources.
class OpenALBuffer
{
public:
    // Mono or stereo only: a source pans mono buffers, so Nivra's effects are mono.
    static std::shared_ptr<const OpenALBuffer> make(std::shared_ptr<OpenALDevice> device,
                                                    const SndfileReader::Sound &sound, QString *error);
    ~OpenALBuffer();
    OpenALBuffer(const OpenALBuffer &) = delete;
    OpenALBuffer &operator=(const OpenALBuffer &) = delete;

    unsigned id() const { return m_id; }

private:
    OpenALBuffer(std::shared_ptr<OpenALDevice> device, unsigned id);

    std::shared_ptr<OpenALDevice> m_device;
    unsigned m_id;
};
