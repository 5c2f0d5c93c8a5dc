/*
 * Plays short effects and builds players for longer files on one OpenAL device opened by the
 * constructor. An effect goes through effectBuffer, which decodes each file once and caches the
 * result, then through idleSource, which picks a pool voice to play it on. A long file is decoded
 * on each makeLongFilePlayer call and gets a source of its own outside the pool. Without a device,
 * calls play nothing.
 */
#include "platform/linux/OpenALAudioEngine.h"

#include "base/Log.h"
#include "platform/linux/OpenALBuffer.h"
#include "platform/linux/OpenALDevice.h"
#include "platform/linux/OpenALLongFilePlayer.h"
#include "platform/linux/OpenALSource.h"
#include "platform/linux/SndfileReader.h"
#include "sound/SoundResources.h"

namespace {
// Enough for a burst of quick cues; past it the longest-playing effect gives way.
constexpr std::size_t maxEffectSources = 16;
} // namespace

OpenALAudioEngine::OpenALAudioEngine()
{
    QString error;
    m_device = OpenALDevice::open(&error);
    if (!m_device)
        nivraLog(QStringLiteral("Sound: %1, sounds stay silent").arg(error));
}

// Sources go before the buffers they play and both before the device.
OpenALAudioEngine::~OpenALAudioEngine() = default;

void OpenALAudioEngine::playEffect(const QString &fileName, float volume, float pitch, float pan, bool loop)
{
    if (!m_device)
        return;
    std::shared_ptr<const OpenALBuffer> buffer = effectBuffer(fileName);
    if (!buffer)
        return;
    // Null only when the pool is empty and the device gives no source; the effect is then dropped.
    if (OpenALSource *source = idleSource())
        source->play(std::move(buffer), volume, pitch, pan, loop);
}

void OpenALAudioEngine::stopAllEffects()
{
    for (const std::unique_ptr<OpenALSource> &source : m_sources)
        source->stop();
}

std::unique_ptr<CLRLongFilePlayer> OpenALAudioEngine::makeLongFilePlayer(const QString &filePath)
{
    if (!m_device)
        return std::make_unique<OpenALLongFilePlayer>(nullptr, nullptr);
    std::shared_ptr<const OpenALBuffer> buffer;
    // A path that failed once is not decoded or logged again; its player stays silent.
    if (!m_loggedLongFiles.contains(filePath)) {
        buffer = decode(filePath, filePath);
        if (!buffer)
            m_loggedLongFiles.insert(filePath);
    }
    // A source is asked for only when there is something to play; a null source also leaves the
    // player silent.
    std::unique_ptr<OpenALSource> source = buffer ? OpenALSource::make(m_device) : nullptr;
    return std::make_unique<OpenALLongFilePlayer>(std::move(buffer), std::move(source));
}

std::shared_ptr<const OpenALBuffer> OpenALAudioEngine::decode(const QString &path, const QString &label)
{
    QString error;
    std::optional<SndfileReader::Sound> sound;
    if (path.isEmpty())
        error = QStringLiteral("no such sound file");
    else
        sound = SndfileReader::read(path, &error);
    std::shared_ptr<const OpenALBuffer> buffer =
        sound ? OpenALBuffer::make(m_device, *sound, &error) : nullptr;
    // Read and upload failures both end in error, so this one line reports whichever happened.
    if (!buffer)
        nivraLog(QStringLiteral("Sound: cannot play %1: %2").arg(label, error));
    return buffer;
}

std::shared_ptr<const OpenALBuffer> OpenALAudioEngine::effectBuffer(const QString &fileName)
{
    const auto cached = m_effectBuffers.constFind(fileName);
    if (cached != m_effectBuffers.constEnd())
        return *cached;
    std::shared_ptr<const OpenALBuffer> buffer = decode(SoundResources::path(fileName), fileName);
    // Failures are cached as null too, so a missing file is looked up and logged only once.
    m_effectBuffers.insert(fileName, buffer);
    return buffer;
}

OpenALSource *OpenALAudioEngine::idleSource()
{
    for (const std::unique_ptr<OpenALSource> &source : m_sources) {
        if (!source->isPlaying())
            return source.get();
    }
    // The pool grows one source at a time, while under the cap and while the device still hands
    // out sources.
    if (m_sources.size() < maxEffectSources) {
        if (std::unique_ptr<OpenALSource> source = OpenALSource::make(m_device)) {
            m_sources.push_back(std::move(source));
            return m_sources.back().get();
        }
    }
    if (m_sources.empty())
        return nullptr;
    // All busy: take them in turn, which gives away one of the oldest.
    OpenALSource *taken = m_sources[m_nextTaken % m_sources.size()].get();
    // The counter runs across calls and is never reset: with 16 busy sources, steals 0 to 15 take
    // indexes 0 to 15, and steal 16 takes 16 % 16 = 0 again.
    ++m_nextTaken;
    return taken;
}
