/*
 * Removes a creature when something on one of the chosen layers bumps into it, or when a scene
 * calls for its death. The death signs it off from the NPCController on its parent, plays the
 * sound, scores the combo and only then destroys the object. The canDie flag gates all of this,
 * and scenes can turn it on or off, also after a delay.
 */
#include "world/npc/scripting/die_on_collision.h"

#include "flow/game_state.h"
#include "flow/scoring/combo.h"
#include "platform/scene/type.h"
#include "world/npc/npc_ai.h"
#include "world/npc/npc_controller.h"
#include "world/sounds/character_sounds.h"

namespace qm {

void DieOnCollision::describe(Type<DieOnCollision>& type) {
    type.field("canDie", &DieOnCollision::canDie)
        .field("playerLayer", &DieOnCollision::playerLayer)
        .field("playSound", &DieOnCollision::playSound)
        .field("dieSound", &DieOnCollision::dieSound)
        .field("combo", &DieOnCollision::combo)
        .field("name", &DieOnCollision::name)
        .field("delay", &DieOnCollision::delay)
        .field("points", &DieOnCollision::points)
        .method("die", &DieOnCollision::die)
        .method("enableDeath", &DieOnCollision::enableDeath)
        .method("disableDeath", &DieOnCollision::disableDeath)
        .method("enableDeathDelay", &DieOnCollision::enableDeathDelay)
        .method("enableDeathIfNotCinematic", &DieOnCollision::enableDeathIfNotCinematic);
}

void DieOnCollision::onStart() {
    // With a parent, its Combo replaces the one set by the scene, even if the parent has none.
    if (const Ref<Object> parent = object().parent()) combo = parent->get<Combo>();
}

void DieOnCollision::onCollisionEnter(const Collision& collision) {
    if (playerLayer.contains(collision.collider.object().layer())) die();
}

void DieOnCollision::die() {
    // Several contacts can arrive in the same frame; doomed() makes sure that only the first one
    // scores.
    if (!canDie || doomed()) return;
    const Ref<Object> parent = object().parent();
    if (const auto registry = parent ? parent->get<NPCController>() : nullptr) registry->removeNPC(sibling<NPC_AI>());
    CharacterSounds::playCustomSound(dieSound, object().position());
    if (combo) combo->objectHit(points, name);
    object().destroy();
}

void DieOnCollision::enableDeathIfNotCinematic() {
    const Ref<Body> body = sibling<Body>();
    // An object without a body counts as not kinematic. The method can only switch death on: when
    // the test fails, canDie keeps its value.
    if (!(body && body->isKinematic()) && !GameState::Instance()->cinematicAcive) canDie = true;
}

}  // namespace qm
