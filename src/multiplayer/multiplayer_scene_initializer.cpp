/*
 * Turns a loaded level into one for a room, and restores it on request. onCreate converts in a
 * fixed order: single-player objects go, scoring props get networked twins, and the network
 * controllers are switched on last. The lists filled along the way are what ResetScene works from.
 * Props that can break are also kept as unconverted copies, from which replaceBrokenProps rebuilds
 * them. When somebody enters the room, the owner of this object's network view tells them which of
 * those props are gone.
 */
#include "multiplayer/multiplayer_scene_initializer.h"

#include <algorithm>

#include "content/quality/quality_adapters.h"
#include "flow/doors/door_controller.h"
#include "flow/game_state.h"
#include "flow/play/gameflow_controller.h"
#include "flow/play/object_initializer.h"
#include "flow/play/time_challenge_activator.h"
#include "flow/scoring/combo.h"
#include "flow/tutorial/tutorial_singleton.h"
#include "multiplayer/multiplayer_gameflow_controller.h"
#include "multiplayer/network_init_rigidbody.h"
#include "multiplayer/network_points.h"
#include "platform/physics/body.h"
#include "platform/physics/layers.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/type.h"
#include "promotion/replays/everyplay_replayer.h"
#include "world/ambience/music_player.h"
#include "world/breakables/custom_fracture.h"
#include "world/breakables/fracture_replace.h"
#include "world/interactions/interaction.h"
#include "world/interactions/interaction_controller.h"

