#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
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

/// The samples of a WAV file, read from it and decoded a stretch at a time, so that a song stays on the disk as it
/// plays. The file is held open.
struct WaveFile {
    int sampleRate = 44100;
    int channels = 1;
    std::size_t frames = 0;
    int framesPerBlock = 1;  ///< plain samples come a frame to a block
    int blockBytes = 2;

    /// Reads the header. Throws a `DataError` that names a missing or damaged file.
    static WaveFile load(const std::filesystem::path& file);

    std::size_t blocks() const { return blockCount; }
    /// The samples of up to `count` blocks from `first`, without those past the last frame; channels interleaved.
    /// Throws a `DataError` when the file can no longer be read.
    std::vector<std::int16_t> decode(std::size_t first, std::size_t count) const;

private:
    friend class WaveReader;

    std::filesystem::path file;
    std::shared_ptr<std::ifstream> source;  ///< read from by a const decode
    std::streamoff dataStart = 0;
    std::size_t blockCount = 0;
};

}  // namespace qm
