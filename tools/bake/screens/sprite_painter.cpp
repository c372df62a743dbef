/*
 * Turns an SVG file into one or more pictures with a name, a size and a slice. A Drawing loads the
 * text, refuses what cannot be drawn and answers questions about the attributes of the root
 * element. paint() takes its measures from there, but draws a text handed in separately, since the
 * colours may have been filled in first. With data-hues one sprite comes out for each entry of the
 * hues; otherwise there is one, and data-grey adds a grey twin. Problems in the drawing are thrown
 * as a DataError that names the file and the line.
 */
#include "bake/screens/sprite_painter.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/files.h"
#include "platform/core/node.h"

namespace qm {
namespace {

constexpr float DEFAULT_DENSITY = 2;  // pixels to the canvas unit
constexpr Pixel OUTLINE_INK{0x4a, 0x2b, 0x20, 0};

/// The text of an SVG file, and the attributes of its root element.
class Drawing {
public:
    // When readFile gives nothing, the text is empty, so such a file ends in the same error as one
    // without an svg element.
    explicit Drawing(const std::filesystem::path& file) : file(file), source(readFile(file).value_or("")) {
        rootAt = source.find("<svg");
        if (rootAt == source.npos) throw error(0, "no <svg> element");
        // The opening tag alone, without its closing bracket. Attributes are looked up here, so
        // those of inner elements cannot be mistaken for the root's.
        root = source.substr(rootAt, source.find('>', rootAt) - rootAt);
        // The rasteriser would drop these without a word.
        for (const char* element : {"<use", "<text", "<clipPath", "<mask", "<filter", "<image", "<pattern"}) {
            // The names have no closing bracket, so that an element with attributes is found too;
            // the message adds the bracket.
            const std::size_t at = source.find(element);
            if (at != source.npos) throw error(at, fmt::format("{}> is not supported", element));
        }
    }

    const std::string& text() const { return source; }
    bool has(const std::string& attribute) const { return valueAt(attribute) != root.npos; }

    // Reads up to the first thing that is not a number, at the latest the closing quote. Spaces
    // must part the numbers: "4 8" gives two, "4,8" only the first. A missing attribute gives an
    // empty list.
    std::vector<float> numbers(const std::string& attribute) const {
        std::vector<float> values;
        std::istringstream words(has(attribute) ? root.substr(valueAt(attribute)) : "");
        for (float value = 0; words >> value;) values.push_back(value);
        return values;
    }

    float positive(const std::string& attribute) const {
        const std::vector<float> values = numbers(attribute);
        if (values.size() != 1 || values[0] <= 0) throw error(rootAt, attribute + " must be a number above 0");
        return values[0];
    }

    Insets slice() const {
        const std::vector<float> rim = numbers("data-slice");
        // A missing attribute means no slice, while one that is there but empty goes on to the
        // error below.
        if (!has("data-slice")) return {};
        if (rim.size() == 1) return {rim[0], rim[0], rim[0], rim[0]};
        if (rim.size() == 4) return {rim[0], rim[1], rim[2], rim[3]};
        throw error(rootAt, "data-slice must be one number, or left, top, right and bottom");
    }

    DataError error(std::size_t at, std::string_view message) const {
        const auto line = 1 + std::count(source.begin(), source.begin() + at, '\n');
        return DataError(fmt::format("{}:{}: {}", file.string(), line, message));
    }

private:
    std::size_t valueAt(const std::string& attribute) const {
        // The space or line break in front belongs to the match: without it, width would also be
        // found inside stroke-width.
        for (const char* space : {" ", "\n"}) {
            const std::string opening = space + attribute + "=\"";
            if (const std::size_t at = root.find(opening); at != root.npos) return at + opening.size();
        }
        return root.npos;
    }