namespace qm {
namespace {

/// Inactive ones too: the level's night side may be switched on later.
template <class T>
std::vector<Ref<T>> allInScene() {
    return Object::findAll<T>(Inactive::Include);
}

template <class... T>
void destroyObjectsWith() {
    // Destroys the whole object that carries the component, with whatever else is on it. The comma
    // fold goes through the types in the order given.
    const auto destroyAll = [](const auto& components) {
        for (const auto& component : components) component->object().destroy();
    };
    (destroyAll(allInScene<T>()), ...);
}

void removeChunks() {
    const int layer = layerNamed("Chunks");
    for (const Ref<Body>& body : allInScene<Body>()) {
        // Chunks that still hang under a parent are kept; only loose ones at the top of the scene
        // go.
        if (body->object().layer() == layer && !body->object().parent()) body->object().destroy();
    }
}

template <class Twin>
void resetProps(std::vector<Ref<Twin>>& twins) {
    std::erase(twins, nullptr);
    for (auto twin = twins.rbegin(); twin != twins.rend(); ++twin) {
        placeProp((*twin)->object(), (*twin)->StartPosition(), (*twin)->StartRotation());
        (*twin)->Reset();
    }
}

}  // namespace

void MultiplayerSceneInitializer::describe(Type<MultiplayerSceneInitializer>& type) {
    type.field("additionalObjectsToDestroy", &MultiplayerSceneInitializer::additionalObjectsToDestroy)
        .remote("removeBrokenProp", &MultiplayerSceneInitializer::removeBrokenProp);
}

// The tests go from large to small, as a requirement of 9 would pass all three. Results never drop
// as the input grows: 5 and 6 both give 4, 8 and 9 both give 6, and 2 stays 2.
int MultiplayerSceneInitializer::easedRequirement(int requiredItems) {
    if (requiredItems >= REQUIRED_ITEMS_LARGE_COMBO) return requiredItems - 3;
    if (requiredItems >= REQUIRED_ITEMS_MEDIUM_COMBO) return requiredItems - 2;
    if (requiredItems >= REQUIRED_ITEMS_SMALL_COMBO) return requiredItems - 1;
    return requiredItems;
}

void MultiplayerSceneInitializer::onCreate() {
    const Ref<Object> networkControllers = Object::find("NetworkControllers", Inactive::Include);
    if (!GameState::MultiplayerMode()) {
        if (networkControllers) networkControllers->destroy();
        return destroy();
    }
    instance = this;
    removeSinglePlayerParts();
    for (const Ref<Object>& unwanted : additionalObjectsToDestroy) {
        if (unwanted) unwanted->destroy();
    }
    convertProps();
    // tellOfBrokenProps sends through this view, so it is put in place before the subscription.
    object().getOrAdd<NetworkView>();
    realtime().playerEntered.subscribe(this, &MultiplayerSceneInitializer::tellOfBrokenProps);
    // Switched on last, so that components that wake with it find the twins in place.
    if (networkControllers) networkControllers->setActive(true);
}

void MultiplayerSceneInitializer::onStart() {
    MultiplayerGameflowController::Instance()->initialize(musicPlayer);
}

void MultiplayerSceneInitializer::removeSinglePlayerParts() {
    if (const auto gameflow = Object::findFirst<GameflowController>()) {
        objectInitializer = gameflow->initializer;
        musicPlayer = gameflow->musicPlayer;
    }
    destroyObjectsWith<TimeChallengeActivator, GameflowController, TutorialSingleton, DoorController,
                       InteractionController, EveryplayReplayer>();
    for (const Ref<Interaction>& interaction : allInScene<Interaction>()) interaction->destroy();
    if (!objectInitializer) objectInitializer = Object::findFirst<ObjectInitializer>();
}

void MultiplayerSceneInitializer::convertProps() {
    const Ref<Object> store = Object::create("Spares", object());
    store->setActive(false);
    // The list is gathered once, before the loop makes any copies, so the copies under Spares are
    // not converted, although the search includes inactive objects.
    for (const Ref<Points>& points : allInScene<Points>()) {
        Object& prop = points->object();
        if (prop.get<customFracture>()) {
            // Copied before convert, so the copy still carries the original Points, which
            // replaceBrokenProps looks for.
            spares.push_back({prop, instantiate(prop, store), prop.parent(), prop.position()});
        }
        convert(*points);
    }
    combos = allInScene<Combo>();
    // Easing must happen once per combo: 9 becomes 6, and a second pass would make it 4.
    for (const Ref<Combo>& combo : combos) combo->requiredItems = easedRequirement(combo->requiredItems);
}

void MultiplayerSceneInitializer::convert(Points& points) {
    Object& prop = points.object();
    if (points.isBaseClass()) {
        allNetworkPointsOnScene.push_back(replaceByTwin<NetworkPoints>(points));
    } else {
        // The cast relies on isBaseClass being false only for PointsOnCollision and what derives
        // from it.
        allNetworkPointsOnCollisionOnScene.push_back(
            replaceByTwin<NetworkPointsOnCollision>(static_cast<PointsOnCollision&>(points)));
    }
    // One that is about to be swapped for its breakable version is not there for long enough to be shown to newcomers.
    if (points.isBaseClass() || !prop.get<FractureReplace>()) {
        prop.getOrAdd<NetworkView>();
        prop.getOrAdd<NetworkInitRigidbody>();
    }
    std::ranges::copy(prop.getAll<ResetObjectInterface>(), std::back_inserter(allObjectsToReset));
}

void MultiplayerSceneInitializer::replaceBrokenProps() {
    for (Spare& spare : spares) {
        // The reference may be empty already, or the prop may be doomed, still there but about to
        // go. Both count as broken.
        if (spare.prop && !spare.prop->doomed()) continue;
        spare.prop = instantiate(*spare.copy, spare.parent);
        convert(*spare.prop->get<Points>());
    }
}

void MultiplayerSceneInitializer::tellOfBrokenProps(int newcomer) {
    NetworkView& view = *sibling<NetworkView>();
    // Each peer hears that a player entered. This test leaves one sender, instead of the same
    // message from everybody.
    if (!view.isMine()) return;
    for (const Spare& spare : spares) {
        if (spare.prop && !spare.prop->doomed()) continue;
        // The call goes to all others, so the newcomer's number travels along and removeBrokenProp
        // does nothing elsewhere.
        view.call(NetworkView::To::Others, *this, &MultiplayerSceneInitializer::removeBrokenProp, newcomer,
                  spare.place);
    }
}

void MultiplayerSceneInitializer::removeBrokenProp(int newcomer, Vec3 place) {
    constexpr float SAME_PLACE = 0.001f;
    if (newcomer != realtime().localPlayer()) return;
    for (const Spare& spare : spares) {
        // Compares recorded starting places, not where props are now, so one that was pushed away
        // is still found. Its copy stays, and the next ResetScene rebuilds it.
        if (spare.prop && glm::distance(spare.place, place) < SAME_PLACE) spare.prop->destroy();
    }
}

void MultiplayerSceneInitializer::registerNewFracturePoints(PointsOnCollision& points,
                                                            const FractureReplace& fractureReplace, Vec3 localScale,
                                                            Quat startRotation, Ref<Object> startParent,
                                                            Ref<customFracture> customFractureReference,
                                                            Ref<ChangeCustomColor> customColor) {
    // The record reads scoring and start position from points, so it is made before replaceByTwin
    // puts a twin in its stead. Without a customColor, quality 1 and no material are stored.
    allFracturePointsOnScene.push_back({
        .fracturedObject = fractureReplace.fracturedObject,
        .customFractureReference = customFractureReference,
        .scoring = FracturePoints::Scoring::of(points),
        .startPosition = points.StartPosition(),
        .startScale = localScale,
        .startRotation = startRotation,
        .startParent = startParent,
        .minimumQualityToChange = customColor ? customColor->minimumQualityToChange : 1,
        .newMaterial = customColor ? customColor->newMaterial : nullptr,
    });
    replaceByTwin<NetworkPointsOnCollision>(points);
}

void MultiplayerSceneInitializer::ResetScene() {
    removeChunks();
    resetProps(allNetworkPointsOnCollisionOnScene);
    resetProps(allNetworkPointsOnScene);
    for (FracturePoints& record : allFracturePointsOnScene) record.restore();
    // Comes after resetProps, so rebuilt props, which are new already, are not reset there. Their
    // hooks do run in the last loop.
    replaceBrokenProps();
    for (const Ref<Combo>& combo : combos) {
        if (combo) combo->reset();
    }
    std::erase(allObjectsToReset, nullptr);
    for (const Ref<ResetObjectInterface>& hook : allObjectsToReset) hook->reset();
}

}  // namespace qm
