/*
 * Runs the OpenAL engine against OpenAL Soft's wave-file backend, so what the device mixes lands
 * in a file the tests read back as stereo 16-bit samples. Each test writes short tones into a
 * temporary sounds folder and plays them through the engine or the sound controller. It lets the
 * device run for a while, closes it, and measures loudness, silence, timing or balance in the
 * samples. Load failures are checked through the captured log.
 */
#include "platform/linux/OpenALAudioEngine.h"

#include "base/Log.h"
#include "settings/CLROptionsController.h"
#include "sound/CLRSoundController.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <ostream>
#include <thread>
#include <vector>

namespace {

// OpenAL Soft reads its configuration once per process, so every engine of this
// program renders into the same wave file; each device truncates it on opening.
QString waveFile()
{
    // Static, so the folder and its config outlive every test of the process.
    static QTemporaryDir dir;
    static const QString wave = [] {
        const QString file = dir.filePath(QStringLiteral("out.wav"));
        QFile config(dir.filePath(QStringLiteral("alsoft.conf")));
        EXPECT_TRUE(config.open(QIODevice::WriteOnly));
        // The wave driver writes 44100 Hz stereo int16, which is what readWave and the frame
        // arithmetic below assume.
        config.write("[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
                     "hrtf = false\ndither = false\n[wave]\nfile = " +
                     file.toUtf8() + "\n");
        config.close();
        // Must be set before the first device opens, since the configuration is read only once.
        qputenv("ALSOFT_CONF", config.fileName().toUtf8());
        return file;
    }();
    return wave;
}

// Interleaved stereo samples of the wave file, as far as the file got.
std::vector<qint16> readWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // A RIFF file starts with 12 bytes of header; then each chunk is a 4-byte id and a 4-byte
    // little-endian size, followed by its body.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (id == "data") {
            // Takes everything after the data header rather than trusting its size field, so a
            // file that stopped early still yields what it has.
            const QByteArray data = bytes.mid(at + 8);
            // An odd trailing byte is dropped by the division.
            std::vector<qint16> samples(std::size_t(data.size()) / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = qFromLittleEndian<qint16>(data.constData() + 2 * i);
            return samples;
        }
        at += 8 + qsizetype(size);
    }
    return {};
}

// Largest absolute sample in [from, to), with to clamped to the sample count.
int peak(const std::vector<qint16> &samples, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    int result = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        result = std::max(result, std::abs(int(samples[i])));
    return result;
}

