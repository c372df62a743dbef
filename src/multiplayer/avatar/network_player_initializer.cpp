/*
 * Brings the player's own dog into the room and dresses each avatar as it is created. The outfit
 * travels as instantiation data: it is packed in the order of `OUTFIT` and unpacked by the same
 * positions, so the two ends must change together. The callback that turns a dog's prefab name
 * into an avatar is set in `onCreate()`, before `onStart()` instantiates by that name alone. The
 * new dog is then taken over locally, and only after that do the ping checks and the controllers
 * start.
 */
#include "multiplayer/avatar/network_player_initializer.h"

#include <algorithm>

#include "analytics/multiplayer/network_analytics_helper.h"
#include "character/animation/animation_manager.h"
#include "character/movement/movement_controller.h"
#include "character/spawn/main_character_initializer.h"
#include "character/stats/character_stats.h"
#include "economy/catalogue/main_characters.h"
#include "economy/dressing/stuff_initializer.h"
#include "multiplayer/avatar/network_spawn_controller.h"
#include "multiplayer/connection/ping_checker.h"
#include "multiplayer/network_player.h"
#include "multiplayer/network_utils.h"
#include "platform/physics/layers.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/type.h"
#include "state/prefs_keys.h"

namespace qm {
namespace {

using enum PrefsKeys::StuffType;

/// What an avatar's instantiation data holds; -1 is no accessory.
constexpr std::array OUTFIT{Character, Collar, Glasses, Hat, Shoes};
/// Clears a tall hat.
constexpr float NAME_ABOVE_HEAD = 0.36f;

// An accessory may be missing, so its fallback is -1, but there has to be a dog, so that one falls
// back to 0. With nothing chosen the outfit is {0, -1, -1, -1, -1}.
std::vector<int> chosenOutfit() {
    std::vector<int> outfit;
    outfit.reserve(OUTFIT.size());
    for (const auto kind : OUTFIT) outfit.push_back(PrefsKeys::getSelectedStuff(kind, kind == Character ? 0 : -1));
    return outfit;
}

}  // namespace

void NetworkPlayerInitializer::describe(Type<NetworkPlayerInitializer>& type) {
    type.field("avatarPrefab", &NetworkPlayerInitializer::avatarPrefab)
        .field("Controllers", &NetworkPlayerInitializer::Controllers)
        .field("stuffInitializer", &NetworkPlayerInitializer::stuffInitializer);
}

void NetworkPlayerInitializer::onCreate() {
    spawnController = Object::findFirst<NetworkSpawnController>();
    // The callback is kept outside this component and may outlive it. It therefore holds a `Ref`
    // and tests it; once the component is gone, every name gives an empty node.
    realtime().templates = [self = Ref<NetworkPlayerInitializer>(this)](const std::string& name) {
        return self ? self->avatarOf(name) : Node();
    };
}

Node NetworkPlayerInitializer::avatarOf(const std::string& dogPrefab) const {
    const auto& dogs = MainCharacters::Instance()->characters;
    // The name becomes part of the text parsed below, so this test has to come first: only a
    // string equal to a catalogue prefab gets that far.
    if (std::ranges::count(dogs, Prefab{dogPrefab}, &CharacterData::characterPrefab) == 0) return {};
    return Node::parse("{prefab: " + avatarPrefab.name + ", with: {dog: " + dogPrefab + "}}", "an avatar");
}

void NetworkPlayerInitializer::onStart() {
    // A dog that is already there is kept, so starting again makes no second one.
    if (playerInstance) return;
    realtime().playerName = NetworkUtils::Nickname();

    // In a level without spawn points the dog starts where this object stands, and its spawn point
    // ID is left unset.
    const Ref<NetworkSpawnPoint> point = spawnController->GetRandomSpawnPoint();
    const Object& place = point ? point->object() : object();
    const std::string& dogPrefab = MainCharacters::Instance()->selectedCharacter().characterPrefab.name;
    playerInstance = realtime().instantiate(dogPrefab, place.position(), place.rotation(), chosenOutfit());
    takeControl();

    const Ref<NetworkPlayer> player = playerInstance->get<NetworkPlayer>();
    if (point) player->setSpawnPointID(point->ID());
    sibling<PingChecker>()->RegisterPlayer(player);
    Controllers->setActive(true);
    NetworkAnalyticsHelper::Instance()->LevelLoaded();
}

void NetworkPlayerInitializer::takeControl() const {
    Object& dog = *playerInstance;
    dog.setName("Player");
    dog.setTag(NetworkPlayer::OWN_TAG);
    dog.setLayer(layerNamed("Player"));
    dog.findBelow(NetworkPlayer::NAME_TAG)->setActive(false);
    // Like any avatar, it has its catalogue data and its accessories from its creation; the stored choice has the
    // last word on its own dog.
    stuffInitializer->setPlayer(dog.get<CharacterStats>());
    // Dresses the model handed over by `setPlayer()` just before, so the two calls must keep this
    // order.
    stuffInitializer->initializeStuff();
    if (const auto movement = Object::findFirst<MovementController>()) movement->setPlayerObject(dog);
}

void NetworkCharacterInitializer::onCreate() {
    std::vector<int> outfit = sibling<NetworkView>()->instantiationData();
    // Makes the five indexes below valid whatever the length of the data. {2, 7} becomes {2, 7,
    // -1, -1, -1}: dog 2 with collar 7 and nothing else.
    outfit.resize(OUTFIT.size(), -1);
    const CharacterData& dog = MainCharacters::Instance()->character(outfit[0]);
    MainCharacterInitializer::setCharacterDataFromPrefab(object(), dog);
    sibling<AnimationManager>()->InitializeScale(dog.scale);

    const Ref<CharacterStats> model = sibling<CharacterStats>();
    StuffInitializer& wardrobe = *Object::findFirst<StuffInitializer>();
    wardrobe.setPlayer(model);
    wardrobe.initializeStaffWithNumber(outfit[0], outfit[1], outfit[2], outfit[3], outfit[4]);

    // The tag's position is in the dog's own units, so the gap is divided by the scale to look the
    // same above every dog. At scale 2 it is 0.36 / 2 = 0.18 locally, which is 0.36 again in the
    // world. The hat grip is measured only now, after the dog's data and scale have been applied.
    const float headHeight = object().pointToLocal(model->hatGrip->position()).y;
    object().findBelow(NetworkPlayer::NAME_TAG)->setLocalPosition(UP * (headHeight + NAME_ABOVE_HEAD / dog.scale));
}

}  // namespace qm
