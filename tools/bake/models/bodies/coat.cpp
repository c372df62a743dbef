/*
 * Paints the coat texture that dogs share and maps a limb's own coordinates into it. A coat's line
 * is read from left to right: a colour becomes the current one, and a marking is laid with it over
 * what is there. Each marking is a Cover, a function from a point of a region to an amount, which
 * brush evaluates for every texel outside `plain`. Brush and coatUv must agree on regions and
 * margin, or markings would shift on the model.
 */
#include "bake/models/bodies/coat.h"

#include <array>
#include <cmath>

#include "bake/models/sculpt.h"

namespace qm::modelling {
namespace {

constexpr int TEXTURE_SIZE = 512;
/// Texels around each region that repeat its edge, so that neighbours do not bleed in at a distance.
constexpr int MARGIN = 8;
// A fraction of an oval's radius, on either side of its edge.
constexpr float EDGE_SOFTNESS = 0.045f;

struct Region {
    std::string_view name;
    PixelRect area;
    Vec2 metres;  // roughly what it covers on a dog, which keeps spots round
};

// In the order of CoatRegion, which coatUv uses as an index. The areas must stay inside the
// texture and apart from each other, since brush writes them without a check.
constexpr std::array<Region, 11> REGIONS{{
    {"body", {0, 0, 256, 256}, {0.7f, 0.8f}},
    {"neck", {0, 256, 128, 128}, {0.4f, 0.55f}},
    {"head", {256, 0, 256, 256}, {0.42f, 0.8f}},
    {"muzzle", {128, 256, 128, 128}, {0.2f, 0.35f}},
    {"jaw", {384, 384, 64, 64}, {0.15f, 0.2f}},
    {"ear", {256, 256, 128, 128}, {0.25f, 0.2f}},
    {"foreleg", {0, 384, 128, 128}, {0.45f, 0.26f}},
    {"hindleg", {128, 384, 128, 128}, {0.5f, 0.3f}},
    {"tail", {384, 256, 128, 128}, {0.35f, 0.18f}},
    {"fluff", {256, 384, 128, 128}, {0.3f, 0.5f}},
    {"plain", {448, 448, 64, 64}, {1, 1}},
}};

/// How much of a paint covers a point (along, around) of a region.
using Cover = std::function<float(const Region&, Vec2)>;

/// Reads `region [along degrees length width [left|right]]`: an oval on both sides, or all of the region.
Cover readPatch(Line line) {
    const std::string name = line.word();
    if (std::ranges::count(REGIONS, name, &Region::name) == 0) line.fail("'" + name + "' is not a part of a dog");
    if (line.atEnd()) return [name](const Region& region, Vec2) { return region.name == name ? 1.f : 0.f; };

    const Vec2 centre = line.vec2();
    // Braces make the two reads happen from left to right; with parentheses their order would be
    // open. These are half sizes: a fraction of the region's length, then degrees.
    const Vec2 radii{line.positive(), line.positive()};
    const int side = line.accept("left") ? 1 : line.accept("right") ? -1 : 0;
    if (!line.atEnd()) line.fail("expected 'left', 'right' or nothing more");
    return [=](const Region& region, Vec2 point) {
        const float around = deltaAngle(0, point.y * 360);
        // Without a side the product is 0, which keeps both halves.
        if (region.name != name || around * float(side) < 0) return 0.f;
        const float ripple = 0.012f * std::sin(around * PI / 22.5f);
        // The absolute angle mirrors the oval onto the other side. With centre (0.5, 90) and radii
        // (0.2, 40), the point (0.6, 0.25) lies at 90 degrees, where the ripple is about 0, so the
        // distance is 0.5 and the cover full; at 0.7 along, it is 1 and the cover half.
        const float distance = glm::length((Vec2(point.x + ripple, std::abs(around)) - centre) / radii);
        return 1 - glm::smoothstep(1 - EDGE_SOFTNESS, 1 + EDGE_SOFTNESS, distance);
    };
}

/// Round spots about `spacing` metres apart, on everything but the muzzle.
Cover spots(float spacing) {
    return [=](const Region& region, Vec2 point) {
        if (region.name == "muzzle" || region.name == "jaw") return 0.f;
        // Whole numbers of cells, at least one each way, so that no cell is cut off at a region's
        // end. Spacing 0.1 on the body's 0.7 by 0.8 metres gives 7 by 8.
        const Vec2 scaled = point * glm::max(glm::round(region.metres / spacing), 1.f);
        const Vec3 cell(glm::floor(scaled), region.area.x + region.area.y * 2);
        const float radius = 0.24f + 0.1f * noiseAt(cell, 2);
        // A larger spot may stray less from the middle of its cell. This matters because a texel
        // looks at its own cell alone, and a spot that crossed over would be cut.
        const Vec2 centre = 0.5f + (0.48f - radius) * Vec2(noiseAt(cell, 0), noiseAt(cell, 1));
        return 1 - glm::smoothstep(radius - 0.03f, radius + 0.03f, glm::distance(glm::fract(scaled), centre));
    };
}

/// Wavering rings about `spacing` metres apart, which fade out on the belly.
Cover stripes(float spacing) {
    return [=](const Region& region, Vec2 point) {
        if (region.name != "body" && region.name != "tail" && !region.name.ends_with("leg")) return 0.f;
        const float wave = std::sin(2 * PI * point.x * region.metres.x / spacing + std::sin(point.y * 8 * PI));
        // On the body this is 0 at y = 0 and rises to 1 at y = 0.5, where the wave, at most 1, can
        // no longer exceed it and the stripes vanish.
        const float threshold = region.name == "body" ? 0.5f - 0.5f * std::cos(point.y * 2 * PI) : 0.4f;
        return glm::smoothstep(threshold, threshold + 0.25f, wave);
    };
}

void brush(Picture& picture, const Cover& cover, Vec3 color) {
    for (const Region& region : REGIONS) {
        if (region.name == "plain") continue;
        const Vec2 inner = Vec2(region.area.width, region.area.height) - 2.f * MARGIN;
        for (int y = 0; y < region.area.height; ++y) {
            for (int x = 0; x < region.area.width; ++x) {
                // The margin falls outside 0 to 1 and is clamped, which repeats the edge: in the
                // body's 256 texels, x = 0 to 7 all give 0 and x = 248 to 255 all give 1.
                const float amount = cover(region, glm::clamp((Vec2(x, y) + 0.5f - float(MARGIN)) / inner, 0.f, 1.f));
                Pixel& pixel = picture.at(region.area.x + x, region.area.y + y);
                // The added half rounds, as the conversion below cuts off: 127.5 becomes 128.
                // Colours must lie within 0 to 1 to fit a byte.
                const Vec3 mixed = glm::mix(Vec3(pixel.r, pixel.g, pixel.b), color * 255.f, amount) + 0.5f;
                pixel = {uint8_t(mixed.r), uint8_t(mixed.g), uint8_t(mixed.b), 255};
            }
        }
    }
}

}  // namespace

// Local 0 to 1 spans the area without its margin: on the body, 1 lands at 248 / 512, about 0.484.
Vec2 coatUv(CoatRegion region, Vec2 local) {
    const PixelRect& area = REGIONS[size_t(region)].area;
    const Vec2 inner = Vec2(area.width, area.height) - 2.f * MARGIN;
    return (Vec2(area.x, area.y) + float(MARGIN) + local * inner) / float(TEXTURE_SIZE);
}

CoatBook::CoatBook(Node source, Palette palette) : file(std::move(source)), palette(std::move(palette)) {
    file.allowKeys({"markings", "coats"});
}

std::vector<std::string> CoatBook::names() const {
    std::vector<std::string> result;
    for (const auto& [name, recipe] : file["coats"].entries()) result.push_back(name.text());
    return result;
}

Picture CoatBook::paint(const std::string& coat) const {
    Picture picture(TEXTURE_SIZE, TEXTURE_SIZE, {255, 255, 255, 255});
    Line line = Line::from(file["coats"].at(coat));
    Vec3 color = palette.read(line);
    brush(
        picture, [](const Region&, Vec2) { return 1.f; }, color);
    while (!line.atEnd()) {
        // Palette names are tried first, so a marking with the name of a colour would not be
        // reached. A colour changes nothing until a later marking uses it.
        const std::string word = line.word();
        if (palette.has(word))
            color = palette.color(word);
        else if (word == "spots")
            brush(picture, spots(line.positive()), color);
        else if (word == "stripes")
            brush(picture, stripes(line.positive()), color);
        else if (!file["markings"].has(word))
            line.fail("'" + word + "' is neither a colour nor a marking");
        else
            for (const Line& patch : Line::listFrom(file["markings"][word])) brush(picture, readPatch(patch), color);
    }
    return picture;
}

}  // namespace qm::modelling
