#pragma once

#include "platform/render/frame.h"

namespace qm {

/// The light of all lamps as one picture of the scene from above. However many there are, a pixel pays one look-up.
class LampMap {
public:
    /// Repaints the picture when the lamps have changed.
    void update(const std::vector<Lamp>& lamps);

    /// Holds the square root of the light.
    const TexturePtr& texture() const { return picture; }
    /// The scale and the offset from a world x and z to texture coordinates.
    Vec4 placement() const { return {1.0f / extent, -corner / extent}; }
    /// The height of the highest lamp, above which the light dies away.
    float top() const { return highest; }
    /// Whether the picture may light anything in a box: false only where it reads black.
    bool reaches(const Bounds& box) const;

private:
    std::vector<Lamp> painted;
    TexturePtr picture = Texture::create(Picture(1, 1, {0, 0, 0, 255}));
    Vec2 corner{0};
    Vec2 extent{1};
    float highest = 0;
    float cell = 1;  ///< the side of a texel, in metres
};

/// Whether a box may be in the spot's cone and within its range: false only where its light is nothing.
bool spotReaches(const Spot& spot, const Bounds& box);

}  // namespace qm
