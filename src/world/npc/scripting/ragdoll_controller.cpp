/*
 * Switches a character between clips and physics. Going limp frees the listed bodies and gives
 * them gravity, while going back destroys them; both directions end in setLimp, which flips the
 * colliders and the animation together.
 */
#include "world/npc/scripting/ragdoll_controller.h"

#include "platform/animation/animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/limb_joint.h"
#include "platform/scene/type.h"

namespace qm {

void RagdollController::describe(Type<RagdollController>& type) {
    type.field("bodyPartsRigidbodies", &RagdollController::bodyPartsRigidbodies)
        .field("bodyPartsCollider", &RagdollController::bodyPartsCollider)
        .field("TEST", &RagdollController::TEST)
        .method("switchToRagdollMode", &RagdollController::switchToRagdollMode)
        .method("switchToNormalMode", &RagdollController::switchToNormalMode);
}

void RagdollController::onStart() {
    _animation = sibling<Animation>();
}

void RagdollController::onFrame() {
    // Repeats in every frame while the flag is set, which does no harm as the call only sets the
    // same values again.
    if (TEST) switchToRagdollMode();
}

void RagdollController::switchToRagdollMode() {
    for (const Ref<Body>& part : bodyPartsRigidbodies) {
        if (!part) continue;
        part->setKinematic(false);
        part->setUsesGravity(true);
    }
    setLimp(true);
}

void RagdollController::switchToNormalMode() {
    for (const Ref<Body>& part : bodyPartsRigidbodies) {
        if (!part) continue;
        // The joint goes before the body that it sits beside.
        if (const Ref<LimbJoint> joint = part->sibling<LimbJoint>()) joint->destroy();
        part->destroy();
    }
    setLimp(false);
}

// Exactly one side is in charge: colliders are on while the clips are off, and the reverse, so
// that the clips do not pull at limbs that physics moves.
void RagdollController::setLimp(bool limp) {
    for (const Ref<Collider>& collider : bodyPartsCollider) collider->setEnabled(limp);
    if (_animation) _animation->setEnabled(!limp);
}

}  // namespace qm
