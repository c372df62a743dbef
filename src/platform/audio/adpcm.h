#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// IMA ADPCM as WAV files hold it: four bits a sample, in blocks that each start from an exact one.
namespace qm::adpcm {

constexpr int framesPerBlock(int blockBytes, int channels) {
    return (blockBytes / channels - 4) * 2 + 1;
}

/// Samples are interleaved. The last block is filled up with silence.
std::string encode(std::span<const std::int16_t> samples, int channels, int blockBytes);
/// Decodes the whole blocks.
std::vector<std::int16_t> decode(std::string_view bytes, int channels, int blockBytes);

}  // namespace qm::adpcm
