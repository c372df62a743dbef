/*
 * Turns a trigger collider into the challenge offer: activate stores the controller and switches
 * the spot on, desactivate switches it off, and the player's entering and leaving in between go to
 * the controller.
 */
#include "flow/play/time_challenge_activator.h"

#include "flow/play/gameflow_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace qm {

void TimeChallengeActivator::describe(Type<TimeChallengeActivator>& type) {
    type.field("inner", &TimeChallengeActivator::inner);
}

void TimeChallengeActivator::activate(GameflowController& gf) {
    gameflow = gf;
    setOffered(true);
}

void TimeChallengeActivator::desactivate() {
    setOffered(false);
}

void TimeChallengeActivator::setOffered(bool offered) {
    initialized = offered;
    if (inner) inner->setActive(offered);
    sibling<Collider>()->setEnabled(offered);
}

// The flag also guards gameflow: it is set only after activate has stored the controller.
bool TimeChallengeActivator::reactsTo(const Collider& other) const {
    return initialized && other.object().layer() == playerLayerNumber;
}

void TimeChallengeActivator::onTriggerEnter(Collider& other) {
    if (reactsTo(other)) gameflow->timeChallengeActivatorEntered();
}

void TimeChallengeActivator::onTriggerExit(Collider& other) {
    if (reactsTo(other)) gameflow->timeChallengeActivatorLeft();
}

}  // namespace qm
