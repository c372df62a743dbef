/*
 * Packs 16-bit samples into four-bit codes and back. Both directions run the same Predictor: a
 * code says how far the next sample lies from the predicted one, measured in a step that grows
 * after large changes and shrinks after small ones. Each block opens with every channel's
 * predictor, so decoding can begin at any block. With several channels, blockBytes has to be a
 * multiple of 4 * channels, since codes are laid out in groups of four bytes a channel.
 */
#include "platform/audio/adpcm.h"

#include <algorithm>
#include <cstring>

namespace qm::adpcm {
namespace {

constexpr int STEPS[] = {7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
                         25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
                         88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
                         307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
                         1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
                         3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
                         12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int LAST_STEP = std::size(STEPS) - 1;
// Indexed by the code without its sign bit: the lower four codes shrink the step slowly, the upper
// four raise it fast.
constexpr int STEP_CHANGES[] = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int SIGN = 8;

/// One channel's state, laid out as at the start of a block.
struct Predictor {
    // The members are copied to and from the block as raw bytes, so their order and sizes are part
    // of the format.
    std::int16_t sample = 0;
    std::uint8_t stepIndex = 0;
    std::uint8_t unused = 0;

    // The low three bits count quarter steps, at most 7. From sample 0 with step 7, a wanted 100
    // gives 400 / 7 = 57, which is cut to 7.
    int codeFor(int wanted) const {
        const int gap = wanted - sample;
        return (gap < 0 ? SIGN : 0) | std::min(std::abs(gap) * 4 / STEPS[stepIndex], 7);
    }

    void apply(int code) {
        const int step = STEPS[stepIndex];
        // The bits add a quarter, a half and a whole step, and the eighth makes up for the
        // rounding down in codeFor. Step 7 with code 7 gives 0 + 1 + 3 + 7 = 11, and the step
        // index then rises by 8, to a step of 16.
        const int change = step / 8 + (code & 1) * (step / 4) + (code >> 1 & 1) * (step / 2) + (code >> 2 & 1) * step;
        sample = static_cast<std::int16_t>(std::clamp(code & SIGN ? sample - change : sample + change, -32768, 32767));
        stepIndex = static_cast<std::uint8_t>(std::clamp(stepIndex + STEP_CHANGES[code & 7], 0, LAST_STEP));
    }
};

/// Where a channel's n-th code is in its block: after the predictors, the channels take turns with four bytes each.
int byteOf(int code, int channel, int channels) {
    // In stereo, code 9 of channel 1 is in byte 4 * (2 * 2 + 1) + 0 = 20, after 8 bytes of
    // predictors and three groups of four.
    return 4 * ((1 + code / 8) * channels + channel) + code % 8 / 2;
}

}  // namespace

std::string encode(std::span<const std::int16_t> samples, int channels, int blockBytes) {
    const int frames = framesPerBlock(blockBytes, channels);
    const std::size_t perBlock = frames * channels;
    // Rounds up, so a partly filled block counts as a whole one, and no samples give no blocks.
    const std::size_t blocks = (samples.size() + perBlock - 1) / perBlock;
    std::string bytes(blocks * blockBytes, '\0');

    for (int channel = 0; channel < channels; ++channel) {
        // Lives through all blocks of the channel, so the step size carries over and only the
        // sample is set afresh.
        Predictor predictor;
        for (std::size_t block = 0; block < blocks; ++block) {
            const auto sampleAt = [&](int frame) {
                const std::size_t index = block * perBlock + frame * channels + channel;
                return index < samples.size() ? samples[index] : std::int16_t{0};
            };
            char* out = &bytes[block * blockBytes];
            predictor.sample = sampleAt(0);
            std::memcpy(out + channel * sizeof predictor, &predictor, sizeof predictor);
            for (int index = 0; index < frames - 1; ++index) {
                const int code = predictor.codeFor(sampleAt(index + 1));
                // Following its own code keeps the encoder at the value that the decoder will
                // reach, so rounding errors do not pile up.
                predictor.apply(code);
                // Even codes go into the low half of the byte and odd ones into the high half. The
                // OR relies on the bytes starting at zero.
                out[byteOf(index, channel, channels)] |= static_cast<char>(code << (index % 2 * 4));
            }
        }
    }
    return bytes;
}

std::vector<std::int16_t> decode(std::string_view bytes, int channels, int blockBytes) {
    const int frames = framesPerBlock(blockBytes, channels);
    const std::size_t blocks = bytes.size() / blockBytes;
    // The filling of the last block is decoded too, as the true length is not stored.
    std::vector<std::int16_t> samples(blocks * frames * channels);

    for (std::size_t block = 0; block < blocks; ++block) {
        const char* in = &bytes[block * blockBytes];
        for (int channel = 0; channel < channels; ++channel) {
            std::int16_t* out = &samples[block * frames * channels + channel];
            Predictor predictor;
            std::memcpy(&predictor, in + channel * sizeof predictor, sizeof predictor);
            // The index comes from the data and must stay within the table.
            predictor.stepIndex = std::min<std::uint8_t>(predictor.stepIndex, LAST_STEP);
            *out = predictor.sample;
            for (int index = 0; index < frames - 1; ++index) {
                predictor.apply(static_cast<std::uint8_t>(in[byteOf(index, channel, channels)]) >> (index % 2 * 4) &
                                15);
                out[(index + 1) * channels] = predictor.sample;
            }
        }
    }
    return samples;
}

}  // namespace qm::adpcm
