#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace qm {

/// Looks along its object's z axis. Of the enabled cameras, the one with the highest `priority` fills the window; among
/// equals, the one enabled last.
///
/// Screen points are in pixels from the bottom-left corner, as touches are.
class Camera : public Component {
public:
    enum class Clear { Sky, Color };
    struct Ray {
        Vec3 origin;
        Vec3 direction;
    };

    static void describe(Type<Camera>& type);
    /// The camera that fills the window; empty when none is enabled.
    static Ref<Camera> main();

    /// z is the distance in front of the camera, negative behind it.
    Vec3 worldToScreen(Vec3 point) const;
    /// The point that lies `screen.z` in front of the camera.
    Vec3 screenToWorld(Vec3 screen) const;
    /// From the near plane through a screen point.
    Ray rayThrough(Vec2 screen) const;
    /// How many metres the picture spans from bottom to top at a distance.
    float heightAt(float distance) const;
    Mat4 viewProjection(float aspect) const;

    float fieldOfView = 60;  ///< from the bottom of the picture to its top
    float nearPlane = 0.1f;
    float farPlane = 100;
    int priority = 0;
    Clear clear = Clear::Sky;  ///< without a sky, `background` shows anyway
    Color background{0.686f, 0.87f, 0.93f, 1};
    /// For each layer, the distance beyond which its objects are left out; 0 leaves it to the far plane.
    std::array<float, 32> cullDistances{};
    /// When set, only the meshes, lights and shadows below that object are drawn, and no particles or text.
    Ref<Object> seesOnly;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace qm
