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
        if (texture) {
            texture->replace(std::move(painted.picture));
        } else {
            texture = Texture::create(std::move(painted.picture), sampling);
        }
    }
    return texture;
}

}  // namespace qm
