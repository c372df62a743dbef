#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/widgets/text/text_layout.h"
#include "platform/widgets/text/text_picture.h"

namespace qm {

/// Remembers the layout and the picture of a text, and makes each anew only when it is asked for with other settings.
class TextBlock {
public:
    const TextLayout& layOut(const std::string& text, const Font& font, const TextFormat& format);

    /// The picture of the latest layout.
    const TexturePtr& paint(const TextInk& ink, Sampling sampling = {});
    /// Pixels between the top-left corners of that picture and of the layout.
    int margin() const { return rim; }

private:
    std::string laidOutText;
    const Font* laidOutFont = nullptr;
    TextFormat laidOutFormat;
    TextLayout layout;

    std::optional<TextInk> paintedInk;
    TexturePtr texture;
    int rim = 0;
};

}  // namespace qm