    std::filesystem::path file;
    std::string source;
    std::string root;
    std::size_t rootAt = 0;
};

// Replaces each key in braces by its colour, wherever it occurs. The search begins anew after each
// replacement, so a colour must not contain its own slot, or the loop would not end.
std::string withHue(std::string text, const Node& hue) {
    for (const auto& [role, color] : hue.entries()) {
        const std::string slot = "{" + role.text() + "}";
        for (std::size_t at; (at = text.find(slot)) != text.npos;) text.replace(at, slot.size(), color.text());
    }
    return text;
}

bool isDeepInside(const Picture& picture, int x, int y) {
    if (x == 0 || y == 0 || x + 1 == picture.width() || y + 1 == picture.height()) return false;
    // The bitwise and of four alphas is 255 only if all four are 255.
    return (picture.at(x - 1, y).a & picture.at(x + 1, y).a & picture.at(x, y - 1).a & picture.at(x, y + 1).a) == 255;
}

/// The picture on top of its own silhouette, grown by `radius` pixels.
Picture outlined(const Picture& picture, float radius) {
    Picture result(picture.width(), picture.height(), OUTLINE_INK);
    // A pixel's own alpha adds up to 1 to the radius, hence one more pixel of reach.
    const int reach = ceilToInt(radius) + 1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const float alpha = picture.at(x, y).a / 255.0f;
            // A pixel with four opaque neighbours can be skipped: any pixel outside lies nearer to
            // one of them, and gets at least as much ink from there.
            if (alpha == 0 || isDeepInside(picture, x, y)) continue;
            for (int v = std::max(0, y - reach); v < std::min(picture.height(), y + reach + 1); ++v) {
                for (int u = std::max(0, x - reach); u < std::min(picture.width(), x + reach + 1); ++u) {
                    // The edge falls off over one pixel. With radius 2, an opaque pixel covers an
                    // offset of (2, 0) fully, (2, 1) to 0.76 and (3, 0) not at all.
                    const float cover = clamp01(radius + alpha - glm::length(Vec2(u - x, v - y)));
                    // The strongest cover wins; a sum would make the soft edge solid where many
                    // discs overlap.
                    result.at(u, v).a = std::max(result.at(u, v).a, static_cast<std::uint8_t>(cover * 255));
                }
            }
        }
    }
    // The picture goes on last and hides the ink beneath it. The canvas does not grow, so a
    // drawing needs a free margin for its outline.
    result.blend(picture, 0, 0);
    return result;
}

PaintedSprite greyTwin(PaintedSprite sprite) {
    sprite.name += "_g";
    for (Pixel& pixel : sprite.picture.pixels()) {
        // The weights add up to 256, so white stays 255. The sum is complete before a channel is
        // overwritten, and alpha is left as it is.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256);
    }
    return sprite;
}

PaintedSprite paint(const Drawing& drawing, std::string name, std::string_view text) {
    const Vec2 size(drawing.positive("width"), drawing.positive("height"));
    const float density = drawing.has("data-density") ? drawing.positive("data-density") : DEFAULT_DENSITY;
    // A width of 40 at density 2 gives 80 pixels, while the sprite's size stays 40.
    std::optional<Picture> picture = Picture::drawSvg(text, roundToInt(size.x * density), roundToInt(size.y * density));
    if (!picture) throw drawing.error(0, "cannot be drawn");
    // The outline is given in canvas units too, so it grows with the density.
    if (drawing.has("data-outline")) picture = outlined(*picture, drawing.positive("data-outline") * density);
    return {std::move(name), size, drawing.slice(), std::move(*picture)};
}

}  // namespace

std::vector<PaintedSprite> paintSprites(const std::filesystem::path& file, const Node& hues) {
    const Drawing drawing(file);
    const std::string name = file.stem();
    std::vector<PaintedSprite> sprites;
    if (drawing.has("data-hues")) {
        // In this branch data-grey has no effect.
        for (const auto& [family, hue] : hues.entries()) {
            sprites.push_back(paint(drawing, name + "_" + family.text(), withHue(drawing.text(), hue)));
        }
    } else {
        sprites.push_back(paint(drawing, name, drawing.text()));
        // greyTwin takes its sprite by value, so it works on a copy and the first sprite keeps its
        // colours.
        if (drawing.has("data-grey")) sprites.push_back(greyTwin(sprites.front()));
    }
    return sprites;
}

}  // namespace qm
