#pragma once

#include "platform/render/world_drawing.h"
#include "platform/widgets/names.h"
#include "platform/widgets/text/text_block.h"

namespace qm {

/// Text that stands in the world, centred on its object: a name tag, a sign.
class WorldText : public WorldDrawing {
public:
    static void describe(Type<WorldText>& type);

    /// What it shows: the translation of its key, if it has one.
    std::string text() const;
    /// Drops the key.
    void setText(std::string text);
    void setColor(Color color) { tint = color; }

private:
    void draw(DrawList& list, const Viewpoint& view) override;

    std::string literal;
    TextKey key;
    float height = 0.2f;  // of the font, in metres at scale 1
    float maxWidth = 0;   // in metres at scale 1: a wider text shrinks to it; 0 for no limit
    Color tint;
    float outline = 0.1f;  // as a share of the height
    Color outlineColor{0.29f, 0.17f, 0.125f};
    bool faceCamera = true;  // else it is read looking along the object's forward
    TextBlock block;
};

}  // namespace qm
