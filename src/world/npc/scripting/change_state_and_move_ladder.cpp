/*
 * Runs a short scene in two steps: proceed opens the doors, changes the character's state and
 * plays the ladder sound, and scream follows 0.8 seconds later with the character's sound and the
 * points. Doors, character and interaction are optional, and an empty one skips only its own part.
 */
#include "world/npc/scripting/change_state_and_move_ladder.h"

#include "flow/scoring/point_controller.h"
#include "platform/scene/type.h"
#include "world/interactions/interaction.h"
#include "world/riding/open_doors.h"
#include "world/sounds/character_sounds.h"

namespace qm {

namespace {

constexpr double SCREAM_DELAY = 0.8;

}  // namespace

void ChangeStateAndMoveLadder::describe(Type<ChangeStateAndMoveLadder>& type) {
    type.field("aiToChange", &ChangeStateAndMoveLadder::aiToChange)
        .field("doors", &ChangeStateAndMoveLadder::doors)
        .field("stateToChange", &ChangeStateAndMoveLadder::stateToChange)
        .field("soundLadder", &ChangeStateAndMoveLadder::soundLadder)
        .field("soundNPC", &ChangeStateAndMoveLadder::soundNPC)
        .field("finishString", &ChangeStateAndMoveLadder::finishString)
        .field("interaction", &ChangeStateAndMoveLadder::interaction)
        .field("labelColor", &ChangeStateAndMoveLadder::labelColor)
        .field("pts", &ChangeStateAndMoveLadder::pts)
        .method("proceed", &ChangeStateAndMoveLadder::proceed);
}

void ChangeStateAndMoveLadder::onStart() {
    // The interaction's points replace the authored ones, read once at the start; without an
    // interaction the authored value stays.
    if (interaction) pts = interaction->pointsForCompletion;
}

void ChangeStateAndMoveLadder::proceed() {
    if (doors) doors->open();
    if (aiToChange) aiToChange->changeState(stateToChange);
    CharacterSounds::playCustomSound(soundLadder, object().position());
    invoke(&ChangeStateAndMoveLadder::scream, SCREAM_DELAY);
}

void ChangeStateAndMoveLadder::scream() {
    // Checked again because the character may have gone during the delay. Its position is read
    // now, so the sound comes from where the new state has taken it.
    if (aiToChange) CharacterSounds::playCustomSound(soundNPC, aiToChange->object().position());
    // The points are given even when there is no character to scream.
    PointController::Instance()->addComboFinishedPoints(pts, finishString, labelColor, false);
}

}  // namespace qm
