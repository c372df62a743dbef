#pragma once

#include "platform/widgets/names.h"
#include "platform/widgets/text/font.h"
#include "platform/widgets/text/text_block.h"
#include "platform/widgets/widget.h"

namespace qm {

/// Text in a box. It wraps and shrinks to fit; on an axis without a size, the box is as large as the text.
class Label : public Widget {
public:
    static void describe(Type<Label>& type);

    /// What it shows: the translation of its key, if it has one.
    std::string text() const;
    /// Drops the key.
    void setText(std::string text);
    /// Shows that key's text, in whatever the language is or becomes.
    void setKey(std::string key);
    const std::string& key() const { return textKey; }

    int fontSize() const { return points; }
    void setFontSize(int size) { points = size; }
    const std::string& fontName() const { return face; }
    /// One of the names of `Font`.
    void setFont(std::string_view name) { face = name; }
    bool bold() const { return heavy; }
    void setBold(bool bold) { heavy = bold; }
    Color outlineColor() const { return outlineTint; }
    void setOutlineColor(Color color) { outlineTint = color; }

    /// Blends from its colour at the top to its `gradientColor` at the bottom; for a label of one line.
    void setGradient(bool on) { gradient = on; }
    bool hasGradient() const { return gradient; }

    /// Draws a text cursor before the character with this index; for a label of one line.
    void setCaret(std::optional<int> index) { caret = index; }
    /// How wide a line of text would be before any shrinking.
    float widthOf(std::string_view line) const;

    const TextLayout& layout() const;
    /// The text stays inside the box, and no word is cut in two.
    bool fits() const { return layout().fits; }
    /// The fonts have every character of the text.
    bool hasGlyphs() const { return layout().hasGlyphs; }

private:
    Vec2 naturalSize() const override { return layout().extent; }
    void draw(Brush& brush) override;
    void drawCaret(Brush& brush, Vec2 topLeft) const;
    const Font& font() const { return Font::named(face, heavy); }

    TextKey textKey;
    std::string literal;
    int points = 32;
    Side align = Side::center;  // where in the box the text sits
    float outline = 0;
    Color outlineTint{0.29f, 0.17f, 0.125f};
    bool gradient = false;
    Color gradientColor{1, 0.7f, 0.1f};
    bool wrap = true;
    bool shrink = true;
    bool markup = false;

    std::string face{Font::DISPLAY};
    bool heavy = false;
    std::optional<int> caret;
    mutable TextBlock block;
};

}  // namespace qm
