#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace qm {

class Node;
struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// The look of a gradient sky, and the tint it gives to the ambient light. Part of a material.
struct Sky {
    Color zenith{0.25f, 0.56f, 0.95f, 1};
    Color horizon{0.686f, 0.87f, 0.93f, 1};
    Color cloudColor{1, 1, 1, 1};
    int clouds = 0;
    int stars = 0;
    /// The ambient light is multiplied by these on faces that look up and down.
    Vec3 lightFromAbove{0.88f, 0.96f, 1.2f};
    Vec3 lightFromBelow{1.2f, 0.98f, 0.8f};
    /// How much of their own colour things lose to that of the light, as they do under the moon.
    float paleness = 0;
};

/// How a surface is coloured: vertex colour times `color` times the texture, then lit.
/// Materials found by name are shared, so a change shows on everything that uses them, in later scenes too.
struct Material {
    std::string name;
    Color color{1, 1, 1, 1};     ///< an alpha below 1 makes the surface transparent
    Color emission{0, 0, 0, 1};  ///< added after lighting
    Color rim{0, 0, 0, 1};       ///< added where the surface turns away from the eye
    float pulse = 0;             ///< beats per second of `emission` and `rim`; 0 is steady
    TexturePtr mainTexture;
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    /// Further textures by property name, which content packs may set.
    std::map<std::string, TexturePtr, std::less<>> textures;
    bool vertexColors = true;  ///< false paints the whole surface in `color`
    bool unlit = false;
    bool blended = false;  ///< transparent by the alpha of the texture or the vertices
    bool additive = false;
    bool doubleSided = false;
    Sky sky;

    bool isTransparent() const { return blended || additive || color.a < 1; }

    /// The shared material of that name from `materials/*.yaml`, else one that shows the texture of that name;
    /// null when there is neither.
    static MaterialPtr find(std::string_view name);
    /// Plain white, which shows the vertex colours.
    static const MaterialPtr& standard();
    /// Throws a DataError on an unknown field or texture.
    static Material read(std::string name, const Node& node);
    /// The names in `materials/*.yaml`.
    static std::vector<std::string> names();
};

}  // namespace qm
