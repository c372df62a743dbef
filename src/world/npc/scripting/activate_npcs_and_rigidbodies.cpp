/*
 * Works through four lists in a fixed order on a single call: characters, state changes, bodies,
 * animations. The flag only decides whether the characters are activated or stilled; the other
 * lists run the same way in both cases.
 */
#include "world/npc/scripting/activate_npcs_and_rigidbodies.h"

#include "platform/scene/type.h"
#include "world/npc/scripting/activate_npc.h"
#include "world/npc/scripting/change_npc_animation.h"
#include "world/npc/scripting/invoke_state_change.h"
#include "world/props/change_rigidbody_properties.h"

namespace qm {

namespace {

// The method is a member pointer called on each entry; empty entries are skipped.
template <class T, class Method>
void callEach(const std::vector<Ref<T>>& list, Method method) {
    for (const Ref<T>& entry : list) {
        if (entry) std::invoke(method, *entry);
    }
}

}  // namespace

void ActivateNpcsAndRigidbodies::describe(Type<ActivateNpcsAndRigidbodies>& type) {
    type.field("activateOrDesactivate", &ActivateNpcsAndRigidbodies::activateOrDesactivate)
        .field("activateNpcs", &ActivateNpcsAndRigidbodies::activateNpcs)
        .field("changeStates", &ActivateNpcsAndRigidbodies::changeStates)
        .field("rigidbodyChangers", &ActivateNpcsAndRigidbodies::rigidbodyChangers)
        .field("animationChanges", &ActivateNpcsAndRigidbodies::animationChanges)
        .method("proceedChangeAll", &ActivateNpcsAndRigidbodies::proceedChangeAll);
}

void ActivateNpcsAndRigidbodies::proceedChangeAll() {
    // Characters go first, so an animation change further down that requires an active character
    // already sees the new state. That doesn't hold for one with delayByDefault, which switches
    // only after its delay.
    callEach(activateNpcs, activateOrDesactivate ? &ActivateNPC::ActivateAI : &ActivateNPC::DesactivateAI);
    callEach(changeStates, &InvokeStateChange::changeState);
    callEach(rigidbodyChangers, &ChangeRigidbodyProperties::changeRigidbodyProperties);
    callEach(animationChanges, &ChangeNPCAnimation::changeAnimation);
}

}  // namespace qm