void writeTone(const QString &path, double seconds)
{
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_CAF | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // For example 0.3 seconds at 22050 Hz gives 6615 mono samples of a 440 Hz sine at amplitude
    // 16000.
    std::vector<short> samples(std::size_t(seconds * info.samplerate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = short(16000 * std::sin(2 * M_PI * 440 * double(i) / info.samplerate));
    sf_write_short(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
}

// The device mixes on its own; the test just lets wall-clock time pass.
void render(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

class OpenALAudioEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wave = waveFile();
        const QString resources = env.path(QStringLiteral("resources"));
        ASSERT_TRUE(QDir().mkpath(resources + QStringLiteral("/sounds")));
        // Sound names played below are found under this folder, as the tests rely on.
        qputenv("NIVRA_RESOURCES_DIR", resources.toUtf8());
        sounds = resources + QStringLiteral("/sounds/");
        writeTone(sounds + QStringLiteral("Default-Focus.caf"), 0.3);
        writeTone(sounds + QStringLiteral("Default-TaskIn.caf"), 0.1);
        writeTone(sounds + QStringLiteral("Default-Complete-1.caf"), 0.3);
        writeTone(sounds + QStringLiteral("c-000.caf"), 0.3);
        QFile broken(sounds + QStringLiteral("Default-Broken.caf"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // Bytes that are not a valid CAF file, for the broken-file case.
        broken.write("caff but not really");
        setNivraLogObserver([this](const QString &line) { log << line; });
        restart();
    }

    void TearDown() override
    {
        setNivraLogObserver(nullptr);
        qunsetenv("NIVRA_RESOURCES_DIR");
    }

    // A fresh device and wave file; the previous device must close first, as both write one path.
    void restart()
    {
        engine.reset();
        QFile::remove(wave);
        engine = std::make_unique<OpenALAudioEngine>();
    }

    // Closes the device, which completes the wave file, and reads it back.
    std::vector<qint16> finish()
    {
        engine.reset();
        return readWave(wave);
    }

    TestEnvironment env;
    QString wave, sounds;
    QStringList log;
    std::unique_ptr<OpenALAudioEngine> engine;
};

constexpr int audible = 2000;

TEST_F(OpenALAudioEngineTest, CueRendersTheToneAndSoundsOffRenderNothing)
{
    for (const bool soundsOn : {true, false}) {
        SCOPED_TRACE(soundsOn);
        restart();
        CLROptionsController options(env.path(QStringLiteral("nivra.conf")));
        options.setSoundsEnabled(soundsOn);
        options.setCommunityCongratulations(2);
        CLRSoundController controller(options, *engine, [] { return 0u; });
        controller.playFocusStart();
        controller.playComplete();
        render(std::chrono::milliseconds(500));
        const std::vector<qint16> samples = finish();
        // 4410 samples are 2205 stereo frames, a twentieth of a second; fewer means the backend
        // did not run.
        ASSERT_GT(samples.size(), 44100u / 10) << "the wave backend rendered nothing";
        // Tone peaks are near 16000, well above the 2000 threshold; with sounds off, the file must
        // be fully silent.
        if (soundsOn)
            EXPECT_GT(peak(samples), audible);
        else
            EXPECT_EQ(peak(samples), 0);
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
}

TEST_F(OpenALAudioEngineTest, MissingAndBrokenFilesAreSilentAndLoggedOnce)
{
    // Three rounds of the same four failures must still leave only one log line each.
    for (int i = 0; i < 3; ++i) {
        engine->playEffect(QStringLiteral("Default-Nothing.caf"));
        engine->playEffect(QStringLiteral("Default-Broken.caf"));
        // A name reaching outside the sounds folder stays silent and is logged, even though the
        // file exists.
        engine->playEffect(QStringLiteral("../sounds/Default-Focus.caf"));
        engine->makeLongFilePlayer(sounds + QStringLiteral("c-999.caf"))->play();
    }
    render(std::chrono::milliseconds(200));
    const std::vector<qint16> samples = finish();
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(peak(samples), 0);
    ASSERT_EQ(log.size(), 4) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral("Default-Nothing.caf")));
    EXPECT_TRUE(log[1].contains(QStringLiteral("Default-Broken.caf")));
    EXPECT_TRUE(log[2].contains(QStringLiteral("../sounds/Default-Focus.caf")));
    EXPECT_TRUE(log[3].contains(QStringLiteral("c-999.caf")));
}

TEST_F(OpenALAudioEngineTest, LoopPlaysUntilStoppedButTheLongFilePlaysOn)
{
    // Loops the 0.1 s tone until the stop below.
    engine->playEffect(QStringLiteral("Default-TaskIn.caf"), 1.0f, 1.0f, 0.0f, true);
    render(std::chrono::milliseconds(500));
    engine->stopAllEffects();
    render(std::chrono::milliseconds(400));
    std::unique_ptr<CLRLongFilePlayer> voice =
        engine->makeLongFilePlayer(sounds + QStringLiteral("c-000.caf"));
    voice->play();
    // Stopping effects after the voice started must leave the long-file player sounding.
    engine->stopAllEffects();
    render(std::chrono::milliseconds(500));
    voice.reset();
    const std::vector<qint16> samples = finish();

    // Spans of sound, in stereo frames: the loop, a gap of silence, the voice.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    // 4410 frames, a tenth of a second: a quiet stretch longer than this starts a new span.
    const std::size_t gap = 44100 / 10;
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
        // Frames whose two channels sum below 200 count as silence.
        if (std::abs(samples[2 * frame]) + std::abs(samples[2 * frame + 1]) < 200)
            continue;
        if (spans.empty() || frame - spans.back().second > gap)
            spans.emplace_back(frame, frame);
        spans.back().second = frame;
    }
    // Exactly two spans: the loop, and the voice after the 400 ms pause.
    ASSERT_EQ(spans.size(), 2u);
    // A tone of 0.1 s kept sounding for most of the half second before the stop.
    EXPECT_GT(spans[0].second - spans[0].first, 44100u * 3 / 10);
    // The voice file is 0.3 s long, so it must sound for over 0.2 s, which is 8820 frames.
    EXPECT_GT(spans[1].second - spans[1].first, 44100u * 2 / 10);
}

struct PanCase
{
    float pan;
    bool left;
};

void PrintTo(const PanCase &panCase, std::ostream *out)
{
    *out << "pan " << panCase.pan;
}

class OpenALPanTest : public OpenALAudioEngineTest, public ::testing::WithParamInterface<PanCase>
{
};

TEST_P(OpenALPanTest, PanPlacesTheSoundOnItsSide)
{
    engine->playEffect(QStringLiteral("Default-Focus.caf"), 1.0f, 1.0f, GetParam().pan, false);
    render(std::chrono::milliseconds(500));
    const std::vector<qint16> samples = finish();
    double channels[2] = {0, 0};
    // Sum of squares per channel: even indices are left, odd ones right.
    for (std::size_t i = 0; i < samples.size(); ++i)
        channels[i % 2] += double(samples[i]) * samples[i];
    const double near = channels[GetParam().left ? 0 : 1];
    const double far = channels[GetParam().left ? 1 : 0];
    EXPECT_GT(near, 0.0);
    // The near side must carry over four times the far side's energy.
    EXPECT_GT(near, 4 * far);
}

// Names the instances Left and Right instead of by index.
INSTANTIATE_TEST_SUITE_P(Sides, OpenALPanTest, ::testing::Values(PanCase{-1.0f, true}, PanCase{1.0f, false}),
                         [](const auto &info) { return std::string(info.param.left ? "Left" : "Right"); });

} // namespace
