/*
 * Decodes a whole sound file through libsndfile into interleaved 16-bit samples in one read. The
 * handle is closed by the deleter on every return, failed or not.
 */
#include "platform/linux/SndfileReader.h"

#include <QFile>

#include <sndfile.h>

#include <memory>

namespace {
struct SndfileCloser
{
    void operator()(SNDFILE *file) const { sf_close(file); }
};
} // namespace

std::optional<SndfileReader::Sound> SndfileReader::read(const QString &path, QString *error)
{
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, SndfileCloser> file(
        sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file) {
        *error = QString::fromLocal8Bit(sf_strerror(nullptr));
        return std::nullopt;
    }
    // Unknown or empty lengths are turned away before the sample vector is sized.
    if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0) {
        *error = QStringLiteral("no samples");
        return std::nullopt;
    }
    Sound sound;
    sound.channels = info.channels;
    sound.sampleRate = info.samplerate;
    // Frames times channels: 1000 stereo frames need 2000 shorts.
    sound.samples.resize(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t frames = sf_readf_short(file.get(), sound.samples.data(), info.frames);
    if (frames <= 0) {
        *error = QString::fromLocal8Bit(sf_strerror(file.get()));
        return std::nullopt;
    }
    // A short read keeps only the frames actually decoded.
    sound.samples.resize(std::size_t(frames) * std::size_t(info.channels));
    return sound;
}
