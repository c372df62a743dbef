#include "platform/audio/wave.h"

#include <array>
#include <bit>
#include <fstream>

#include <fmt/format.h>

#include "platform/core/node.h"

namespace qm {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory");

using Tag = std::array<char, 4>;
constexpr Tag RIFF{'R', 'I', 'F', 'F'}, WAVE{'W', 'A', 'V', 'E'}, FORMAT{'f', 'm', 't', ' '}, DATA{'d', 'a', 't', 'a'};

struct Chunk {
    Tag tag{};
    std::uint32_t size = 0;
};

struct Format {
    std::uint16_t encoding = 1;  // plain samples
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bits = 16;
};

/// Opens a file and stops where its samples begin.
class Reader {
public:
    explicit Reader(const std::filesystem::path& file) : file(file), stream(file, std::ios::binary) {
        require(stream.is_open(), "cannot be read");
        require(next<Chunk>().tag == RIFF && next<Tag>() == WAVE, "is not a WAV file");
        auto chunk = next<Chunk>();
        for (; chunk.tag != DATA; chunk = next<Chunk>()) {
            const std::streampos following =
                stream.tellg() + std::streamoff(chunk.size) + std::streamoff(chunk.size % 2);
            if (chunk.tag == FORMAT) format = next<Format>();
            stream.seekg(following);
        }
        require(format.encoding == 1 && format.bits == 16 && (format.channels == 1 || format.channels == 2) &&
                    format.sampleRate >= 8000 && format.sampleRate <= 192000,
                "must hold 16-bit samples in one or two channels");
        require(chunk.size <= std::filesystem::file_size(file) - stream.tellg(), "is cut short");
        frames = chunk.size / 2 / format.channels;
        require(frames > 0, "is empty");
    }

    double seconds() const { return static_cast<double>(frames) / format.sampleRate; }

    Wave readAll() {
        Wave wave{static_cast<int>(format.sampleRate), format.channels,
                  std::vector<std::int16_t>(frames * format.channels)};
        read(wave.samples.data(), wave.samples.size() * 2);
        return wave;
    }

private:
    void require(bool condition, std::string_view problem) const {
        if (!condition) throw DataError(fmt::format("{}: {}", file.string(), problem));
    }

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
    std::size_t frames = 0;
};

template <class T>
void append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

Wave Wave::load(const std::filesystem::path& file) {
    return Reader(file).readAll();
}

double Wave::secondsOf(const std::filesystem::path& file) {
    return Reader(file).seconds();
}

std::string Wave::encode() const {
    const auto size = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes;
    append(bytes, Chunk{RIFF, static_cast<std::uint32_t>(sizeof WAVE + 2 * sizeof(Chunk) + sizeof(Format) + size)});
    append(bytes, WAVE);
    append(bytes, Chunk{FORMAT, sizeof(Format)});
    append(bytes, Format{.channels = static_cast<std::uint16_t>(channels),
                         .sampleRate = static_cast<std::uint32_t>(sampleRate),
                         .bytesPerSecond = static_cast<std::uint32_t>(sampleRate * channels * 2),
                         .bytesPerFrame = static_cast<std::uint16_t>(channels * 2)});
    append(bytes, Chunk{DATA, size});
    return bytes.append(reinterpret_cast<const char*>(samples.data()), size);
}

}  // namespace qm
