/*
 * Holds the steps that the pet quests share: finding the sibling components, playing clips at the
 * pet's position, removing the food and paying the points. Derived quests set `foodRigidbody` when
 * food arrives, and `removeFood` relies on it later.
 */
#include "world/quests/pet_quest.h"

#include "flow/scoring/point_controller.h"
#include "platform/audio/audio.h"
#include "platform/scene/type.h"
#include "world/interactions/interaction.h"
#include "world/npc/npc_ai.h"
#include "world/sounds/game_sounds.h"
#include "world/triggers/custom_collision.h"
#include "world/triggers/toggle_trigger.h"

namespace qm {

namespace {

constexpr int QUEST_POINTS = 1000;

}  // namespace

void PetQuest::describe(Type<PetQuest>& type) {
    type.field("wrongFoodAudio", &PetQuest::wrongFoodAudio)
        .field("eatSound", &PetQuest::eatSound)
        .field("interactionToUse", &PetQuest::interactionToUse)
        .field("foodLocation", &PetQuest::foodLocation)
        .method("playEatSound", &PetQuest::playEatSound);
}

// A derived class that overrides this must call it, or the three sibling references stay unset.
void PetQuest::onStart() {
    ai = sibling<NPC_AI>();
    triggerToggle = sibling<ToggleTrigger>();
    customCol = sibling<CustomCollision>();
}

void PetQuest::play(const Sound& clip) const {
    audio().playCapped(clip, GAMESounds::CAPPED_ID, object().position());
}

void PetQuest::removeFood() {
    // The whole food object goes, not just its body; food without a body stays.
    if (foodRigidbody) foodRigidbody->object().destroy();
}

void PetQuest::pay(const std::string& label) {
    PointController::Instance()->addComboFinishedPoints(QUEST_POINTS, label, {1, 0, 0}, false);
}

}  // namespace qm
