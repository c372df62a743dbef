/*
 * Rewrites the stats that a character holds for its Normal state, then can send the character into
 * a state and set off another state change. The target comes from the scene or, failing that, from
 * the object's own NPC_AI at the start. Outside code enters through the registered method, which
 * works through three steps that each have their own condition.
 */
#include "world/npc/scripting/change_state_params.h"

#include "platform/scene/type.h"
#include "world/npc/scripting/invoke_state_change.h"

namespace qm {

void ChangeStateParams::describe(Type<ChangeStateParams>& type) {
    type.field("aiToChange", &ChangeStateParams::aiToChange)
        .field("stateToModify", &ChangeStateParams::stateToModify)
        .field("newStateParams", &ChangeStateParams::newStateParams)
        .field("switchStateAfter", &ChangeStateParams::switchStateAfter)
        .field("stateToSwitchTo", &ChangeStateParams::stateToSwitchTo)
        .field("stateChangeActual", &ChangeStateParams::stateChangeActual)
        .field("isFacing", &ChangeStateParams::isFacing)
        .field("checkEnabled", &ChangeStateParams::checkEnabled)
        .method("changeStateParams", &ChangeStateParams::changeStateParams);
}

void ChangeStateParams::onStart() {
    if (!aiToChange) aiToChange = sibling<NPC_AI>();
}

void ChangeStateParams::changeStateParams() {
    // Any other state leaves the character's records alone, yet both steps below still run.
    if (aiToChange && stateToModify == NPC_AI::AiState::Normal) {
        NormalStatsSerializable& normal = aiToChange->normalStats;
        normal.audio = newStateParams.audio;
        normal.useAlternateAnimation = newStateParams.useAlternateAnimation;
        normal.animationData = newStateParams.animationData;
        normal.isKinematicDefault = newStateParams.isKinematicDefault;
        normal.speed = newStateParams.speed;
        normal.turnSpeed = newStateParams.turnSpeed;
        normal.isFacingPlayer = isFacing;
    }
    // Comes after the copy, so the new record is in place when the character switches.
    if (aiToChange && switchStateAfter) aiToChange->changeState(stateToModify);
    // Needs no character of its own: it fires even when aiToChange is empty.
    if (stateChangeActual) stateChangeActual->changeState();
}

}  // namespace qm
