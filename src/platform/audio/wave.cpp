/*
 * Reads and writes WAV files of plain 16-bit samples or ADPCM blocks. Every load goes through a
 * `WaveReader`, whose constructor checks the header and leaves the stream at the first sample.
 * From there the reader either decodes everything into a `Wave` or hands its open stream to a
 * `WaveFile`, which decodes stretches on demand. Encoding builds the file in memory, from nested
 * chunks.
 */
#include "platform/audio/wave.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "platform/audio/adpcm.h"
#include "platform/core/node.h"

namespace qm {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory");

using Tag = std::array<char, 4>;
constexpr Tag RIFF{'R', 'I', 'F', 'F'}, WAVE{'W', 'A', 'V', 'E'}, FORMAT{'f', 'm', 't', ' '}, DATA{'d', 'a', 't', 'a'};
constexpr Tag FRAME_COUNT{'f', 'a', 'c', 't'};
constexpr std::uint16_t PLAIN = 1, ADPCM = 17;

// This and the two formats below are copied to and from files byte for byte, so their fields must
// leave no padding: 8, 16 and 20 bytes.
struct Chunk {
    Tag tag{};
    std::uint32_t size = 0;
};

struct Format {
    std::uint16_t encoding = PLAIN;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerBlock = 0;  // a block of plain samples is one frame
    std::uint16_t bits = 16;
};

struct AdpcmFormat {
    Format format;
    std::uint16_t extraBytes = 2;
    std::uint16_t framesPerBlock = 0;
};

}  // namespace

/// Opens a file and stops where its samples begin.
class WaveReader {
public:
    explicit WaveReader(const std::filesystem::path& file) : file(file), stream(file, std::ios::binary) {
        require(stream.is_open(), "cannot be read");
        require(next<Chunk>().tag == RIFF && next<Tag>() == WAVE, "is not a WAV file");
        auto chunk = next<Chunk>();
        for (; chunk.tag != DATA; chunk = next<Chunk>()) {
            // Taken before the content is read, which moves the stream. Chunks start at even
            // offsets: one of 5 bytes is followed after 6. Seeking there also skips what a longer
            // format chunk holds beyond `Format`.
            const std::streampos following =
                stream.tellg() + std::streamoff(chunk.size) + std::streamoff(chunk.size % 2);
            if (chunk.tag == FORMAT) format = next<Format>();
            if (chunk.tag == FRAME_COUNT) frames = next<std::uint32_t>();
            stream.seekg(following);
        }
        // Also catches a file with no format chunk before its samples, since `format` then still
        // has 0 channels.
        require(
            (format.channels == 1 || format.channels == 2) && format.sampleRate >= 8000 && format.sampleRate <= 192000,
            "must hold one or two channels at a usual rate");
        require(chunk.size <= std::filesystem::file_size(file) - stream.tellg(), "is cut short");
        dataBytes = chunk.size;
        if (format.encoding == ADPCM) {
            // A block size of 0 would divide by zero below.
            require(format.bytesPerBlock > 0 && format.bytesPerBlock % (4 * format.channels) == 0, "has odd blocks");
            // The last block may be filled up beyond the sound's end, so the stated count wins
            // when it is smaller: 900 frames in blocks with room for 1000 stay 900. Without a
            // stated count this gives 0, which is refused below.
            frames = std::min(frames, dataBytes / format.bytesPerBlock *
                                          adpcm::framesPerBlock(format.bytesPerBlock, format.channels));
        } else {
            require(format.encoding == PLAIN && format.bits == 16, "must hold 16-bit samples or ADPCM");
            frames = dataBytes / 2 / format.channels;
        }
        require(frames > 0, "is empty");
    }

    double seconds() const { return static_cast<double>(frames) / format.sampleRate; }

    // Reads on from where the constructor stopped, so it can be called only once.
    Wave readAll() {
        Wave wave{static_cast<int>(format.sampleRate), format.channels};
        if (format.encoding == ADPCM) {
            std::string bytes(dataBytes, '\0');
            read(bytes.data(), bytes.size());
            wave.samples = adpcm::decode(bytes, format.channels, format.bytesPerBlock);
        }
        // Cuts off the filling of the last ADPCM block; for plain samples it makes the room that
        // the next line reads into.
        wave.samples.resize(frames * format.channels);
        if (format.encoding == PLAIN) read(wave.samples.data(), wave.samples.size() * 2);
        return wave;
    }

    // Only for a reader that is about to go, as its stream is moved out.
    WaveFile keepOpen() && {
        WaveFile wave;
        wave.sampleRate = static_cast<int>(format.sampleRate);
        wave.channels = format.channels;
        wave.frames = frames;
        if (format.encoding == ADPCM) {
            wave.blockBytes = format.bytesPerBlock;
            wave.framesPerBlock = adpcm::framesPerBlock(format.bytesPerBlock, format.channels);
        } else {
            wave.blockBytes = 2 * format.channels;
        }
        wave.blockCount = dataBytes / wave.blockBytes;
        // Must be asked before the stream is moved away.
        wave.dataStart = stream.tellg();
        wave.file = file;
        // Copies of the `WaveFile` share this stream and its position, which is why `decode` seeks
        // each time.
        wave.source = std::make_shared<std::ifstream>(std::move(stream));
        return wave;
    }

private:
    void require(bool condition, std::string_view problem) const {
        if (!condition) throw DataError(fmt::format("{}: {}", file.string(), problem));
    }

