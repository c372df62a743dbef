/*
 * Builds the yard and measures the dog in it. The constructor loads the scene first, then has the
 * initializer create the dog from catalogue entry 0, and hands that dog to the movement controller
 * before the move state allows walking. The other methods read the dog's body and clips or step
 * the frames.
 */
#include "yard.h"

#include <algorithm>

#include "character/spawn/main_character_initializer.h"
#include "economy/catalogue/main_characters.h"
#include "flow/game_state.h"
#include "platform/animation/animation.h"

namespace qm {

Yard::Yard(const std::string& furniture, EngineOptions options) : Sandbox(std::move(options)) {
    GameState::setMultiplayerMode(false);
    // The floor box is 1 high around y = -0.5, so its top is at 0. `furniture` is appended to this
    // list and has to consist of unindented list items.
    load(R"(
- prefab: dog_catalogue
- {name: Floor, layer: Ground, BoxCollider: {size: [80, 1, 80], center: [0, -0.5, 0]}}
- {name: Start}
- prefab: player_rig
  set: {CharacterInitializer: {MainCharacterInitializer: {defaultSpawnPoint: Start, timeChallengeSpawnPoint: Start}}}
- prefab: level_controls
  set: {InputController: {InputController: {moveController: MovementController}}}
)" + furniture);
    player = componentOn<MainCharacterInitializer>("CharacterInitializer").InitializeCharacter(entry());
    controller().setPlayerObject(player);
    state().currentMoveState = MoveState::moveState::Walk;
    GameState::Instance()->initializedScene = true;
    wait(0.5s);
}

CharacterData& Yard::entry() const {
    return MainCharacters::Instance()->character(0);
}

Animation& Yard::clips() const {
    return *player->get<Animation>();
}

std::string Yard::showing() const {
    // The first of several equal weights wins. There has to be at least one clip, as
    // std::ranges::max has no result for an empty range.
    return std::ranges::max(clips().clipNames(), {}, [&](const std::string& clip) { return clips().weight(clip); });
}

float Yard::groundSpeed() const {
    return glm::length(body().velocity() * Vec3(1, 0, 1));
}

float Yard::peakWithin(Seconds duration) {
    // Heights below the floor are therefore reported as 0.
    float peak = 0;
    for (int frame = 0; frame * FRAME < duration.count(); ++frame) {
        frames();
        peak = std::max(peak, dog().position().y);
    }
    return peak;
}

}  // namespace qm
