/*
 * Moves the puppy through being caught, fed and put to sleep, with delayed calls for tips, sounds
 * and points. `catFound` makes it wait and switches the food triggers on; `wrongFood` sends it
 * roaming until it can be caught again, while `correctFood` leads to `changeToSleep`. Each of the
 * first three cancels what the previous stage had pending, and `fed` blocks catching and wrong
 * food once the right food has come.
 */
#include "world/quests/puppy_food.h"

#include "gui/hud/game_gui_controller.h"
#include "gui/localization/string_keys.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"
#include "platform/widgets/localization.h"
#include "world/interactions/interaction.h"
#include "world/npc/npc_ai.h"
#include "world/triggers/custom_collision.h"
#include "world/triggers/toggle_trigger.h"

namespace qm {

namespace {

constexpr double SULKING_TIME = 10;
constexpr double TIME_TO_FIRST_BITE = 1;
constexpr double TIME_TO_SLEEP = 3.2;
constexpr double TIME_TO_POINTS = 1;

// Does nothing when there is no interaction controller or it has no GUI, so callers need no check
// of their own.
void showTip(const char* key, float seconds) {
    const Ref<InteractionController> controller = InteractionController::Instance();
    if (!controller || !controller->guiController) return;
    controller->guiController->showTip(false, true, localize(key), seconds, {}, {});
}

}  // namespace

void PuppyFood::describe(Type<PuppyFood>& type) {
    type.inherit<PetQuest>()
        .method("catFound", &PuppyFood::catFound)
        .method("wrongFood", &PuppyFood::wrongFood)
        .method("correctFood", &PuppyFood::correctFood)
        .method("changeToSleep", &PuppyFood::changeToSleep)
        .method("addPoints", &PuppyFood::addPoints)
        .method("reenablePuppyCollision", &PuppyFood::reenablePuppyCollision)
        .method("showPuppyTip", &PuppyFood::showPuppyTip)
        .method("showFoodTip", &PuppyFood::showFoodTip)
        .method("showFoodTipMeat", &PuppyFood::showFoodTipMeat);
}

void PuppyFood::onStart() {
    PetQuest::onStart();
    // The base must run first to find the siblings. The catching tip is scheduled, 60 to 180
    // seconds ahead, only while the interaction is still marked as a first time.
    if (interactionToUse && interactionToUse->isFirstTime) invoke(&PuppyFood::showPuppyTip, rng().range(60.0f, 180.0f));
}

void PuppyFood::catFound() {
    if (fed) return;  // a swipe sends this whatever the collision's switches say
    customCol->setEnabled(false);
    showTip(StringKeys::I_AM_HUNGRY_BRING_ME_SOME_FOOD, 5);
    triggerToggle->triggerOn();
    ai->changeState(NPC_AI::AiState::Idle);
    // Holds the waiting puppy still against physics; `wrongFood` undoes this before it roams.
    sibling<Body>()->setKinematic(true);
    // Drops a catching tip that is still pending, since the puppy has now been caught.
    cancelInvoke();
    invoke(&PuppyFood::showFoodTip, rng().range(10.0f, 30.0f));
}

void PuppyFood::wrongFood() {
    if (fed) return;
    cancelInvoke();
    triggerToggle->triggerOff();
    sibling<Body>()->setKinematic(false);
    ai->changeState(NPC_AI::AiState::FreeRoam);
    play(wrongFoodAudio);
    invoke(&PuppyFood::showFoodTipMeat, rng().range(4.0f, 10.0f));
    // The collision has been off since `catFound`, so the puppy cannot be caught by it for these
    // 10 seconds. The meat tip, at 4 to 10 seconds, comes by the end of that time.
    invoke(&PuppyFood::reenablePuppyCollision, SULKING_TIME);
}

void PuppyFood::reenablePuppyCollision() {
    customCol->setEnabled(true);
}

void PuppyFood::correctFood(Ref<Object> food) {
    // Set even when `food` is null, and the rest of the sequence still runs: eating at 1 s, sleep
    // at 3.2 s, points at 4.2 s.
    fed = true;
    cancelInvoke();
    if (food) {
        // Without a `foodLocation` the food is put at the puppy's own position.
        food->setPosition((foodLocation ? *foodLocation : object()).position());
        foodRigidbody = food->get<Body>();
        if (foodRigidbody) foodRigidbody->setKinematic(true);
    }
    triggerToggle->triggerOff();
    ai->changeState(NPC_AI::AiState::Normal);
    invoke(&PuppyFood::playEatSound, TIME_TO_FIRST_BITE);
    invoke(&PuppyFood::changeToSleep, TIME_TO_SLEEP);
}

void PuppyFood::changeToSleep() {
    removeFood();
    // The alternate animation and the audio are switched on before the Normal state is entered
    // again, because `correctFood` had already entered it without them.
    ai->normalStats.useAlternateAnimation = true;
    ai->normalStats.audio.playAudio = true;
    ai->changeState(NPC_AI::AiState::Normal);
    if (interactionToUse) interactionToUse->activateInteraction();
    sibling<Body>()->setKinematic(true);
    invoke(&PuppyFood::addPoints, TIME_TO_POINTS);
    customCol->disableCustomCollision();
}

void PuppyFood::showPuppyTip() {
    showTip(StringKeys::CATCH_THE_PUPPY, 7);
}

void PuppyFood::showFoodTip() {
    showTip(StringKeys::BRING_SOME_FOOD_FOR_THE_PUPPY, 5);
}

void PuppyFood::showFoodTipMeat() {
    showTip(StringKeys::PUPPY_LIKES_MEAT_BRING_HIM_SOME_SAUSAGE_OR_STEAK, 5);
}

}  // namespace qm
