#pragma once

#include "platform/scene/component.h"

namespace qm {

class DrawList;

/// Where a frame is seen from. A quad along `right` and `up` faces the camera.
struct Viewpoint {
    Vec3 position{0};
    Vec3 right = RIGHT;
    Vec3 up = UP;
    Vec3 forward = FORWARD;
};

/// A component that adds unlit, blended triangles to the world while it is enabled: text, particles. They are drawn
/// from far to near, and hidden by what stands in front of them.
class WorldDrawing : public Component {
public:
    /// Called only for frames that are drawn, so it must not change the game.
    virtual void draw(DrawList& list, const Viewpoint& view) = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace qm
