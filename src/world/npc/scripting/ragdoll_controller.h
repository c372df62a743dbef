#pragma once

#include "platform/scene/component.h"

namespace qm {

class Animation;
class Body;

/// Hands a character's limbs over from its clips to physics.
class RagdollController : public Component {
public:
    static void describe(Type<RagdollController>& type);

    void switchToRagdollMode();
    /// For good: the limbs lose their bodies.
    void switchToNormalMode();

private:
    void onStart() override;
    void onFrame() override;
    void setLimp(bool limp);

    Ref<Animation> _animation;
    std::vector<Ref<Body>> bodyPartsRigidbodies;
    std::vector<Ref<Collider>> bodyPartsCollider;
    bool TEST = false;  // for trying a ragdoll out: it is limp from the start
};

}  // namespace qm
