#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace qm {

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// One baked picture of assets/sprites. Its pixels are read when it is first drawn.
class SpriteArt {
public:
    /// Null when there is no such sprite.
    static const SpriteArt* find(std::string_view name);

    const std::string& name() const { return stem; }
    /// The size that it was drawn at, in canvas units.
    Vec2 size() const { return units; }
    /// The rim that keeps its size while the middle stretches; all 0 for a plain picture.
    const Insets& slice() const { return rim; }
    const TexturePtr& texture() const;
    /// Has its pixels read on the read-ahead threads, unless they are here, for a screen that may soon show it.
    void readAhead() const;

    /// Lets go of the pixels of the sprites that were not drawn since the previous call, such as the art of a screen
    /// that has been left; they are read again when next drawn.
    static void forgetUnused();

private:
    static std::map<std::string, SpriteArt, std::less<>>& all();

    std::string stem;
    Vec2 units{0};
    Insets rim;
    mutable TexturePtr pixels;
    mutable bool asked = false;  ///< since `forgetUnused`
};

}  // namespace qm
