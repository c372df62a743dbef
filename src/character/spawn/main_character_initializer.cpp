/*
 * Picks a spawn point from the game state and the door last used, creates the player's dog there
 * and writes the catalogue entry into the new model. Choosing a point always yields an object, so
 * creation needs no failure path for it. The step that fills in the model is static and uses
 * nothing of this component.
 */
#include "character/spawn/main_character_initializer.h"

#include "character/stats/character_stats.h"
#include "economy/catalogue/character_data.h"
#include "flow/game_state.h"
#include "platform/core/log.h"
#include "platform/physics/body.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"
#include "state/prefs_keys.h"

namespace qm {

void CharacterSpawnPoint::describe(Type<CharacterSpawnPoint>& type) {
    type.field("cameFromLevel", &CharacterSpawnPoint::cameFromLevel);
}

void MainCharacterInitializer::describe(Type<MainCharacterInitializer>& type) {
    type.field("doorSpawnPoints", &MainCharacterInitializer::doorSpawnPoints)
        .field("timeChallengeSpawnPoint", &MainCharacterInitializer::timeChallengeSpawnPoint)
        .field("defaultSpawnPoint", &MainCharacterInitializer::defaultSpawnPoint);
}

void MainCharacterInitializer::onCreate() {
    if (doorSpawnPoints.empty()) doorSpawnPoints = Object::findAll<CharacterSpawnPoint>();
}

void MainCharacterInitializer::onStart() {
    // Reported but not fatal, since getSpawnPoint can fall back on this object.
    if (!defaultSpawnPoint || !timeChallengeSpawnPoint) {
        logError("CharacterInitializer basic spawnpoints are unassigned");
    }
}

Ref<Object> MainCharacterInitializer::InitializeCharacter(const CharacterData& playerCharacter) {
    const Object& point = *getSpawnPoint();
    const Ref<Object> dog = instantiate(playerCharacter.characterPrefab, point.position(), point.rotation());
    setCharacterDataFromPrefab(*dog, playerCharacter);
    dog->setName("Player");
    return dog;
}

Ref<Object> MainCharacterInitializer::getSpawnPoint() const {
    // A challenge never looks at the door: if its own point is missing, the default is next.
    const Ref<Object> chosen = GameState::Instance()->timeChallenge ? timeChallengeSpawnPoint : doorSpawnPoint();
    if (chosen) return chosen;
    return defaultSpawnPoint ? defaultSpawnPoint : Ref<Object>(object());
}

Ref<Object> MainCharacterInitializer::doorSpawnPoint() const {
    const LevelParams from = PrefsKeys::getDoorFrom();
    // Without this return, a point whose own level type was left at None could match a player who
    // came through no door.
    if (from.type == PrefsKeys::LevelType::None) return {};
    for (const Ref<CharacterSpawnPoint>& point : doorSpawnPoints) {
        // Empty entries are skipped, and if two points name the same level the first one wins.
        if (point && point->cameFromLevel == from) return point->object();
    }
    return {};
}

void MainCharacterInitializer::setCharacterDataFromPrefab(Object& obj, const CharacterData& playerCharacter) {
    // The model must carry CharacterStats with its walk and attack stats already linked, as none
    // of them is checked.
    CharacterStats& model = *obj.get<CharacterStats>();
    model.walkStats->data = playerCharacter.stats;
    model.attackStats->stats = playerCharacter.attackStats;

    if (playerCharacter.cameraDistance > 0) model.cameraDistance = playerCharacter.cameraDistance;
    // A height from the catalogue is final, while the model's own is for scale 1 and grows with
    // the dog: 1.2 at scale 0.5 gives 0.6. The result replaces the model's value, so this expects
    // a freshly created model.
    model.lookatHeight =
        playerCharacter.lookatHeight > 0 ? playerCharacter.lookatHeight : model.lookatHeight * playerCharacter.scale;

    if (const Ref<Body> body = obj.get<Body>(); body && playerCharacter.mass > 0) body->setMass(playerCharacter.mass);
    obj.setLocalScale(Vec3(playerCharacter.scale));
    if (playerCharacter.material) model.characterRenderer->setMaterial(playerCharacter.material);

    if (!GameState::MultiplayerMode()) return;
    // A name tag is of one size on every dog.
    for (const Ref<Object>& child : obj.children()) {
        // Dividing cancels the parent's scale, which must not be 0: on a dog of scale 2 a tag of 1
        // becomes 0.5 and still appears as 1.
        if (child->name() == "Nickname") child->setLocalScale(child->localScale() / playerCharacter.scale);
    }
}

}  // namespace qm
