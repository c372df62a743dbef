/*
 * Picks a character, takes it off its controller if one is set, and destroys its object.
 */
#include "world/triggers/custom_disappear.h"

#include "platform/scene/type.h"
#include "world/npc/npc_ai.h"
#include "world/npc/npc_controller.h"
#include "world/triggers/custom_trigger.h"

namespace qm {

void CustomDisappear::describe(Type<CustomDisappear>& type) {
    type.field("objectToRemove", &CustomDisappear::objectToRemove)
        .field("npcController", &CustomDisappear::npcController)
        .method("removeNPC", &CustomDisappear::removeNPC);
}

// Gives null when there is no trigger beside it, nothing has entered yet, or what entered has no
// `NPC_AI`; `removeNPC` then does nothing.
Ref<NPC_AI> CustomDisappear::characterThatEntered() const {
    const Ref<CustomTrigger> triggerThatCalled = sibling<CustomTrigger>();
    const Ref<Object> entered = triggerThatCalled ? triggerThatCalled->ObjectThatTriggered() : nullptr;
    return entered ? entered->get<NPC_AI>() : nullptr;
}

void CustomDisappear::removeNPC() {
    const Ref<NPC_AI> character = objectToRemove ? objectToRemove : characterThatEntered();
    if (!character) return;
    // Comes before the destruction, so the controller is handed a character that still exists.
    if (npcController) npcController->removeNPC(character);
    character->object().destroy();
}

}  // namespace qm
