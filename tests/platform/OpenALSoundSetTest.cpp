#include "platform/linux/SndfileReader.h"
#include "sound/SoundResources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

// The committed sound set decodes as the engine expects: mono (so that pan places
// it), at a rate OpenAL takes, not silent, and small enough to ship.
TEST(OpenALSoundSet, EveryFileDecodesAsAudibleMono)
{
    const QDir folder(SoundResources::folder());
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.caf")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    qint64 bytes = 0;
    for (const QFileInfo &file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        bytes += file.size();
        QString error;
        const std::optional<SndfileReader::Sound> sound =
            SndfileReader::read(file.absoluteFilePath(), &error);
        ASSERT_TRUE(sound) << error.toStdString();
        EXPECT_EQ(sound->channels, 1);
        EXPECT_TRUE(sound->sampleRate == 22050 || sound->sampleRate == 44100) << sound->sampleRate;
        int peak = 0;
        for (const short sample : sound->samples)
            peak = std::max(peak, std::abs(int(sample)));
        EXPECT_GT(peak, 8000);
    }
    EXPECT_LE(bytes, 10 * 1024 * 1024);
}
