#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qm {

/// The content of a WAV file in one or two channels, with 16-bit samples or ADPCM.
struct Wave {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  ///< channels interleaved

    /// Both throw a `DataError` that names a missing or damaged file.
    static Wave load(const std::filesystem::path& file);
    /// Reads the header alone.
    static double secondsOf(const std::filesystem::path& file);

    std::string encode() const;
    /// In a quarter of the size, with a faint hiss.
    std::string encodeCompact() const;
};

}  // namespace qm
