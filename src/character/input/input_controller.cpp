/*
 * Passes the requests of the input devices to one of two places: the movement controller for
 * steering, jumping, attacking and turning the camera, or the level's flow controller for most of
 * the rest. The second path goes through soloLevel(), whose result is empty in multiplayer, so
 * that those calls quietly do nothing there. The forwarding methods do not ask whether the game is
 * paused; callers that care have to ask playStandsStill() first.
 */
#include "character/input/input_controller.h"

#include "character/camera/camera_controller.h"
#include "character/camera/move_camera_3rd_person.h"
#include "character/movement/movement_controller.h"
#include "flow/doors/door_controller.h"
#include "flow/game_state.h"
#include "flow/play/gameflow_controller.h"
#include "flow/play/time_challenge_activator.h"
#include "multiplayer/multiplayer_gameflow_controller.h"
#include "platform/input/gestures.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "state/prefs_keys_main.h"
#include "world/interactions/interaction_controller.h"

namespace qm {
namespace {

// Measured along the ray from its origin at the camera, not from the dog.
constexpr float TAP_REACH = 8;
constexpr float SLOWEST_PLAY = 1e-3f;  // a time scale below this is a pause in all but name

/// The player's setting, from half the authored speed to twice that.
float cameraSpeed() {
    // The exponent runs from -1 to 1, so equal steps of the setting change the speed by equal
    // factors: 0 gives 0.5, 0.5 gives 1, 0.75 gives about 1.41 and 1 gives 2. The clamp keeps a
    // setting out of range within these ends.
    return std::exp2(2 * clamp01(PrefsKeysMain::getCameraSensitivity()) - 1);
}

}  // namespace

void InputController::describe(Type<InputController>& type) {
    type.field("moveController", &InputController::moveController)
        .field("gameflowController", &InputController::gameflowController)
        .field("timeChallengeLayer", &InputController::timeChallengeLayer);
}

bool InputController::playStandsStill() {
    // Either sign is enough: a time scale under 0.001 counts as a stop even when pausedGame is not
    // set. A GameState has to exist by then.
    return GameState::Instance()->pausedGame || Time::scale() < SLOWEST_PLAY;
}

Ref<GameflowController> InputController::soloLevel() const {
    // The mode is asked on each call and not remembered. The result is also empty when
    // gameflowController itself is, so callers test it in single player too.
    return GameState::MultiplayerMode() ? Ref<GameflowController>() : gameflowController;
}

void InputController::move(Vec2 moveDirection) {
    moveController->tryToMove(moveDirection);
}

void InputController::endMove(Vec2 moveDirection) {
    moveController->endMove(moveDirection);
}

void InputController::jump() {
    moveController->tryToJump();
}

void InputController::doubleJump() {
    moveController->tryToDoubleJump();
}

void InputController::attack1() {
    moveController->attack();
}

void InputController::processSwipe(Vec2 moveDirection) {
    // The sensitivity is applied here and in endSwipeWithValue() alike, so that the end of a swipe
    // is on the same scale as its course.
    moveController->rotateCamera(moveDirection * cameraSpeed());
}

void InputController::endSwipeWithValue(Vec2 moveDirection) {
    moveController->endCameraRotation(moveDirection * cameraSpeed());
}

void InputController::saveTimeToUpgradePrefs() {
    // This is a static call, so it needs no level and also works in multiplayer.
    GameflowController::saveTimeToUpgradePrefs();
}

void InputController::pause() {
    if (const auto level = soloLevel()) level->pauseGame();
    // The mode is asked again because an empty level does not prove multiplayer: it may be a
    // single-player scene without a flow controller, which gets no quit panel.
    if (!GameState::MultiplayerMode()) return;
    if (const auto online = MultiplayerGameflowController::Instance()) online->showQuitGamePanel(true);
}

void InputController::resume() {
    if (const auto level = soloLevel()) level->resumeGame();
}

void InputController::togglePause() {
    if (const auto level = soloLevel()) level->togglePause();
}

void InputController::interactionPressed() {
    if (const auto level = soloLevel()) level->toggleInteraction();
}

void InputController::playRecording() {
    if (const auto level = soloLevel()) level->playRecording();
}

void InputController::restartGame() {
    if (const auto level = soloLevel()) level->restartLevel();
}

void InputController::restartTimeChallenge() {
    if (const auto level = soloLevel()) level->restartTimeChallenge();
}

void InputController::openDoors() {
    if (const auto level = soloLevel()) level->openDoors();
}

void InputController::unlockLevel(int gemCost, LevelParams levelToUnlock) {
    if (const auto level = soloLevel()) level->unlockLevel(gemCost, levelToUnlock);
}

void InputController::getTimeChallengeForThisLevel(LevelParams levelRequired) {
    if (const auto level = soloLevel()) level->getTimeChallengeForThisLevel(levelRequired);
}

void InputController::FBPressed() {
    if (const auto level = soloLevel()) level->FBPressed();
}

void InputController::TWPressed() {
    if (const auto level = soloLevel()) level->TWPressed();
}

void InputController::exitToMenu() {
    if (const auto level = soloLevel()) level->exitToMenu();
}

void InputController::useWhatIsInReach() {
    const Ref<GameflowController> level = soloLevel();
    if (!level) return;
    const Ref<InteractionController> interactions = InteractionController::Instance();
    // An active interaction wins over a door whose button is showing, so one press does not do
    // both. With neither at hand the press has no effect.
    if (interactions && interactions->activeInteraction) {
        interactionPressed();
    } else if (level->doorController && level->doorController->ButtonWasDisplayed()) {
        openDoors();
    }
}

void InputController::singleTap(const Gesture& gesture) {
    const Ref<GameflowController> level = soloLevel();
    const Ref<GameState> state = GameState::Instance();
    // The tests run from left to right, so a missing level, as in multiplayer, ends the method
    // before the state is looked at.
    if (!level || state->cinematicAcive || !state->initializedScene || state->pausedGame) return;

    // The chain down to the third-person camera is followed without tests, so it has to be
    // complete by the time initializedScene is set.
    const Ref<Camera> camera = level->moveController->camController->camera3Person->camTransform->get<Camera>();
    const Camera::Ray ray = camera->rayThrough(gesture.position);
    const std::optional<CastHit> hit = physics().castRay(ray.origin, ray.direction, TAP_REACH, timeChallengeLayer);
    // The layer mask merely narrows the search; it is the component beside the collider that makes
    // it a challenge marker.
    if (hit && hit->collider->sibling<TimeChallengeActivator>()) level->timeChallengeActivatorEntered();
}

}  // namespace qm
