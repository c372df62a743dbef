/*
 * Switches a character to a set state on request, can move it to a marked place and can play a
 * sound. The character is the one named by the scene, or else whatever last set off the
 * CustomTrigger found on the same object at the start.
 */
#include "world/npc/scripting/invoke_state_change.h"

#include "platform/audio/audio.h"
#include "platform/scene/type.h"
#include "world/sounds/game_sounds.h"
#include "world/triggers/custom_trigger.h"

namespace qm {

void InvokeStateChange::describe(Type<InvokeStateChange>& type) {
    type.field("aiToChange", &InvokeStateChange::aiToChange)
        .field("newState", &InvokeStateChange::newState)
        .field("playSound", &InvokeStateChange::playSound)
        .field("clip", &InvokeStateChange::clip)
        .field("reloateAI", &InvokeStateChange::reloateAI)
        .field("placeToRelocate", &InvokeStateChange::placeToRelocate)
        .method("changeState", &InvokeStateChange::changeState)
        .method("changeAIStatePublic", &InvokeStateChange::changeAIStatePublic);
}

void InvokeStateChange::onStart() {
    triggerThatCalled = sibling<CustomTrigger>();
}

void InvokeStateChange::changeState() {
    Ref<NPC_AI> ai = aiToChange;
    // The find stays in a local variable, so that the next call asks the trigger again.
    if (!ai && triggerThatCalled && triggerThatCalled->ObjectThatTriggered()) {
        ai = triggerThatCalled->ObjectThatTriggered()->get<NPC_AI>();
    }
    // An inactive character is neither switched nor moved.
    if (ai && ai->object().activeInHierarchy()) {
        ai->changeState(newState);
        if (reloateAI && placeToRelocate) ai->object().setPosition(placeToRelocate->position());
    }
    // Independent of the character: the sound plays even if none was found.
    if (playSound) audio().playCapped(clip, GAMESounds::CAPPED_ID, object().position());
}

}  // namespace qm
