/*
 * Puts a dog from the catalogue on its slot in the shop as a mere model. `onCreate` looks up the
 * dog by the slot's number and builds it, and `onStart` then centres it and starts its idle
 * animation, relying on the references that the building stored.
 */
#include "economy/customization/character_customization_initializer.h"

#include "character/animation/interaction_animation_manager.h"
#include "character/movement/collision_handler.h"
#include "character/stats/character_stats.h"
#include "economy/catalogue/main_characters.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {

void CharacterCustomizationInitializer::describe(Type<CharacterCustomizationInitializer>& type) {
    type.field("characterNumber", &CharacterCustomizationInitializer::characterNumber)
        .field("characterScale", &CharacterCustomizationInitializer::characterScale)
        .field("yRotation", &CharacterCustomizationInitializer::yRotation);
}

void CharacterCustomizationInitializer::onCreate() {
    InitializeCharacter(MainCharacters::Instance()->character(characterNumber));
}

void CharacterCustomizationInitializer::onStart() {
    charTransform->setLocalPosition(Vec3(0));
    interactionAnimationManager->playMenuIdleAnimation();
}

// The prefab must carry a collision handler, a body, a collider, an animation manager and stats,
// because each is used without a test.
Ref<Object> CharacterCustomizationInitializer::InitializeCharacter(const CharacterData& playerCharacter) {
    charTransform = instantiate(playerCharacter.characterPrefab, Vec3(0), NO_ROTATION);
    Object& model = *charTransform;
    // Switches the part off before destroying it, so it is already inactive whenever the
    // destruction takes effect.
    const auto strip = [](Component& part) {
        part.setEnabled(false);
        part.destroy();
    };
    strip(*model.get<CollisionHandler>());
    strip(*model.get<Body>());
    strip(*model.get<Collider>());
    model.setTag("");

    interactionAnimationManager = model.get<InteractionAnimationManager>();
    stats = model.get<CharacterStats>();
    stats->walkStats->data = playerCharacter.stats;
    // A dog without a material of its own keeps the one from its prefab.
    if (playerCharacter.material) stats->characterRenderer->setMaterial(playerCharacter.material);

    // Parenting comes before scale, position and angles, since those are local and are meant
    // relative to the slot.
    model.setParent(object(), false);
    model.setLocalScale(Vec3(characterScale));
    model.setLocalPosition(Vec3(0));
    model.setEulerAngles({0, yRotation, 0});
    model.setName("character");
    return charTransform;
}

}  // namespace qm
