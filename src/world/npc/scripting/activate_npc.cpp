/*
 * Switches a character between living and still by changing its two collider lists, its body and
 * its NPC_AI together in toggle. The public calls act at once or, with delayByDefault, after the
 * delay, and both ways end in the same two methods. A timer set at the start turns on the
 * colliders of the still character.
 */
#include "world/npc/scripting/activate_npc.h"

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"
#include "world/npc/npc_ai.h"
#include "world/sounds/game_sounds.h"

namespace qm {

namespace {

// Empty entries are skipped, so a list may have gaps.
void setAllEnabled(const std::vector<Ref<Collider>>& colliders, bool enabled) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->setEnabled(enabled);
    }
}

}  // namespace

void ActivateNPC::describe(Type<ActivateNPC>& type) {
    type.field("collidersToDisable", &ActivateNPC::collidersToDisable)
        .field("collidersToEnable", &ActivateNPC::collidersToEnable)
        .field("aiToActivate", &ActivateNPC::aiToActivate)
        .field("playSound", &ActivateNPC::playSound)
        .field("clip", &ActivateNPC::clip)
        .field("relocateNPC", &ActivateNPC::relocateNPC)
        .field("placeToRelocate", &ActivateNPC::placeToRelocate)
        .field("delayByDefault", &ActivateNPC::delayByDefault)
        .field("delay", &ActivateNPC::delay)
        .method("ActivateAI", &ActivateNPC::ActivateAI)
        .method("ActivateAIDelayed", &ActivateNPC::ActivateAIDelayed)
        .method("actualActivate", &ActivateNPC::actualActivate)
        .method("DesactivateAI", &ActivateNPC::DesactivateAI)
        .method("DesactivateAIDelayed", &ActivateNPC::DesactivateAIDelayed)
        .method("actualDesactivate", &ActivateNPC::actualDesactivate);
}

void ActivateNPC::onStart() {
    // An authored character takes precedence over the one on this object. Neither may exist, which
    // is why the later methods check again.
    if (!aiToActivate) aiToActivate = sibling<NPC_AI>();
    // A random value of 0.5 gives 0.45 seconds; the random part keeps characters that start
    // together from all switching their colliders at once.
    invoke(&ActivateNPC::activateCollidersStart, 0.2f + 0.5f * rng().value());
}

void ActivateNPC::activateCollidersStart() {
    setAllEnabled(collidersToDisable, true);
}

void ActivateNPC::ActivateAI() {
    delayByDefault ? ActivateAIDelayed() : actualActivate();
}

void ActivateNPC::DesactivateAI() {
    delayByDefault ? DesactivateAIDelayed() : actualDesactivate();
}

void ActivateNPC::actualActivate() {
    // Moves the object of this component, even when there is no character to activate. It comes
    // before toggle and the sound, so both happen at the new place.
    if (relocateNPC && placeToRelocate) object().setPosition(placeToRelocate->position());
    if (!aiToActivate) return;
    toggle(true);
    if (playSound) audio().playCapped(clip, GAMESounds::CAPPED_ID, object().position());
}

void ActivateNPC::actualDesactivate() {
    // toggle uses aiToActivate without a check of its own, so each caller has to make it.
    if (aiToActivate) toggle(false);
}

void ActivateNPC::toggle(bool alive) {
    setAllEnabled(collidersToEnable, alive);
    setAllEnabled(collidersToDisable, !alive);
    if (const Ref<Body> body = sibling<Body>()) body->setKinematic(!alive);
    aiToActivate->setEnabled(alive);
}

}  // namespace qm
