#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace qm {

/// The sun or a spot light, which shine along their object's z axis, or a lamp that shines all round.
/// A frame uses the sun that was enabled last, the spot nearest to the camera, and every lamp. A lamp lights
/// a pool of radius `range` around and below itself, through walls too; it is cheap for as long as it does not change.
class Light : public Component {
public:
    enum class Kind { Sun, Spot, Point };

    static void describe(Type<Light>& type);

    Kind kind = Kind::Sun;
    Color color{1, 0.95f, 0.84f, 1};
    float intensity = 1;
    float range = 8;
    float angle = 70;     ///< across a spot's whole cone
    bool shadows = true;  ///< only the sun throws any

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace qm
