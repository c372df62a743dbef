/*
 * Takes one spot at a time through offer, run and end. An accepted offer sits in
 * activeInteraction, and interactionActive tells a running spot from one only on offer. Starting
 * shows the text, freezes the dog and hands over to the spot's startInteraction; stopping hands
 * over to endInteraction and then clears both fields. setPlayer has to come first, because without
 * the dog's stats every offer is refused.
 */
#include "world/interactions/interaction_controller.h"

#include "character/animation/interaction_animation_manager.h"
#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "flow/doors/door_controller.h"
#include "flow/game_state.h"
#include "flow/play/gameflow_controller.h"
#include "flow/scoring/point_controller.h"
#include "gui/hud/game_gui_controller.h"
#include "platform/physics/body.h"
#include "platform/scene/singleton.h"
#include "platform/widgets/localization.h"
#include "world/interactions/interaction.h"
#include "world/interactions/interaction_stats.h"
#include "world/sounds/character_animation_sounds.h"

namespace qm {
namespace {

constexpr float TIP_SECONDS = 2;
// Rounds only the number on the label; the points paid are worked out from the unrounded
// pointsForCompletion.
constexpr int LABEL_POINTS_STEP = 25;

void showTip(GameGUIController& hud, const std::string& text) {
    hud.showTip(false, true, text, TIP_SECONDS, nullptr, {});
}

}  // namespace

void InteractionController::describe(Type<InteractionController>& type) {
    type.field("guiController", &InteractionController::guiController)
        .field("moveController", &InteractionController::moveController)
        .field("gameflow", &InteractionController::gameflow)
        .method("startActiveInteraction", &InteractionController::startActiveInteraction)
        .method("stopActiveInteraction", &InteractionController::stopActiveInteraction);
}

Ref<InteractionController> InteractionController::Instance() {
    return GameState::MultiplayerMode() ? findSingleton<InteractionController>()
                                        : findOrCreateSingleton<InteractionController>();
}

void InteractionController::SendCustomMessage(Ref<Object> receiver_, std::string_view fn, Ref<Object> sender) {
    if (receiver_ && !fn.empty()) receiver_->sendMessage(fn, sender);
}

// Needs a real object. A later call replaces all the player references together, so stats, body
// and layer belong to the same dog.
void InteractionController::setPlayer(Ref<Object> playerObject) {
    interactionStats = playerObject->get<qm::InteractionStats>();
    interactionAnimationManager = playerObject->get<qm::InteractionAnimationManager>();
    characterAnimSounds = playerObject->get<CharacterAnimationSounds>();
    playerRigidbody = playerObject->get<Body>();
    playerTransform = playerObject;
    playerLayer = playerObject->layer();
}

bool InteractionController::getIfInteractionAvailable(InteractionType type) const {
    return interactionStats && interactionStats->checkIfInteractionAvailable(type);
}

void InteractionController::setActiveInteraction(Ref<Interaction> newInteraction, bool showButton) {
    // A missing gameflow or door controller counts as not being at a door.
    const bool atDoor = gameflow && gameflow->doorController && gameflow->doorController->activeDoors;
    // A spot merely on offer blocks others too, until it is withdrawn or has ended.
    if (activeInteraction || atDoor || GameState::Instance()->parentSwitched ||
        !getIfInteractionAvailable(newInteraction->type)) {
        return;
    }
    activeInteraction = newInteraction;
    interactionActive = false;
    // An automatic spot ignores showButton and is started within this call.
    if (newInteraction->startAutomatically) {
        startActiveInteraction();
    } else if (showButton) {
        // The picture is chosen before the button appears, so it does not show the previous kind.
        if (guiController) guiController->setInteraction(newInteraction->type);
        setButtonVisible(true);
    }
}

void InteractionController::offerMayShow(InteractionType type) const {
    if (guiController) guiController->readInteractionArtAhead(type);
}

void InteractionController::desactivateInteraction(Ref<Interaction> newInteraction) {
    // Leaving the trigger during a run must not clear the active spot: stopActiveInteraction would
    // then return early, leaving the dog frozen and the reward unpaid.
    if (interactionActive || !activeInteraction || activeInteraction->type != newInteraction->type) return;
    activeInteraction = {};
    setButtonVisible(false);
}

void InteractionController::startActiveInteraction() {
    // A second press while the spot runs does nothing.
    if (!activeInteraction || interactionActive) return;
    Interaction& spot = *activeInteraction;
    showStartingText(spot);
    if (spot.changesStateToCinematic) setCinematic(spot, true);
    if (spot.freezePlayersRigidbody && playerRigidbody) playerRigidbody->setConstraints(Freeze::All);
    setButtonVisible(false);
    // Set before startInteraction, because a spot without a sequence is stopped inside that call.
    // Set afterwards, the flag would stay true with no spot active.
    interactionActive = true;
    spot.startInteraction();
}

void InteractionController::stopActiveInteraction() {
    // Once a run has ended, a repeated stop returns here, so the reward is not paid twice.
    if (!activeInteraction) return;
    Interaction& spot = *activeInteraction;
    showCompletedText(spot);
    if (spot.changesStateToCinematic) setCinematic(spot, false);
    spot.endInteraction();
    // Cleared only after endInteraction, so an offer made while the spot is still paying and
    // cleaning up is refused.
    activeInteraction = {};
    interactionActive = false;
}

// The flag is kept up to date even when there is no HUD.
void InteractionController::setButtonVisible(bool visible) {
    if (guiController) guiController->showInteraction(visible);
    interactionButtonVisible = visible;
}

void InteractionController::setCinematic(const Interaction& spot, bool cinematic) {
    GameState& state = *GameState::Instance();
    state.cinematicAcive = cinematic;
    // A start spot leaves the HUD alone and puts the dog into Walk when it ends; the other kinds
    // hide the HUD for the cut-scene and bring it back afterwards.
    if (spot.type != InteractionType::start) {
        if (guiController) guiController->showHud(!cinematic, state.timeChallenge, false, true);
    } else if (!cinematic) {
        MoveState::Instance()->currentMoveState = MoveState::moveState::Walk;
    }
}

void InteractionController::showStartingText(const Interaction& spot) {
    if (spot.startingText.empty() || !guiController) return;
    const std::string text = localize(spot.startingText);
    if (spot.tipInsteadOfStartingText) {
        showTip(*guiController, text);
    } else {
        guiController->showCompletedComboLabel(text, spot.startingTextColor);
    }
}

void InteractionController::showCompletedText(const Interaction& spot) {
    if (spot.completedText.empty() || !guiController) return;
    const std::string text = localize(spot.completedText);
    const int points = PointController::Instance()->multiplied(spot.pointsForCompletion);
    const std::string award = fmt::format(" + {}", PointController::roundedValue(points, LABEL_POINTS_STEP));
    const bool paysPoints = spot.pointsForCompletion > 0;
    if (spot.tipInsteadOfCompletedText) {
        showTip(*guiController, text);
        if (paysPoints) guiController->showCompletedComboLabel(award, spot.completedTextColor);
    } else {
        // If the rounded award is 50, the label reads "Nice" with " + 50" on the line below; with
        // no points to pay, just "Nice". The tip variant shows the award in a label of its own.
        guiController->showCompletedComboLabel(paysPoints ? text + "\n" + award : text, spot.completedTextColor);
    }
}

}  // namespace qm
