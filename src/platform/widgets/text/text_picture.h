#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace qm {

class Font;
struct TextLayout;

/// The look of painted text. The colours' alpha is left to whoever draws the picture.
struct TextInk {
    Pixel fill{255, 255, 255, 255};
    Pixel outline{0, 0, 0, 255};
    float outlineWidth = 0;  ///< in the layout's units; the outline is heavier below, which lifts the text
    float pixelsPerUnit = 1;
    std::optional<Pixel> fillAtBottom;  ///< makes the fill a gradient

    bool operator==(const TextInk&) const = default;
};

/// Text painted into one picture, so that it costs one quad and fades without its outline showing through.
struct TextPicture {
    Picture picture;
    int margin = 0;  ///< pixels between the picture's top-left corner and the layout's
};

TextPicture paintText(const TextLayout& layout, const Font& font, const TextInk& ink);

}  // namespace qm