    // Reading exactly up to the file's end still counts as good; one byte more does not.
    void read(void* target, std::size_t bytes) {
        require(stream.read(static_cast<char*>(target), static_cast<std::streamsize>(bytes)).good(), "is cut short");
    }

    template <class T>
    T next() {
        T value{};
        read(&value, sizeof value);
        return value;
    }

    std::filesystem::path file;
    std::ifstream stream;
    Format format;
    std::size_t dataBytes = 0;
    std::size_t frames = 0;
};

namespace {

template <class T>
std::string bytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Adds no padding byte, so the content must have an even length. The size leaves out the chunk's
// own 8 bytes: 100 mono samples make a data chunk of size 200 within a RIFF chunk of size 236.
std::string chunkOf(Tag tag, std::string_view content) {
    return bytesOf(Chunk{tag, static_cast<std::uint32_t>(content.size())}).append(content);
}

// Encoding and bits keep their plain defaults, which `encodeCompact` replaces. Plain stereo at
// 44100 has 4 bytes and 1 frame a block, hence 176400 bytes a second.
Format formatOf(const Wave& wave, int bytesPerBlock, int framesPerBlock) {
    return {.channels = static_cast<std::uint16_t>(wave.channels),
            .sampleRate = static_cast<std::uint32_t>(wave.sampleRate),
            .bytesPerSecond = static_cast<std::uint32_t>(wave.sampleRate * bytesPerBlock / framesPerBlock),
            .bytesPerBlock = static_cast<std::uint16_t>(bytesPerBlock)};
}

}  // namespace

Wave Wave::load(const std::filesystem::path& file) {
    return WaveReader(file).readAll();
}

WaveFile WaveFile::load(const std::filesystem::path& file) {
    return WaveReader(file).keepOpen();
}

// Moves the shared stream although it is const, so two threads must not decode from the same file
// at once.
std::vector<std::int16_t> WaveFile::decode(std::size_t first, std::size_t count) const {
    // A stretch beyond the end is shortened: of 10 blocks, 5 from block 8 become 2, and any from
    // block 10 on give no samples.
    first = std::min(first, blocks());
    count = std::min(count, blocks() - first);
    std::string stretch(count * blockBytes, '\0');
    // A failed read leaves its error set, and seeking and reading would then fail for good.
    source->clear();
    source->seekg(dataStart + std::streamoff(first * blockBytes));
    if (!source->read(stretch.data(), std::streamsize(stretch.size()))) {
        throw DataError(fmt::format("{}: is cut short", file.string()));
    }
    std::vector<std::int16_t> samples;
    if (framesPerBlock > 1) {
        samples = adpcm::decode(stretch, channels, blockBytes);
    } else {
        samples.resize(stretch.size() / 2);
        std::memcpy(samples.data(), stretch.data(), samples.size() * 2);
    }
    // Drops the last block's filling: with 100 frames a block and 950 in all, blocks 8 and 9 yield
    // 150 frames, not 200. The limit on `firstFrame` keeps the unsigned subtraction below from
    // wrapping round.
    const std::size_t firstFrame = std::min(first * framesPerBlock, frames);
    samples.resize(std::min(count * framesPerBlock, frames - firstFrame) * channels);
    return samples;
}

// Needs only the header, so no samples are decoded.
double Wave::secondsOf(const std::filesystem::path& file) {
    return WaveReader(file).seconds();
}

std::string Wave::encode() const {
    return chunkOf(RIFF, bytesOf(WAVE) + chunkOf(FORMAT, bytesOf(formatOf(*this, channels * 2, 1))) +
                             chunkOf(DATA, {reinterpret_cast<const char*>(samples.data()), samples.size() * 2}));
}

std::string Wave::encodeCompact() const {
    constexpr int BLOCK_BYTES = 2048;
    const auto framesPerBlock = static_cast<std::uint16_t>(adpcm::framesPerBlock(BLOCK_BYTES, channels));
    AdpcmFormat header{.format = formatOf(*this, BLOCK_BYTES, framesPerBlock), .framesPerBlock = framesPerBlock};
    header.format.encoding = ADPCM;
    header.format.bits = 4;
    // The frame count is what lets a reader tell the sound's true end from the filling of its last
    // block.
    return chunkOf(RIFF, bytesOf(WAVE) + chunkOf(FORMAT, bytesOf(header)) +
                             chunkOf(FRAME_COUNT, bytesOf(static_cast<std::uint32_t>(samples.size() / channels))) +
                             chunkOf(DATA, adpcm::encode(samples, channels, BLOCK_BYTES)));
}

}  // namespace qm
