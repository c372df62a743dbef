/*
 * Sets text in two stages. The characters are decoded and measured once, in ems, and the result is
 * then broken into lines and tested against the box at one size after another. Ems do not depend
 * on the size, so a smaller try changes just the room per line. Lines are spans into the measured
 * glyphs, which therefore have to outlive the paragraph. The chosen paragraph is scaled to the
 * caller's units as it is placed.
 */
#include "platform/widgets/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/widgets/text/font.h"
#include "platform/widgets/text/utf8.h"

namespace qm {
namespace {

constexpr float BASELINE = 0.96f;  // ems below the top of a line; puts capitals in its middle
// Taken off the requested size per try: 1, 0.95, 0.9 and so on to 0.55, ten tries at most.
constexpr float SHRINK_STEP = 0.05f;
constexpr float TOLERANCE = 0.01f;

using Glyph = TextLayout::Glyph;
using Line = std::span<const Glyph>;

/// The characters to show, each with its advance in ems.
std::vector<Glyph> measure(std::string_view text, const Font& font, bool markup) {
    const std::u32string characters = decodeUtf8(text);
    std::vector<Glyph> glyphs;
    bool underlined = false;
    for (std::u32string_view rest = characters; !rest.empty();) {
        // A tag leaves no glyph behind, so the characters on either side of it are neighbours for
        // kerning and line breaks. The second character tells the two tags apart: 'u' opens, '/'
        // closes.
        if (markup && (rest.starts_with(U"[u]") || rest.starts_with(U"[/u]"))) {
            underlined = rest[1] == U'u';
            rest.remove_prefix(rest.find(U']') + 1);
            continue;
        }
        const char32_t character = rest.front();
        rest.remove_prefix(1);
        // Tabs and carriage returns vanish here, so "\r\n" counts as one line feed.
        if (character < U' ' && character != U'\n') continue;
        // Kerning goes into the advance of the glyph before, so that summing advances gives both
        // widths and pen positions.
        if (!glyphs.empty()) glyphs.back().advance += font.kerning(glyphs.back().character, character);
        glyphs.push_back({character, {}, character == U'\n' ? 0 : font.advance(character), underlined});
    }
    return glyphs;
}

/// Chinese and Japanese have no spaces, and break between most characters.
bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

// The two lists of forbidden places win over the rest. A space may not come first, so "a b" breaks
// after its space and not before it.
bool mayBreak(char32_t before, char32_t after) {
    constexpr std::u32string_view NEVER_FIRST =
        U" !?.,:;)、。，．！？：；）」』】ー…・々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    constexpr std::u32string_view NEVER_LAST = U"(（「『【";
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos) return false;
    return before == U' ' || before == U'-' || isIdeographic(before) || isIdeographic(after);
}

float widthOf(Line line) {
    float width = 0;
    for (const Glyph& glyph : line) width += glyph.advance;
    return width;
}

struct Paragraph {
    std::vector<Line> lines;
    bool cutsWord = false;
    Vec2 extent{0};  // ems
};

/// How many of the glyphs go on the next line, with the space or line feed that ends it.
std::size_t lineLength(Line rest, float room, bool& cutsWord) {
    // 0 stands for no break found, as a break before the first glyph would leave the line empty.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char32_t character = rest[i].character;
        if (character == U'\n') return i + 1;
        if (i > 0 && mayBreak(rest[i - 1].character, character)) lastBreak = i;
        width += rest[i].advance;
        // A space may run past the edge, since it is trimmed there. Requiring i > 0 puts at least
        // one glyph on a line, however narrow the room, and so lets breakLines finish. With
        // advances of 1 and room for 3, "ab cd" gives 3 ("ab "), while "abcd" also gives 3 but
        // cuts a word.
        if (width > room && i > 0 && character != U' ') {
            cutsWord |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return rest.size();
}

Paragraph breakLines(Line rest, float room) {
    Paragraph paragraph;
    while (!rest.empty()) {
        Line line = rest.first(lineLength(rest, room, paragraph.cutsWord));
        // Has to come before the trimming, which asks whether text remains: spaces at the very end
        // of the text keep their width, those at a wrapped line's end do not.
        rest = rest.subspan(line.size());
        const auto hangs = [&](char32_t last) { return last == U'\n' || (last == U' ' && !rest.empty()); };
        while (!line.empty() && hangs(line.back().character)) line = line.first(line.size() - 1);
        paragraph.lines.push_back(line);
        paragraph.extent = {std::max(paragraph.extent.x, widthOf(line)), paragraph.extent.y + TextLayout::LINE_HEIGHT};
    }
    return paragraph;
}

// One line of size 10 needs a height of 10, two need 22: (2.4 - 0.2) * 10. A cut word counts as
// not fitting even when the lines are inside the box, which drives the shrinking on.
bool fitsBox(const Paragraph& paragraph, float size, Vec2 box) {
    // The air above the first line and below the last may stick out.
    const Vec2 ink = (paragraph.extent - Vec2(0, TextLayout::LINE_HEIGHT - 1)) * size;
    return !paragraph.cutsWord && (box.x <= 0 || ink.x <= box.x + TOLERANCE) &&
           (box.y <= 0 || ink.y <= box.y + TOLERANCE);
}

// Lines are aligned within the widest one, not within the box: centred, a line of 6 ems under one
// of 10 starts at 2. Needs layout.size to be final.
void place(const Paragraph& paragraph, TextAlign align, TextLayout& layout) {
    const float share = align == TextAlign::left ? 0.0f : align == TextAlign::center ? 0.5f : 1.0f;
    float baseline = BASELINE;
    for (const Line line : paragraph.lines) {
        float x = (paragraph.extent.x - widthOf(line)) * share;
        for (const Glyph& glyph : line) {
            layout.glyphs.push_back(
                {glyph.character, Vec2(x, baseline) * layout.size, glyph.advance * layout.size, glyph.underlined});
            x += glyph.advance;
        }
        baseline += TextLayout::LINE_HEIGHT;
    }
    layout.extent = paragraph.extent * layout.size;
    layout.lineCount = static_cast<int>(paragraph.lines.size());
}

}  // namespace

TextLayout layOutText(std::string_view text, const Font& font, const TextFormat& format) {
    const std::vector<Glyph> glyphs = measure(text, font, format.markup);
    // Without a width limit the room must be infinite; a room of 0 would put each character on its
    // own line.
    const bool wraps = format.wrap && format.box.x > 0;

    TextLayout layout;
    Paragraph paragraph;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): TOLERANCE keeps the count of steps fixed
    for (float share = 1; share > TextLayout::SMALLEST_SHARE - TOLERANCE; share -= SHRINK_STEP) {
        layout.size = format.size * share;
        // The room in ems grows as the size falls: a box 100 wide holds 5 ems at size 20 and 10 at
        // size 10.
        paragraph = breakLines(glyphs, wraps ? format.box.x / layout.size : std::numeric_limits<float>::infinity());
        layout.fits = fitsBox(paragraph, layout.size, format.box);
        // When no try fits, the last and smallest stays in place with `fits` false.
        if (layout.fits || !format.shrink) break;
    }
    place(paragraph, format.align, layout);
    // Line feeds and trimmed spaces are no longer among these glyphs, so a font need not have a
    // line feed. Empty text passes.
    layout.hasGlyphs =
        std::ranges::all_of(layout.glyphs, [&](const Glyph& glyph) { return font.has(glyph.character); });
    return layout;
}

}  // namespace qm
