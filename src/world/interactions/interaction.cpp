/*
 * Carries one spot from the dog's first touch to the payout. Entering the trigger calls
 * activateInteraction, which only asks the controller to take the spot; the controller decides,
 * and later calls startInteraction and endInteraction. Starting places camera and dog and plays
 * the sequence, and ending releases them, pays and saves. isFirstTime, read from prefs at
 * creation, picks the reward and the camera setting for the whole visit, and finishing the spot
 * does not change it.
 */
#include "world/interactions/interaction.h"

#include "analytics/analytics_controller.h"
#include "character/camera/camera_controller.h"
#include "character/camera/move_camera_cinematic.h"
#include "character/movement/movement_controller.h"
#include "content/swap_shader_controller.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/levels/levels.h"
#include "flow/play/gameflow_controller.h"
#include "flow/scoring/point_controller.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "platform/sequencer/sequence.h"
#include "state/prefs_keys_interactions.h"
#include "world/interactions/events/interaction_event.h"
#include "world/interactions/interaction_stats.h"

namespace qm {
namespace {

// Empty when there is no Levels instance; loading and saving then use the key without a level.
std::optional<LevelParams> activeLevel() {
    const Ref<Levels> levels = Levels::Instance();
    return levels ? std::optional(levels->getActiveLevel()) : std::nullopt;
}

// Null without a move controller, and possibly with one, so callers test the result.
Ref<CameraController> camerasOf(const InteractionController& controller) {
    return controller.moveController ? controller.moveController->camController : nullptr;
}

// The first object moves and the second stays put; swapping the arguments turns the placement
// round.
void moveOnto(Object& moved, const Object& target) {
    moved.setPose(target.position(), target.rotation());
}

}  // namespace

// The run-time state isFirstTime and completedCount is not listed here, because loadFromPrefs
// fills it.
void Interaction::describe(Type<Interaction>& type) {
    type.field("type", &Interaction::type)
        .field("rewardFirstTime", &Interaction::rewardFirstTime)
        .field("rewardNextTime", &Interaction::rewardNextTime)
        .field("cinematicFirstTime", &Interaction::cinematicFirstTime)
        .field("cinematicNextTime", &Interaction::cinematicNextTime)
        .field("saveToPrefs", &Interaction::saveToPrefs)
        .field("savePrefsOnStart", &Interaction::savePrefsOnStart)
        .field("prefsID", &Interaction::prefsID)
        .field("isLevelExlusive", &Interaction::isLevelExlusive)
        .field("startingTextColor", &Interaction::startingTextColor)
        .field("startingText", &Interaction::startingText)
        .field("completedTextColor", &Interaction::completedTextColor)
        .field("completedText", &Interaction::completedText)
        .field("tipInsteadOfStartingText", &Interaction::tipInsteadOfStartingText)
        .field("tipInsteadOfCompletedText", &Interaction::tipInsteadOfCompletedText)
        .field("changesStateToCinematic", &Interaction::changesStateToCinematic)
        .field("objectToDisappear", &Interaction::objectToDisappear)
        .field("freezePlayersRigidbody", &Interaction::freezePlayersRigidbody)
        .field("cameraHandle", &Interaction::cameraHandle)
        .field("playerHandle", &Interaction::playerHandle)
        .field("positionCinematicCamera", &Interaction::positionCinematicCamera)
        .field("positionPlayerHandle", &Interaction::positionPlayerHandle)
        .field("positionCameraHandle", &Interaction::positionCameraHandle)
        .field("positionAroundPlayer", &Interaction::positionAroundPlayer)
        .field("usePlayersInteractionHandleIfPositioning", &Interaction::usePlayersInteractionHandleIfPositioning)
        .field("sequence", &Interaction::sequence)
        .field("partialPoints", &Interaction::partialPoints)
        .field("givePartialResourcesFirstTime", &Interaction::givePartialResourcesFirstTime)
        .field("givePartialResourcesNextTime", &Interaction::givePartialResourcesNextTime)
        .field("pointsForCompletion", &Interaction::pointsForCompletion)
        .field("sendMessageOnStart", &Interaction::sendMessageOnStart)
        .field("objectToCallOnStart", &Interaction::objectToCallOnStart)
        .field("methodName", &Interaction::methodName)
        .field("startAutomatically", &Interaction::startAutomatically)
        .field("ignoreCollision", &Interaction::ignoreCollision)
        .field("swapShaderController", &Interaction::swapShaderController)
        .field("revertShaderOnStart", &Interaction::revertShaderOnStart)
        .field("revertShaderOnEnd", &Interaction::revertShaderOnEnd)
        .field("triggerAchievement", &Interaction::triggerAchievement)
        .field("achievementId", &Interaction::achievementId)
        .method("activateInteraction", &Interaction::activateInteraction);
}

// A method name left over while sendMessageOnStart is off is not checked.
void Interaction::validate() const {
    if (sendMessageOnStart) checkMessage(objectToCallOnStart, methodName);
}

void Interaction::onCreate() {
    // Has to come before loadFromPrefs, which uses the ID as its key. Spots of one kind without an
    // authored ID share a key, so finishing one bath makes the other bath count as finished on the
    // next load, unless the records are kept per level.
    if (prefsID.empty()) prefsID = enumName(type);
    if (saveToPrefs) loadFromPrefs();
    if (const auto gameflow = Object::findFirst<GameflowController>()) {
        gameflow->onLevelSet.subscribe(this, &Interaction::onLevelSet);
    }
    // Not left to the start step: the level may be set, or the spot started, before that has come.
    if (!sequence) sequence = object().getInChildren<Sequence>();
    if (!swapShaderController) swapShaderController = sibling<SwapShaderController>();
}

// Lets a controller with swapOnEnable highlight the spot without waiting for the level event; the
// checks in onLevelSet still apply.
void Interaction::onEnable() {
    if (swapShaderController && swapShaderController->swapOnEnable) onLevelSet();
}

void Interaction::onStart() {
    // An automatic spot starts without showing the button, so it needs no button art.
    if (startAutomatically) return;
    if (const auto controller = InteractionController::Instance()) controller->offerMayShow(type);
}

// A level-exclusive spot without an active level falls back to the shared key. saveFinishedToPrefs
// makes the same choice, and the two must agree or a finished spot would load as new.
void Interaction::loadFromPrefs() {
    const std::optional<LevelParams> level = isLevelExlusive ? activeLevel() : std::nullopt;
    isFirstTime = level ? !PrefsKeysInteractions::getInteractionFinished(prefsID, *level)
                        : !PrefsKeysInteractions::getInteractionFinished(prefsID);
    completedCount = level ? PrefsKeysInteractions::getCompletedCount(prefsID, *level)
                           : PrefsKeysInteractions::getCompletedCount(prefsID);
}

// Leaves isFirstTime alone, so a save made at the start does not switch the reward that the same
// run pays at its end.
void Interaction::saveFinishedToPrefs() {
    completedCount = saturatingAdd(completedCount, 1);
    // Read even for a spot that is not level-exclusive, because the analytics report names the
    // level in either case.
    const std::optional<LevelParams> level = activeLevel();
    if (isLevelExlusive && level) {
        PrefsKeysInteractions::setInteractionFinished(prefsID, true, *level);
        PrefsKeysInteractions::setCompletedCount(prefsID, completedCount, *level);
    } else {
        PrefsKeysInteractions::setInteractionFinished(prefsID, true);
        PrefsKeysInteractions::setCompletedCount(prefsID, completedCount);
    }
    const std::string levelString = level ? level->makeString() : "unknown_level_error";
    // For a level-exclusive spot the reported ID is joined with the level: "bath" in a level whose
    // string is "L3" is sent as "bathL3", otherwise as plain "bath".
    AnalyticsController::reportInteractionCompleted(isLevelExlusive ? prefsID + levelString : prefsID, levelString);
}

void Interaction::onLevelSet() {
    // With swapOnce set, a spot finished before this visit is no longer highlighted; without it
    // the highlight returns each visit.
    if (!swapShaderController || (!isFirstTime && swapShaderController->swapOnce)) return;
    const Ref<InteractionController> controller = InteractionController::Instance();
    // Availability is false until setPlayer has supplied the dog's stats, so a call before that
    // highlights nothing.
    if (controller && controller->getIfInteractionAvailable(type)) swapShaderController->SwapAll();
}

// Goes by layer, so any collider on the dog's layer counts as the dog.
bool Interaction::isThePlayer(const Collider& other) const {
    const Ref<InteractionController> controller = InteractionController::Instance();
    return controller && other.object().layer() == controller->PlayerLayer();
}

void Interaction::onTriggerEnter(Collider& other) {
    // ignoreCollision silences only the trigger; activateInteraction can still be called directly.
    if (!ignoreCollision && isThePlayer(other)) activateInteraction();
}

void Interaction::onTriggerExit(Collider& other) {
    // isThePlayer is true only when a controller exists, which is why the instance is used here
    // without another check.
    if (!ignoreCollision && isThePlayer(other)) InteractionController::Instance()->desactivateInteraction(this);
}

void Interaction::activateInteraction() {
    if (const auto controller = InteractionController::Instance()) controller->setActiveInteraction(this, true);
}

// Expects startActiveInteraction as its caller, which has already frozen the body and marked the
// spot as running.
void Interaction::startInteraction() {
    InteractionController& controller = *InteractionController::Instance();
    if (sequence) {
        // The flags decide only about the camera. The dog is placed whenever there is a sequence.
        if (isFirstTime ? cinematicFirstTime : cinematicNextTime) placeCamera(controller);
        placePlayer(controller);
    }
    // Stops the trigger from offering the spot again while it runs; nothing in this class enables
    // the collider again. Should switching it off report an exit, desactivateInteraction ignores
    // it, because the spot already counts as running.
    if (const Ref<Collider> collider = sibling<Collider>()) collider->setEnabled(false);
    if (revertShaderOnStart && swapShaderController) swapShaderController->RevertAll();
    // Saving here makes the spot count as finished even if the cut-scene never reaches its end.
    if (saveToPrefs && savePrefsOnStart) saveFinishedToPrefs();
    if (sendMessageOnStart) InteractionController::SendCustomMessage(objectToCallOnStart, methodName, object());

    // With no cut-scene there are no events to end the spot, so it ends at once, and
    // endInteraction runs inside this call.
    if (!sequence) return controller.stopActiveInteraction();
    for (const Ref<SequenceEvent>& event : sequence->events()) {
        // Must be done before play, so that an event which ends or pays the spot knows which one
        // it serves. Other kinds of event are passed over.
        if (const auto own = event.as<InteractionEvent>()) own->belongTo(this);
    }
    sequence->play();
}

void Interaction::placeCamera(const InteractionController& controller) {
    const Ref<CameraController> cameras = camerasOf(controller);
    if (!cameras || !cameras->cameraCinematic) return;
    // Switched first, so that a handle which copies the cinematic camera's pose copies the one the
    // switch leaves.
    cameras->toggleCinematic(true, positionCinematicCamera);
    if (!cameraHandle) return;
    // With the handle already at the camera's pose, following it begins without a jump. When the
    // flag is off, the handle keeps its authored pose.
    if (positionCameraHandle) moveOnto(*cameraHandle, cameras->cameraCinematic->object());
    cameras->setCinematicTarget(cameraHandle);
}

void Interaction::placePlayer(const InteractionController& controller) {
    const Ref<Object> dog = controller.PlayerTransform();
    if (!dog) return;
    // This mode wins over positionPlayerHandle: the whole spot moves to the dog and the dog stays
    // where it is.
    if (positionAroundPlayer) {
        // The stats are not tested for null, because the controller accepts an offer only when
        // they exist.
        const Ref<Object> handle = controller.InteractionStats()->interactionHandle;
        moveOnto(object(), usePlayersInteractionHandleIfPositioning && handle ? *handle : *dog);
    } else if (playerHandle) {
        positionPlayerHandle ? moveOnto(*playerHandle, *dog) : moveOnto(*dog, *playerHandle);
    }
    // Comes after the placing: were the dog already a child, moving the handle onto it would drag
    // the dog along.
    if (playerHandle) dog->setParent(playerHandle);
}

void Interaction::endInteraction() {
    const InteractionController& controller = *InteractionController::Instance();
    if (const Ref<Body> body = controller.PlayerRigidbody(); body && freezePlayersRigidbody) {
        // Replaces the Freeze::All set at the start: the dog can change position again, but
        // physics still may not rotate it.
        body->setConstraints(Freeze::Rotation);
    }
    // The camera was switched only if the flag for this visit asked for it, so there may be
    // nothing to switch back.
    if (const Ref<CameraController> cameras = camerasOf(controller); cameras && cameras->cameraCinematicActive) {
        cameras->toggleCinematic(false, true);
    }

    payAndRemember();
    if (objectToDisappear) objectToDisappear->destroy();
    // The spot of kind start is the run's opening, and its end is what lets the game begin.
    if (type == InteractionController::InteractionType::start && controller.gameflow) {
        controller.gameflow->actualGameStart();
    }
    if (revertShaderOnEnd && swapShaderController) swapShaderController->RevertAll();
    if (triggerAchievement) AchievementsController::Instance()->SubmitAchievement(100, achievementId);

    if (const Ref<Object> dog = controller.PlayerTransform()) {
        dog->setParent({});
        // Keeps the heading and drops any tilt taken over from the handle: angles of (12, 90, 5)
        // become (0, 90, 0).
        dog->setEulerAngles({0, dog->eulerAngles().y, 0});
    }
    if (controller.moveController) controller.moveController->tryToMove(Vec2(0));
}

void Interaction::payAndRemember() {
    if (const auto wallet = GameplayResources::Instance(); wallet && reward().type != RewardData::RewardType::None) {
        wallet->addReward(reward(), GameplayResources::Source::Interaction, true, isFirstTime);
    }
    if (pointsForCompletion > 0) PointController::Instance()->addPoints(pointsForCompletion, false);
    // The exact opposite of the savePrefsOnStart test in startInteraction, so one run raises the
    // count once: from 2 to 3, not to 4.
    if (saveToPrefs && !savePrefsOnStart) saveFinishedToPrefs();
}

int Interaction::getPartialGold() const {
    return partialAmount(reward().minGold, reward().gold);
}

int Interaction::getPartialGems() const {
    return partialAmount(reward().minGems, reward().gems);
}

// Gives 0 unless this visit pays in parts and the reward is money.
int Interaction::partialAmount(int least, int most) const {
    const bool paysPartly = isFirstTime ? givePartialResourcesFirstTime : givePartialResourcesNextTime;
    if (!paysPartly || reward().type != RewardData::RewardType::Money) return 0;
    // The upper bound is passed one higher, so 10 to 20 asks for range(10, 21); at the largest
    // int, saturatingAdd keeps the sum from wrapping to a negative bound. Without randomness the
    // least amount is ignored.
    return reward().resourcesRandom ? rng().range(least, saturatingAdd(most, 1)) : most;
}

}  // namespace qm
