/*
 * Creates the selected dog and hands it in turn to its collision handler, the game flow and the
 * dressing step.
 */
#include "flow/play/object_initializer.h"

#include "character/movement/collision_handler.h"
#include "character/spawn/main_character_initializer.h"
#include "character/stats/character_stats.h"
#include "economy/catalogue/main_characters.h"
#include "economy/dressing/stuff_initializer.h"
#include "flow/play/gameflow_controller.h"
#include "platform/scene/type.h"

namespace qm {

void ObjectInitializer::describe(Type<ObjectInitializer>& type) {
    type.field("characterInit", &ObjectInitializer::characterInit)
        .field("stuffInitializer", &ObjectInitializer::stuffInitializer);
}

void ObjectInitializer::initializeScene(GameflowController& gf) {
    gameFlow = gf;
    const Ref<Object> dog = characterInit->InitializeCharacter(MainCharacters::Instance()->selectedCharacter());
    dog->get<CollisionHandler>()->moveController = gf.moveController;
    gf.setPlayerObject(dog);
    // The stuff initializer is given the dog's stats first, since initializeStuff takes no dog of
    // its own and has to work with the one set here.
    stuffInitializer->setPlayer(dog->get<CharacterStats>());
    stuffInitializer->initializeStuff();
}

}  // namespace qm
