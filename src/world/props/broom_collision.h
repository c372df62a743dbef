#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace qm {

class Body;
class MovementController;
class MoveState;

/// Sweeps the dog away when it touches it, and leaves it dazed for a moment.
class BroomCollision : public Component {
public:
    static void describe(Type<BroomCollision>& type);

    void attackCat(Body& dog, Object& place);
    void reenableMovement();

private:
    void onStart() override;
    void onDestroy() override { reenableMovement(); }
    void onCollisionEnter(const Collision& collision) override;

    LayerMask playerLayer;
    float force = 100;
    float timeConfused = 1;
    Ref<MovementController> moveController;
    Ref<MoveState> dazed;  // set while the dog is
};

}  // namespace qm
