#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace qm {

class Font;

enum class TextAlign { left, center, right };

/// How text is to be set. Lengths are in whatever unit the caller draws in.
struct TextFormat {
    float size = 32;
    Vec2 box{0};  ///< the room there is; 0 on an axis means no limit
    TextAlign align = TextAlign::center;
    bool wrap = true;     ///< break lines that are wider than the box
    bool shrink = true;   ///< make text that does not fit smaller, down to `TextLayout::SMALLEST_SHARE` of `size`
    bool markup = false;  ///< "[u]" and "[/u]" switch underlining

    bool operator==(const TextFormat&) const = default;
};

/// Text broken into lines, with a place for every character.
struct TextLayout {
    static constexpr float LINE_HEIGHT = 1.2f;  ///< ems
    static constexpr float SMALLEST_SHARE = 0.55f;

    struct Glyph {
        char32_t character = 0;
        Vec2 pen{0};  ///< on the baseline, from the top-left corner of the text, y down
        float advance = 0;
        bool underlined = false;
    };

    std::vector<Glyph> glyphs;
    float size = 0;  ///< after shrinking
    Vec2 extent{0};
    int lineCount = 0;
    bool fits = true;       ///< inside the box, with no word cut in two
    bool hasGlyphs = true;  ///< the font knows every character
};

TextLayout layOutText(std::string_view text, const Font& font, const TextFormat& format);

}  // namespace qm
