#include "platform/widgets/text/text_block.h"

namespace qm {

const TextLayout& TextBlock::layOut(const std::string& text, const Font& font, const TextFormat& format) {
    if (&font != laidOutFont || text != laidOutText || format != laidOutFormat) {
        laidOutText = text;
        laidOutFont = &font;
        laidOutFormat = format;
        layout = layOutText(text, font, format);
        paintedInk.reset();
    }
    return layout;
}

const TexturePtr& TextBlock::paint(const TextInk& ink, Sampling sampling) {
    if (paintedInk != ink) {
        TextPicture painted = paintText(layout, *laidOutFont, ink);
        paintedInk = ink;
        rim = painted.margin;
        // Painting it again is cheaper than keeping the pixels, which the card has, for as long as the text shows.
        auto paintAgain = [layout = layout, font = laidOutFont, ink] { return paintText(layout, *font, ink).picture; };
        if (texture) {
            texture->replace(std::move(painted.picture), std::move(paintAgain));
        } else {
            texture = Texture::drawn(std::move(painted.picture), std::move(paintAgain), sampling);
        }
    }
    return texture;
}

}  // namespace qm
