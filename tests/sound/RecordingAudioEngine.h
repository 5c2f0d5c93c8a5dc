#pragma once

#include "sound/CLRAudioEngine.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Records what the catalogue asks of the engine; players report their fate to it.
class RecordingAudioEngine final : public CLRAudioEngine
{
public:
    struct Effect
    {
        QString fileName;
        float volume, pitch, pan;
        bool loop;
    };

    void playEffect(const QString &fileName, float volume, float pitch, float pan, bool loop) override
    {
        effects.push_back({fileName, volume, pitch, pan, loop});
    }
    void stopAllEffects() override { ++stops; }
    std::unique_ptr<CLRLongFilePlayer> makeLongFilePlayer(const QString &filePath) override
    {
        longFiles << filePath;
        return std::make_unique<Player>(*this, filePath);
    }

    QStringList effectNames() const
    {
        QStringList names;
        for (const Effect &effect : effects)
            names << effect.fileName;
        return names;
    }

    std::vector<Effect> effects;
    int stops = 0;
    // A path lands in longFiles when a player is made, in playedLongFiles on each play() call, and
    // in releasedLongFiles when that player is destroyed.
    QStringList longFiles, playedLongFiles, releasedLongFiles;

private:
    class Player final : public CLRLongFilePlayer
    {
    public:
        Player(RecordingAudioEngine &engine, QString path) : m_engine(engine), m_path(std::move(path)) {}
        ~Player() override { m_engine.releasedLongFiles << m_path; }
        void play() override { m_engine.playedLongFiles << m_path; }

    private:
        RecordingAudioEngine &m_engine;
        QString m_path;
    };
};
