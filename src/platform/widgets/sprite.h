#pragma once

#include "platform/render/texture.h"
#include "platform/widgets/names.h"
#include "platform/widgets/widget.h"

namespace qm {

/// How a sprite shows a part of itself.
enum class Fill {
    horizontal,  ///< cut off from the right
    vertical,    ///< cut off from the top
    radial,      ///< clockwise from twelve
    bar          ///< a sliced sprite that gets shorter and keeps both ends
};

/// Shows a picture of assets/sprites, tinted by its colour; at the size it was drawn at unless it is given one.
class Sprite : public Widget {
public:
    static void describe(Type<Sprite>& type);

    const std::string& spriteName() const { return name; }
    /// An unknown name shows nothing and is logged as an error.
    void setSpriteName(std::string spriteName);

    float fillAmount() const { return amount; }
    /// From 0 to 1.
    void setFillAmount(float share) { amount = clamp01(share); }

private:
    Vec2 naturalSize() const override;
    void draw(Brush& brush) override;

    SpriteName name;
    Fill fill = Fill::horizontal;
    float amount = 1;
};

/// Has the art of the sprites at and below `root`, shown or not, read ahead, for a part of a screen that play may bring
/// up: reading it in the frame in which it first shows would hold that frame up.
void readSpriteArtAhead(Object& root);

/// Shows a picture that comes at run time: a thumbnail, a download. Without one it shows its `sprite`, if it has one.
class TextureView : public Widget {
public:
    static void describe(Type<TextureView>& type);

    const TexturePtr& texture() const { return shown; }
    void setTexture(TexturePtr texture) { shown = std::move(texture); }

private:
    void draw(Brush& brush) override;

    SpriteName standIn;
    bool keepAspect = false;  // fit the picture inside rather than stretch it
    TexturePtr shown;
};

}  // namespace qm
