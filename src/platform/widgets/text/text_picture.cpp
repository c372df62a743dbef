/*
 * Paints a layout by stamping its glyph masks into two coverage maps, one plain for the fill and
 * one fattened for the outline, and then merging them pixel by pixel. The fill's coverage chooses
 * between the outline's colour and the face's, and the greater of both coverages becomes the
 * alpha. Pen positions are scaled to pixels and shifted by a common margin, which goes back to the
 * caller with the picture.
 */
#include "platform/widgets/text/text_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/text/font.h"
#include "platform/widgets/text/text_layout.h"

namespace qm {
namespace {

constexpr float OVERHANG = 0.15f;  // ems by which accents and tails may leave their line
// Ems from the baseline down to the top of the bar.
constexpr float UNDERLINE_DEPTH = 0.12f;
constexpr float UNDERLINE_THICKNESS = 0.07f;
constexpr float OUTLINE_DROP = 0.6f;  // of the outline's width
// Pixels. A longer text is cut off at this edge, not scaled down.
constexpr int MAX_SIDE = 4096;

/// The coverage of all the glyphs of a text.
class Stencil {
public:
    Stencil(int width, int height) : width(width), height(height), coverage(std::size_t(width) * height) {}

    // Parts of the mask outside the stencil are skipped. Overlaps keep the greater coverage
    // instead of the sum, which could wrap round in a byte.
    void add(const GlyphMask& mask, int penX, int penY) {
        const int left = penX + mask.left, top = penY + mask.top;
        for (int y = std::max(0, top); y < std::min(height, top + mask.height); ++y) {
            for (int x = std::max(0, left); x < std::min(width, left + mask.width); ++x) {
                std::uint8_t& covered = coverage[y * width + x];
                covered = std::max(covered, mask.coverage[(y - top) * mask.width + x - left]);
            }
        }
    }

    int operator[](std::size_t pixel) const { return coverage[pixel]; }

private:
    int width, height;
    std::vector<std::uint8_t> coverage;
};

// At 100 pixels to the em the bar starts 12 rows below the baseline and is 7 thick; a spread of 4
// makes that 8 and 15.
GlyphMask underline(float length, float size, float spread) {
    const int margin = roundToInt(spread);
    GlyphMask bar;
    bar.left = -margin;
    bar.top = roundToInt(UNDERLINE_DEPTH * size) - margin;
    // The extra column closes gaps from rounding: pens at 0.4 and 10.8 land on 0 and 11, but the
    // advance of 10.4 rounds to 10.
    bar.width = std::max(0, roundToInt(length)) + 1 + 2 * margin;
    bar.height = std::max(1, roundToInt(UNDERLINE_THICKNESS * size)) + 2 * margin;
    bar.coverage.assign(std::size_t(bar.width) * bar.height, 255);
    return bar;
}

// A share of 0 gives exactly `from`, 255 exactly `to`. Signed ints let a channel fall: 200 to 100
// at 128 gives 150.
std::uint8_t mixChannel(int from, int to, int share) {
    return static_cast<std::uint8_t>(from + (to - from) * share / 255);
}

/// A gradient runs over the middle third of the picture, where the letters are.
Pixel fillAt(const TextInk& ink, int row, int rows) {
    if (!ink.fillAtBottom) return ink.fill;
    // Of 300 rows, those up to 100 get share 0, row 150 gets 127, and from 200 on it is 255.
    const auto share = static_cast<std::uint8_t>(std::clamp(255 * (3 * row - rows) / rows, 0, 255));
    const Pixel bottom = *ink.fillAtBottom;
    return {mixChannel(ink.fill.r, bottom.r, share), mixChannel(ink.fill.g, bottom.g, share),
            mixChannel(ink.fill.b, bottom.b, share), ink.fill.a};
}

}  // namespace

TextPicture paintText(const TextLayout& layout, const Font& font, const TextInk& ink) {
    const float size = layout.size * ink.pixelsPerUnit;
    const float spread = ink.outlineWidth * ink.pixelsPerUnit;
    // Room for overhang, outline and its drop; the 2 makes up for the fraction cut off by the
    // cast. Size 40 and spread 5 give 6 + 8 + 2 = 16. It also keeps the picture of an empty text
    // from having no pixels.
    const int margin = static_cast<int>(OVERHANG * size + spread * (1 + OUTLINE_DROP)) + 2;
    const int width = std::min(MAX_SIDE, roundToInt(layout.extent.x * ink.pixelsPerUnit) + 2 * margin);
    const int height = std::min(MAX_SIDE, roundToInt(layout.extent.y * ink.pixelsPerUnit) + 2 * margin);

    const auto stamp = [&](Stencil& stencil, float fattening, int drop) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            const int x = margin + roundToInt(glyph.pen.x * ink.pixelsPerUnit);
            const int y = margin + roundToInt(glyph.pen.y * ink.pixelsPerUnit) + drop;
            // The mask is used up before the next call to the font, which may overwrite it.
            stencil.add(font.mask(glyph.character, size, fattening), x, y);
            if (glyph.underlined) stencil.add(underline(glyph.advance * ink.pixelsPerUnit, size, fattening), x, y);
        }
    };
    Stencil fill(width, height), outline(width, height);
    stamp(fill, 0, 0);
    if (spread > 0) {
        stamp(outline, spread, 0);
        // The second, lower stamp joins the first and thickens the outline underneath.
        stamp(outline, spread, roundToInt(spread * OUTLINE_DROP));
    }

    // Clear pixels take the colour of the edge too, so that filtering leaves no fringe.
    const Pixel edge = spread > 0 ? ink.outline : ink.fill;
    Picture picture(width, height);
    const std::span<Pixel> pixels = picture.pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Pixel face = fillAt(ink, static_cast<int>(i) / width, height);
        // Where the fill covers nothing the colour is wholly the edge's, so a pixel with fill 0
        // and outline 255 is solid outline.
        pixels[i] = {mixChannel(edge.r, face.r, fill[i]), mixChannel(edge.g, face.g, fill[i]),
                     mixChannel(edge.b, face.b, fill[i]), static_cast<std::uint8_t>(std::max(fill[i], outline[i]))};
    }
    return {std::move(picture), margin};
}

}  // namespace qm
