/*
 * Turns image files and bytes into pictures of RGBA pixels and back into PNG, and copies, blends
 * and scales such pictures. Each decoded image passes through adopt, which takes over SDL's
 * surface, refuses one that is too large and copies its rows out. Loading from a file turns an
 * empty result into an exception with orThrow, while drawSvg and decode hand the empty result to
 * their caller. The load function first asks Prefetch for a picture read ahead; read skips that
 * step, and is what the prefetch workers call. Both blend and resized mix their colours through
 * PixelMix.
 */
#include "platform/render/picture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/render/prefetch.h"

namespace qm {
namespace {

// At four bytes a pixel, a picture with both sides at this limit takes 256 MiB.
constexpr int LARGEST_SIDE = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Takes ownership of `loaded`, which may be null: callers pass a decoder's result straight in, and
// a failure comes out as an empty optional.
std::optional<Picture> adopt(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    if (!source || source->w > LARGEST_SIDE || source->h > LARGEST_SIDE) {
        return std::nullopt;
    }
    // A picture that is stored as we keep it is copied once, not converted into a copy first.
    const bool isRgba = source->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(isRgba ? nullptr : SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0),
                            SDL_FreeSurface);
    const SDL_Surface* rgba = isRgba ? source.get() : converted.get();
    if (!rgba) {
        return std::nullopt;
    }
    Picture picture(rgba->w, rgba->h);
    // Rows are copied one by one because `pitch`, the bytes from one row to the next, may be
    // larger than the width times four.
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch), rgba->w,
                    &picture.at(0, y));
    }
    return picture;
}

/// The longer side that a file claims to have, which must be known before memory is taken for it. It is endless for a
/// file in which the decoder might find another size than we do, and for a JPEG without its end, which would decode.
std::uint32_t claimedSide(std::span<const std::uint8_t> bytes, bool isPng) {
    // Reads a big-endian number of `length` bytes. Bytes past the end count as 0, so a file that
    // is cut short ends the walk below instead of being read beyond its end.
    const auto number = [&](std::size_t at, std::size_t length) {
        std::uint32_t value = 0;
        for (; length > 0; ++at, --length) value = value << 8 | (at < bytes.size() ? bytes[at] : 0);
        return value;
    };
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A PNG's header chunk has its name at byte 12, after the eight bytes of the signature and
    // four of the chunk's length; width and height follow at 16 and 20.
    if (isPng) return text.find("IHDR") == 12 ? std::max(number(16, 4), number(20, 4)) : UINT32_MAX;

    // Segments start after the two-byte start marker. Each has a two-byte marker and then a length
    // that counts itself but not the marker, so a length of 16 leads 18 bytes on.
    for (std::size_t segment = 2; number(segment, 1) == 0xFF; segment += 2 + number(segment + 2, 2)) {
        const std::uint32_t kind = number(segment + 1, 1);
        const bool isFrame = kind >= 0xC0 && kind <= 0xC2;
        if (isFrame && text.find("\xFF\xD9", segment) != text.npos) {
            // The height comes first, after the marker, the length and one byte of precision.
            // Bytes 01 E0 02 80 here give 480 and 640, so 640 is returned.
            return std::max(number(segment + 5, 2), number(segment + 7, 2));
        }
        const bool isTable = kind == 0xC4 || kind == 0xDB || kind == 0xDD;
        const bool isNote = (kind >= 0xE0 && kind <= 0xEF) || kind == 0xFE;
        // Only tables and notes may be stepped over on the way to the frame; at another kind of
        // segment the size counts as unknown, and decode refuses the file.
        if (!isTable && !isNote) break;
    }
    return UINT32_MAX;
}

Picture orThrow(std::optional<Picture> picture, const std::filesystem::path& file) {
    if (!picture) {
        throw std::runtime_error(fmt::format("{}: cannot read the picture ({})", file.string(), SDL_GetError()));
    }
    return std::move(*picture);
}

/// A stream that appends what is written to it to `bytes`.
Stream appendingStream(std::vector<std::uint8_t>& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& target = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        target.insert(target.end(), first, first + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return Stream(stream, SDL_RWclose);
}

/// Sums pixels weighted by their alpha, so that invisible ones do not tint the result.
struct PixelMix {
    float r = 0, g = 0, b = 0, a = 0;

    void add(Pixel pixel, float weight) {
        const float cover = pixel.a * weight;
        r += pixel.r * cover;
        g += pixel.g * cover;
        b += pixel.b * cover;
        a += cover;
    }

    Pixel result() const {
        // Adding a half rounds to the nearest value, and the cap keeps a sum that float rounding
        // took past 255 from leaving the range of a byte.
        const auto byte = [](float value) { return std::uint8_t(std::min(value + 0.5f, 255.0f)); };
        // Dividing by the summed alpha undoes the weighting of the colours. With no alpha at all
        // there is nothing to divide by, and the result is the fully transparent default pixel.
        return a > 0 ? Pixel{byte(r / a), byte(g / a), byte(b / a), byte(a)} : Pixel{};
    }
};

// Calls `operation` for each pair of overlapping pixels. A source 10 wide at x = -3 on a target 5
// wide uses its columns 3 to 7, which land on 0 to 4; without an overlap the loops do not run.
void combine(Picture& target, const Picture& source, int x, int y, auto operation) {
    for (int row = std::max(0, -y); row < std::min(source.height(), target.height() - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.width(), target.width() - x); ++column) {
            operation(target.at(x + column, y + row), source.at(column, row));
        }
    }
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill)
    : columns(width), rows(height), data(std::size_t(width) * std::size_t(height), fill) {}

