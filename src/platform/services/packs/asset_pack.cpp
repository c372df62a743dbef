/*
 * Reads a tar archive held in memory into named textures, and writes such archives. The
 * constructor walks the archive from the front: it takes a header block, checks its sum and kind,
 * then takes the padded bytes that follow and decodes them, until a block of zeros ends the walk.
 * Whatever does not fit throws, so no half-read pack comes into being. `write` fills in the same
 * header fields that the constructor checks.
 */
#include "platform/services/packs/asset_pack.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/services/downloaded.h"

namespace qm {
namespace {

constexpr std::size_t BLOCK = 512;
constexpr std::size_t MOST_PIXELS = 64 << 20;

/// A part of a file's header block.
struct Span {
    std::size_t at, length;
};
constexpr Span NAME{0, 100}, MODE{100, 8}, SIZE{124, 12}, CHECKSUM{148, 8}, KIND{156, 1}, MAGIC{257, 8};
constexpr Span FOLDER{345, 155};

// A text ends at its first zero byte, or fills the whole span if it has none, as a name of exactly
// 100 bytes does.
std::string_view textAt(std::string_view header, Span span) {
    const std::string_view text = header.substr(span.at, span.length);
    return text.substr(0, text.find('\0'));
}

// Reading stops at the first character that is no octal digit, so "0000644" and "0000644 " both
// give 420. An empty field throws.
std::size_t octalAt(std::string_view header, Span span) {
    std::size_t value = 0;
    const std::string_view text = textAt(header, span);
    if (std::from_chars(text.begin(), text.end(), value, 8).ec != std::errc()) throw std::runtime_error("not a pack");
    return value;
}

std::size_t checksumOf(std::string_view header) {
    std::size_t sum = 0;
    for (std::size_t at = 0; at < BLOCK; ++at) {
        // The sum cannot contain itself, so its own eight bytes count as spaces, whatever they
        // hold.
        const bool isItself = at >= CHECKSUM.at && at < CHECKSUM.at + CHECKSUM.length;
        sum += isItself ? ' ' : static_cast<unsigned char>(header[at]);
    }
    return sum;
}

// Rounds up to whole blocks: 1 gives 512, 512 stays 512, and 513 gives 1024.
std::size_t padded(std::size_t size) {
    return (size + BLOCK - 1) / BLOCK * BLOCK;
}

std::string_view take(std::string_view& rest, std::size_t size) {
    if (size > rest.size()) throw std::runtime_error("the pack is cut off");
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
}

}  // namespace

AssetPack::AssetPack(std::string_view archive) {
    std::size_t pixels = 0;
    while (true) {
        const std::string_view header = take(archive, BLOCK);
        if (header.find_first_not_of('\0') == header.npos) return;
        if (octalAt(header, CHECKSUM) != checksumOf(header)) throw std::runtime_error("the pack is damaged");

        const std::string_view name = textAt(header, NAME);
        if (textAt(header, KIND) != "0" || !textAt(header, FOLDER).empty() || !isPictureName(name)) {
            throw std::runtime_error("the pack holds more than pictures");
        }
        const std::size_t size = octalAt(header, SIZE);
        std::optional<Picture> picture = decodePicture(take(archive, padded(size)).substr(0, size));
        if (!picture) throw std::runtime_error("the pack holds a damaged picture");
        pixels += picture->pixels().size();
        if (pixels > MOST_PIXELS) throw std::runtime_error("the pack is too large");

        const std::string stem(name.substr(0, name.rfind('.')));
        // Of two files that differ only in their extension, the later one wins.
        textures[stem] =
            std::make_shared<Texture>(std::move(*picture), Sampling{.mipmaps = true, .repeat = true}, stem);
    }
}

std::string AssetPack::write(const std::map<std::string, std::string>& files) {
    std::string archive;
    for (const auto& [name, bytes] : files) {
        std::string header(BLOCK, '\0');
        const auto put = [&](Span span, std::string_view text) { text.copy(&header[span.at], span.length); };
        put(NAME, name);
        put(MODE, "0000644");
        put(SIZE, fmt::format("{:011o}", bytes.size()));
        put(KIND, "0");
        put(MAGIC, "ustar  ");
        // This comes last, because the sum covers all the other fields.
        put(CHECKSUM, fmt::format("{:07o}", checksumOf(header)));
        archive += header + bytes;
        archive.resize(padded(archive.size()));
    }
    return archive.append(2 * BLOCK, '\0');
}

TexturePtr AssetPack::find(std::string_view name) const {
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

}  // namespace qm
