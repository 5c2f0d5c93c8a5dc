/*
 * Opens the default output device with one context and tears both down together. Shared owners
 * (engine, buffers, sources) keep it open, and each calls makeCurrent before its AL calls.
 */
#include "platform/linux/OpenALDevice.h"

#include <AL/alc.h>

std::shared_ptr<OpenALDevice> OpenALDevice::open(QString *error)
{
    ALCdevice *device = alcOpenDevice(nullptr);
    if (!device) {
        *error = QStringLiteral("no output device");
        return nullptr;
    }
    ALCcontext *context = alcCreateContext(device, nullptr);
    if (!context) {
        *error = QStringLiteral("no context (ALC error %1)").arg(alcGetError(device));
        // The device is closed again when no context can be made, so nothing stays open.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::shared_ptr<OpenALDevice>(new OpenALDevice(device, context));
}

OpenALDevice::OpenALDevice(ALCdevice *device, ALCcontext *context) : m_device(device), m_context(context)
{
    // The new context is made current at once, ready for the first AL calls.
    makeCurrent();
}

OpenALDevice::~OpenALDevice()
{
    // Only this device's own context is cleared; another device's current context is left alone.
    if (alcGetCurrentContext() == m_context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void OpenALDevice::makeCurrent() const
{
    // Engines and players of several devices may live at once (tests); each call says which.
    if (alcGetCurrentContext() != m_context)
        alcMakeContextCurrent(m_context);
}
