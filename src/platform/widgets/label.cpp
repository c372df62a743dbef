/*
 * Shows either a literal or the translation of a key; setting one clears the other. Measuring,
 * fitting and drawing all go through layout(), which asks for the text anew, so a change of
 * language reaches the label without a notice. draw() places the laid-out block in the box by
 * `align` and adds the caret on top.
 */
#include "platform/widgets/label.h"

#include "platform/render/draw_list.h"
#include "platform/scene/type.h"
#include "platform/widgets/brush.h"
#include "platform/widgets/localization.h"

namespace qm {

void Label::describe(Type<Label>& type) {
    type.field("key", &Label::textKey)
        .inherit<Widget>()
        .field("text", &Label::literal)
        .field("fontSize", &Label::points)
        .field("align", &Label::align)
        .field("outline", &Label::outline)
        .field("outlineColor", &Label::outlineTint)
        .field("gradientColor", &Label::gradientColor)
        .field("wrap", &Label::wrap)
        .field("shrink", &Label::shrink)
        .field("markup", &Label::markup);
}

std::string Label::text() const {
    return textKey.empty() ? literal : localize(textKey);
}

void Label::setText(std::string text) {
    literal = std::move(text);
    textKey.clear();
}

void Label::setKey(std::string key) {
    textKey = std::move(key);
    literal.clear();
}

float Label::widthOf(std::string_view line) const {
    return layOutText(line, font(), {.size = static_cast<float>(points)}).extent.x;
}

const TextLayout& Label::layout() const {
    const float side = directionOf(align).x;
    // Only the sideways part of `align` matters to the lines; the vertical part is applied in
    // draw().
    const TextAlign lines = side < 0 ? TextAlign::left : side > 0 ? TextAlign::right : TextAlign::center;
    return block.layOut(text(), font(), {static_cast<float>(points), assignedSize(), lines, wrap, shrink, markup});
}

void Label::draw(Brush& brush) {
    const Rect box = localRect();
    const TextLayout& set = layout();
    // Moves the block by half of the free space: a text 120 wide in a box of 200, aligned right,
    // shifts by 40, and its right edge ends at 40 + 60 = 100, the edge of the box.
    const Vec2 middle = box.center() + directionOf(align) * (box.size() - set.extent) / 2.0f;
    const Vec2 topLeft = middle + Vec2(-set.extent.x, set.extent.y) / 2.0f;
    if (!set.glyphs.empty()) {
        // The outline shrinks along with the text: 32 points set at 16 halve it. The max() avoids
        // a division by zero.
        const float shrunk = set.size / static_cast<float>(std::max(1, points));
        const TexturePtr& picture =
            block.paint({toPixel(color().withAlpha(1)), toPixel(outlineTint), outline * shrunk, brush.density(),
                         gradient ? std::optional(toPixel(gradientColor)) : std::nullopt});
        brush.sharpPicture(picture, topLeft + Vec2(-block.margin(), block.margin()) / brush.density());
    }
    // Outside the check for glyphs, so an empty text still gets its caret.
    if (caret) drawCaret(brush, topLeft);
}

void Label::drawCaret(Brush& brush, Vec2 topLeft) const {
    constexpr float WIDTH = 3;
    const TextLayout& set = layout();
    float x = topLeft.x;
    // An index past the last glyph puts the caret behind it.
    for (int index = 0; index < std::min<int>(*caret, set.glyphs.size()); ++index) x += set.glyphs[index].advance;
    // Centres the caret on the line: with a height of 40 and a size of 32, its bottom lies 36
    // below the top, which leaves 4 on both sides.
    brush.picture(nullptr, {x, topLeft.y - (set.extent.y + set.size) / 2, WIDTH, set.size}, color());
}

}  // namespace qm