Picture Picture::load(const std::filesystem::path& file) {
    // Taking a picture removes it from the shelf, so loading the same file again decodes it anew
    // unless it was read ahead again.
    if (std::optional<Picture> ahead = Prefetch::takePicture(file)) return std::move(*ahead);
    return read(file);
}

Picture Picture::read(const std::filesystem::path& file) {
    // The decoders' own set-up is not safe to race, and the first to come may be a worker.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return orThrow(adopt(IMG_Load(file.c_str())), file);
}

std::pair<int, int> Picture::measurePng(const std::filesystem::path& file) {
    constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
    std::array<std::uint8_t, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto number = [&](std::size_t at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | header[at + 3];
    };
    const std::uint32_t width = number(16), height = number(20);
    // A missing or short file fails the count of bytes read. The limit on the sides is checked
    // before the numbers are cast to int, so they fit.
    const bool isPng = stream.gcount() == std::streamsize(header.size()) &&
                       std::memcmp(header.data(), SIGNATURE.data(), SIGNATURE.size()) == 0 &&
                       claimedSide(header, true) <= LARGEST_SIDE && width > 0 && height > 0;
    if (!isPng) throw std::runtime_error(fmt::format("{}: cannot read the picture (not a PNG)", file.string()));
    return {int(width), int(height)};
}

Picture Picture::loadSvg(const std::filesystem::path& file, int width, int height) {
    const Stream stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    return orThrow(adopt(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr), file);
}

std::optional<Picture> Picture::drawSvg(std::string_view text, int width, int height) {
    // The stream reads `text` in place, which therefore has to last only for this call. Empty text
    // gives no stream, and so an empty result.
    const Stream stream(SDL_RWFromConstMem(text.data(), int(text.size())), SDL_RWclose);
    return adopt(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr);
}

std::optional<Picture> Picture::decode(std::span<const std::uint8_t> bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose);
    // The claimed size is checked before the decoder runs, since adopt sees the surface only once
    // its memory has been taken. The test for the format puts the stream back to where it was.
    if (stream && IMG_isPNG(stream.get()) && claimedSide(bytes, true) <= LARGEST_SIDE) {
        return adopt(IMG_LoadPNG_RW(stream.get()));
    }
    if (stream && IMG_isJPG(stream.get()) && claimedSide(bytes, false) <= LARGEST_SIDE) {
        return adopt(IMG_LoadJPG_RW(stream.get()));
    }
    return std::nullopt;
}

std::vector<std::uint8_t> Picture::encodePng() const {
    // The surface borrows the pixels without copying or owning them. The const_cast only satisfies
    // SDL's signature, as saving just reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(data.data()), columns, rows, 32,
                                                             columns * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::vector<std::uint8_t> bytes;
    if (empty() || !surface || IMG_SavePNG_RW(surface.get(), appendingStream(bytes).get(), 0) != 0) {
        throw std::runtime_error(fmt::format("cannot encode a {}x{} picture ({})", columns, rows, SDL_GetError()));
    }
    return bytes;
}

void Picture::savePng(const std::filesystem::path& file) const {
    // Encoding comes before the file is opened, which empties it: when encoding throws, an
    // existing file is left as it was.
    const std::vector<std::uint8_t> bytes = encodePng();
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings out errors that would otherwise pass unseen when the stream is closed
    // by its destructor.
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())).flush()) {
        throw std::runtime_error(fmt::format("{}: cannot write the picture", file.string()));
    }
}

void Picture::paste(const Picture& source, int x, int y) {
    combine(*this, source, x, y, [](Pixel& below, Pixel above) { below = above; });
}

void Picture::blend(const Picture& source, int x, int y) {
    combine(*this, source, x, y, [](Pixel& below, Pixel above) {
        PixelMix mix;
        mix.add(above, 1);
        // What is below counts by the share that `above` leaves open. Red with alpha 51 over
        // opaque blue weighs 51 against 0.8 * 255 = 204, giving (51, 0, 204) at alpha 255.
        mix.add(below, 1 - above.a / 255.0f);
        below = mix.result();
    });
}

Picture Picture::resized(int width, int height) const {
    Picture result(width, height);
    // An empty picture has no pixels to average, so the result stays transparent at the size asked
    // for.
    for (int y = 0; y < height && !empty(); ++y) {
        const int top = y * rows / height;
        const int bottom = std::max(top + 1, (y + 1) * rows / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * columns / width;
            // Each target pixel covers at least one source column. From 5 columns to 2, the ranges
            // are 0 to 1 and 2 to 4; from 2 to 4, the maximum keeps them from being empty, and
            // each column is used twice.
            const int right = std::max(left + 1, (x + 1) * columns / width);
            const float weight = 1.0f / float((bottom - top) * (right - left));
            PixelMix mix;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    mix.add(at(column, row), weight);
                }
            }
            result.at(x, y) = mix.result();
        }
    }
    return result;
}

}  // namespace qm
