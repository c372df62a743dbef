#include "platform/widgets/text/font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace qm {
namespace {

constexpr int SUBPIXELS = 64;  // FreeType's unit of length
constexpr std::size_t MAX_CACHED_MASKS = 4096;

/// Adds what an outline covers to a mask. The outline is moved in the process.
void cover(FT_Library library, FT_Outline& outline, GlyphMask& mask) {
    std::vector<std::uint8_t> pixels(mask.coverage.size());
    FT_Bitmap bitmap{};
    bitmap.rows = mask.height;
    bitmap.width = mask.width;
    bitmap.pitch = mask.width;
    bitmap.buffer = pixels.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Translate(&outline, -mask.left * SUBPIXELS, (mask.top + mask.height) * SUBPIXELS);
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    std::ranges::transform(mask.coverage, pixels, mask.coverage.begin(), [](int a, int b) { return std::max(a, b); });
}

/// An empty mask with room for an outline and a margin around it.
GlyphMask maskAround(const FT_Outline& outline, int margin) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const auto pixel = [](FT_Pos position) { return static_cast<int>(std::floor(double(position) / SUBPIXELS)); };
    GlyphMask mask;
    mask.left = pixel(box.xMin) - margin;
    mask.top = -(pixel(box.yMax) + 1 + margin);
    mask.width = pixel(box.xMax) + 1 + margin - mask.left;
    mask.height = margin - pixel(box.yMin) - mask.top;
    mask.coverage.resize(std::size_t(mask.width) * mask.height);
    return mask;
}

}  // namespace

/// One font file and the masks drawn from it so far. Nothing is hinted, so text measures the same at every size.
/// A file that cannot be read has no characters, so the other font stands in for it.
class FontFile {
public:
    explicit FontFile(std::string_view name) {
        const auto file = assetPath(name);
        if (FT_Init_FreeType(&library) != 0 || !openStream(file) || FT_Open_Face(library, &opening, 0, &face) != 0) {
            logError("{}: cannot read this font", file.string());
            face = nullptr;
        }
    }
    ~FontFile() {
        FT_Done_FreeType(library);
        if (source) std::fclose(source);
    }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    /// 0, the "missing" box, when the file lacks the character.
    FT_UInt glyph(char32_t character) const { return face ? FT_Get_Char_Index(face, character) : 0; }

    float advance(char32_t character) const {
        if (!face) return 0;
        FT_Fixed units = 0;
        FT_Get_Advance(face, glyph(character), FT_LOAD_NO_SCALE, &units);
        return float(units) / face->units_per_EM;
    }

    float kerning(char32_t left, char32_t right) const {
        if (!face) return 0;
        FT_Vector units{};
        FT_Get_Kerning(face, glyph(left), glyph(right), FT_KERNING_UNSCALED, &units);
        return float(units.x) / face->units_per_EM;
    }

    const GlyphMask& mask(char32_t character, float size, float spread) {
        const Key key{glyph(character), std::lround(size * SUBPIXELS), std::lround(spread * SUBPIXELS)};
        if (const auto known = masks.find(key); known != masks.end()) return known->second;
        if (masks.size() >= MAX_CACHED_MASKS) masks.clear();
        return masks[key] = draw(key);
    }

private:
    using Key = std::tuple<FT_UInt, long, long>;  // glyph, size, spread

    /// FreeType would map the whole file, and the few glyphs that a level shows lie all over the large one: the pages
    /// around each of them, some 5 MiB in all, would count as the game's memory. Read, it keeps only its tables.
    bool openStream(const std::filesystem::path& file) {
        source = std::fopen(file.c_str(), "rb");
        if (!source || std::fseek(source, 0, SEEK_END) != 0) return false;
        const long size = std::ftell(source);
        if (size <= 0) return false;
        stream.size = static_cast<unsigned long>(size);
        stream.descriptor.pointer = source;
        stream.read = &readStream;
        opening.flags = FT_OPEN_STREAM;
        opening.stream = &stream;
        return true;
    }

    /// With a count of 0 it only says whether the offset can be reached, and 0 means yes.
    static unsigned long readStream(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                                    unsigned long count) {
        auto* const file = static_cast<std::FILE*>(stream->descriptor.pointer);
        if (offset > stream->size || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return count == 0;
        return count == 0 ? 0 : std::fread(buffer, 1, count, file);
    }

    std::FILE* source = nullptr;
    FT_StreamRec stream{};
    FT_Open_Args opening{};

    GlyphMask draw(const Key& key) {
        const auto [index, size, spread] = key;
        if (!face || FT_Set_Char_Size(face, 0, size, 72, 72) != 0 ||
            FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            face->glyph->outline.n_points == 0) {
            return {};
        }
        GlyphMask mask = maskAround(face->glyph->outline, static_cast<int>(spread / SUBPIXELS) + 1);
        if (spread > 0) coverStroke(spread, mask);
        cover(library, face->glyph->outline, mask);
        return mask;
    }

    /// Runs a round pen along the edge of the loaded glyph.
    void coverStroke(long radius, GlyphMask& mask) {
        FT_Stroker stroker = nullptr;
        FT_Glyph stroke = nullptr;
        if (FT_Stroker_New(library, &stroker) == 0 && FT_Get_Glyph(face->glyph, &stroke) == 0) {
            FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            if (FT_Glyph_Stroke(&stroke, stroker, true) == 0) {
                cover(library, reinterpret_cast<FT_OutlineGlyph>(stroke)->outline, mask);
            }
        }
        FT_Done_Glyph(stroke);
        FT_Stroker_Done(stroker);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::map<Key, GlyphMask> masks;
};

const Font& Font::named(std::string_view name, bool bold) {
    static FontFile rounded("fonts/rounded.ttf");
    static FontFile world("fonts/world.ttc");
    static const Font display({{&rounded, 0.028f}, {&world, 0.016f}});
    static const Font plain({{&world, 0}, {&rounded, 0}});
    static const Font plainBold({{&world, 0.022f}, {&rounded, 0.01f}});

    if (name == DISPLAY) return display;
    if (name == BUILT_IN) return bold ? plainBold : plain;
    throw std::invalid_argument(fmt::format("unknown font '{}'", name));
}

const Font::Face& Font::faceFor(char32_t character) const {
    const auto found = std::ranges::find_if(faces, [&](const Face& face) { return face.file->glyph(character) != 0; });
    return found != faces.end() ? *found : faces.front();
}

bool Font::has(char32_t character) const {
    return faceFor(character).file->glyph(character) != 0;
}

float Font::advance(char32_t character) const {
    const Face& face = faceFor(character);
    return face.file->advance(character) + face.weight;
}

float Font::kerning(char32_t left, char32_t right) const {
    const FontFile* file = faceFor(left).file;
    return file == faceFor(right).file ? file->kerning(left, right) : 0;
}

const GlyphMask& Font::mask(char32_t character, float size, float spread) const {
    const Face& face = faceFor(character);
    return face.file->mask(character, size, spread + face.weight * size);
}

}  // namespace qm
