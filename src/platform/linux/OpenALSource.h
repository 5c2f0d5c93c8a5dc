#pragma once

#include <memory>

class OpenALBuffer;
class OpenALDevice;

// One voice of the mixer. It keeps the buffer it plays alive, and stops when destroyed.
class OpenALSource
{
public:
    // Null when the device has no source left.
    static std::unique_ptr<OpenALSource> make(std::shared_ptr<OpenALDevice> device);
    ~OpenALSource();
    OpenALSource(const OpenALSource &) = delete;
    OpenALSource &operator=(const OpenALSource &) = delete;

    // Pan runs from -1 (left) to 1 (right); it places a mono buffer on a half circle in front.
    void play(std::shared_ptr<const OpenALBuffer> buffer, float volume, float pitch, float pan, bool loop);
    void stop();
    bool isPlaying() const;

private:
    OpenALSource(std::shared_ptr<OpenALDevice> device, unsigned id);

    std::shared_ptr<OpenALDevice> m_device;
    std::shared_ptr<const OpenALBuffer> m_buffer;
    unsigned m_id;
};
