/*
 * Breaks a cargo when something on a chosen layer touches it, and sends its carriers away
 * afterwards. The contact frees the body, fractures the prop, reports the hit to the combo and
 * then alerts the linked state change, which waits a moment before it acts. The crash sound
 * belongs to the fracture, so a cargo that cannot break stays silent.
 */
#include "world/breakables/cargo_collision.h"

#include "flow/scoring/combo.h"
#include "platform/audio/audio.h"
#include "platform/physics/collision.h"
#include "platform/scene/type.h"
#include "world/breakables/custom_fracture.h"
#include "world/npc/scripting/activate_npcs_and_rigidbodies.h"

namespace qm {
namespace {

constexpr double WALK_AWAY_DELAY = 1.3;

}  // namespace

void CustomCargoStateChange::describe(Type<CustomCargoStateChange>& type) {
    type.method("changeToWalkAway", &CustomCargoStateChange::changeToWalkAway)
        .method("changeWithDelay", &CustomCargoStateChange::changeWithDelay);
}

void CustomCargoStateChange::changeToWalkAway() {
    invoke(&CustomCargoStateChange::changeWithDelay, WALK_AWAY_DELAY);
}

void CustomCargoStateChange::changeWithDelay() {
    if (const auto changeWalkAway = sibling<ActivateNpcsAndRigidbodies>()) changeWalkAway->proceedChangeAll();
}

void CargoCollision::describe(Type<CargoCollision>& type) {
    type.field("instantPointsMask", &CargoCollision::instantPointsMask)
        .field("crashSound", &CargoCollision::crashSound)
        .field("walkAwayActivate", &CargoCollision::walkAwayActivate)
        .method("crashObject", &CargoCollision::crashObject);
}

void CargoCollision::onCollisionEnter(const Collision& collision) {
    // Fracturing marks the object for destruction, so further contacts that arrive before it is
    // gone end here and do not count as new hits.
    if (doomed() || !instantPointsMask.contains(collision.object.layer())) return;
    // A kinematic body ignores gravity; freeing it lets even a cargo without a fracture fall.
    if (const auto body = sibling<Body>()) body->setKinematic(false);
    crashObject(1);
    if (const auto combo = sibling<Combo>()) combo->objectHit(0, object().name());
    if (walkAwayActivate) walkAwayActivate->changeToWalkAway();
}

void CargoCollision::crashObject(float) {
    const Ref<customFracture> fracture = sibling<customFracture>();
    if (!fracture) return;
    fracture->fractureObject();
    playCrashSound(1);
}

void CargoCollision::playCrashSound(float vol) const {
    if (crashSound == CrashSounds::None) return;
    // The sound is picked by the enumerator's name, so renaming an enumerator changes what is
    // looked up.
    audio().playCapped(audio().pick(enumName(crashSound)), Points::soundCappedID, object().position(),
                       audio().effectsVolume() * vol);
}

}  // namespace qm
