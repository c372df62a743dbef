#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace qm {

class Body;

/// For developers, in a test scene: a small ball follows the pointer over the scenery, to knock props about with.
class DragController : public Component {
public:
    static void describe(Type<DragController>& type);

    /// Plays the clip of the target's animation.
    void attackWithAnimation(Ref<Object> target);
    /// Lets the target float.
    void attackWithoutGravity(Ref<Body> target);

private:
    void onStart() override;
    void onFrame() override;

    LayerMask dragLayer;
    float sphereRadius = 0.01f;
    float sphereMass = 0.1f;
    Ref<Object> touchSphere;
};

}  // namespace qm
