#pragma once

#include <QString>

#include <optional>
#include <vector>

// Decodes a whole sound file with libsndfile (CAF holding LPCM or ALAC, WAV, FLAC, ...)
// into interleaved 16-bit samples.
class SndfileReader
{
public:
    struct Sound
    {
        std::vector<short> samples;
        int channels = 0;
        int sampleRate = 0;
    };

    // Null when the file cannot be read or holds no samples; error then says why.
    static std::optional<Sound> read(const QString &path, QString *error);
};
