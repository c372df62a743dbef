/*
 * Draws a string as a single textured quad placed in the world. At each draw the text is resolved,
 * laid out and painted in the block at a fixed pixel size, and the picture is then scaled to
 * metres. Opacity is left to the quad.
 */
#include "platform/widgets/world_text.h"

#include "platform/render/draw_list.h"
#include "platform/scene/type.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/text/font.h"

namespace qm {

void WorldText::describe(Type<WorldText>& type) {
    type.field("text", &WorldText::literal)
        .field("key", &WorldText::key)
        .field("height", &WorldText::height)
        .field("maxWidth", &WorldText::maxWidth)
        .field("color", &WorldText::tint)
        .field("outline", &WorldText::outline)
        .field("outlineColor", &WorldText::outlineColor)
        .field("faceCamera", &WorldText::faceCamera);
}

std::string WorldText::text() const {
    return key.empty() ? literal : localize(key);
}

void WorldText::setText(std::string text) {
    literal = std::move(text);
    key.clear();
}

void WorldText::draw(DrawList& list, const Viewpoint& view) {
    constexpr float FONT_PIXELS = 56;
    // Empty text ends here, before a picture is asked for.
    if (block.layOut(text(), Font::named(Font::DISPLAY), {.size = FONT_PIXELS}).glyphs.empty()) return;
    const TexturePtr& picture =
        block.paint({toPixel(tint.withAlpha(1)), toPixel(outlineColor), outline * FONT_PIXELS}, {.mipmaps = true});

    // With a height of 0.2, a pixel is 0.2 / 56 = 0.0036 m, so a picture 560 pixels wide spans 2
    // m. A maxWidth of 1 lowers that to 1 / 560, which halves the height as well.
    float pixelSize = height / FONT_PIXELS;
    if (maxWidth > 0) pixelSize = std::min(pixelSize, maxWidth / static_cast<float>(picture->width()));
    // The absolute value keeps a mirrored object from flipping its text.
    const Vec2 metresPerPixel = glm::abs(Vec2(object().worldScale())) * pixelSize;
    const Vec2 corner = Vec2(-picture->width(), picture->height()) * metresPerPixel / 2.0f;
    list.addQuad(picture, {.from = corner, .to = -corner, .tint = Color::white().withAlpha(tint.a)},
                 object().position(), faceCamera ? view.right : object().right(), faceCamera ? view.up : object().up());
}

}  // namespace qm
