/*
 * Feeds the bulldog as a chain of timed calls. `correctFood` places the food, sends the NPC after
 * it and schedules the rest; `changeToSleep` ends the chain by removing the food and activating
 * one interaction. The delayed steps find the food again through the inherited `foodRigidbody`.
 */
#include "world/quests/bulldog_food.h"

#include "platform/scene/type.h"
#include "world/interactions/interaction.h"
#include "world/npc/npc_ai.h"
#include "world/pickups/random_spawner.h"
#include "world/triggers/custom_collision.h"
#include "world/triggers/toggle_trigger.h"

namespace qm {

namespace {

constexpr double TIME_TO_SETTLE = 0.5;
constexpr double TIME_TO_FIRST_BITE = 2.5;
constexpr double TIME_TO_SLEEP = 5;

}  // namespace

void BulldogFood::describe(Type<BulldogFood>& type) {
    type.inherit<PetQuest>()
        .field("interactionKey", &BulldogFood::interactionKey)
        .field("keySpawner", &BulldogFood::keySpawner)
        .field("objectsToDestroyOnFood", &BulldogFood::objectsToDestroyOnFood)
        .method("wrongFood", &BulldogFood::wrongFood)
        .method("correctFood", &BulldogFood::correctFood)
        .method("changeFoodToCinematic", &BulldogFood::changeFoodToCinematic)
        .method("changeToSleep", &BulldogFood::changeToSleep)
        .method("addPoints", &BulldogFood::addPoints);
}

void BulldogFood::correctFood(Ref<Object> food) {
    // Pending steps of an earlier feeding are dropped first, so a second food restarts the
    // timeline; a null food drops them too and schedules nothing.
    cancelInvoke();
    if (!food) return;
    if (foodLocation) food->setPosition(foodLocation->position());
    foodRigidbody = food->get<Body>();
    if (foodRigidbody) {
        // The food loses its speed now but turns kinematic only at 0.5 s, well before the bite at
        // 2.5 s and sleep at 5 s.
        foodRigidbody->setVelocity(Vec3(0));
        invoke(&BulldogFood::changeFoodToCinematic, TIME_TO_SETTLE);
    }
    triggerToggle->triggerOff();
    for (const Ref<Object>& leftover : objectsToDestroyOnFood) {
        if (leftover) leftover->destroy();
    }
    ai->player = food;
    customCol->setEnabled(false);
    ai->changeState(NPC_AI::AiState::Chase);
    invoke(&BulldogFood::playEatSound, TIME_TO_FIRST_BITE);
    invoke(&BulldogFood::changeToSleep, TIME_TO_SLEEP);
}

void BulldogFood::changeFoodToCinematic() {
    if (foodRigidbody) foodRigidbody->setKinematic(true);
}

void BulldogFood::changeToSleep() {
    removeFood();
    ai->changeState(NPC_AI::AiState::Normal);
    // Without a spawner, or before it has spawned its primary, `interactionToUse` is chosen.
    const Ref<Interaction> offer = keySpawner && keySpawner->HasSpawnedPrimary() ? interactionKey : interactionToUse;
    if (offer) offer->activateInteraction();
    customCol->disableCustomCollision();
}

}  // namespace qm
