#pragma once

#include <QString>

#include <AL/alc.h>

#include <memory>

// The default output device with one context; closed when the last buffer,
// source and engine holding it are gone.
class OpenALDevice
{
public:
    // Null when no device can be opened; error then says why.
    static std::shared_ptr<OpenALDevice> open(QString *error);
    ~OpenALDevice();
    OpenALDevice(const OpenALDevice &) = delete;
    OpenALDevice &operator=(const OpenALDevice &) = delete;

    // Makes this device's context the one the following AL calls act on.
    void makeCurrent() const;

private:
    OpenALDevice(ALCdevice *device, ALCcontext *context);

    ALCdevice *m_device;
    ALCcontext *m_context;
};
