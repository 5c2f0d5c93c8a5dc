#pragma once

#include "sound/CLRAudioEngine.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

class OpenALBuffer;
class OpenALDevice;
class OpenALSource;

// Nivra's audio engine: OpenAL Soft mixes, libsndfile decodes. Effects are
// decoded once per file and mixed on a small pool of sources. Without a device,
// or for a missing or unreadable file, it plays nothing and logs the cause once.
class OpenALAudioEngine final : public CLRAudioEngine
{
public:
    // Opens the default output device (OpenAL Soft's configuration picks it).
    OpenALAudioEngine();
    ~OpenALAudioEngine() override;
    OpenALAudioEngine(const OpenALAudioEngine &) = delete;
    OpenALAudioEngine &operator=(const OpenALAudioEngine &) = delete;

    void playEffect(const QString &fileName, float volume = 1.0f, float pitch = 1.0f, float pan = 0.0f,
                    bool loop = false) override;
    void stopAllEffects() override;
    std::unique_ptr<CLRLongFilePlayer> makeLongFilePlayer(const QString &filePath) override;

private:
    std::shared_ptr<const OpenALBuffer> decode(const QString &path, const QString &label);
    std::shared_ptr<const OpenALBuffer> effectBuffer(const QString &fileName);
    OpenALSource *idleSource();

    std::shared_ptr<OpenALDevice> m_device;
    // A null entry marks a file already found missing or broken (and logged).
    QHash<QString, std::shared_ptr<const OpenALBuffer>> m_effectBuffers;
    std::vector<std::unique_ptr<OpenALSource>> m_sources;
    std::size_t m_nextTaken = 0;
    QSet<QString> m_loggedLongFiles;
};
