/*
 * Carries out what a confirmed popup asked for, in static functions that can be kept as plain
 * pointers. With no object to work on, those that act on the level take its controller from the
 * stored arguments through controllerIn(), and a null from there ends the call quietly.
 */
#include "gui/popups/popup_callback_manager.h"

#include "analytics/analytics_tutorials.h"
#include "flow/play/gameflow_controller.h"
#include "platform/scene/type.h"
#include "promotion/rater_controller.h"

namespace qm {
namespace {

/// The last argument, when there are as many as expected.
Ref<GameflowController> controllerIn(const PopupArgs& args, std::size_t expectedCount = 1) {
    // The count is compared first, so back() is not reached on an empty list. {level, controller}
    // with a count of 1 gives null, and so does {controller, level} with 2, because its last entry
    // is a level.
    const auto* controller =
        args.size() == expectedCount ? std::get_if<Ref<GameflowController>>(&args.back()) : nullptr;
    return controller ? *controller : nullptr;
}

void openLevelIn(const PopupArgs& args, bool withChallenge) {
    const Ref<GameflowController> controller = controllerIn(args, 2);
    if (!controller) return;
    const auto* level = std::get_if<LevelParams>(&args.front());
    // A first argument that is not a level does not stop the call: a default LevelParams is opened
    // instead.
    controller->openLevel(level ? *level : LevelParams(), withChallenge);
}

}  // namespace

void PopupCallbackManager::describe(Type<PopupCallbackManager>& type) {
    type.field("gameflowController", &PopupCallbackManager::gameflowController);
}

void PopupCallbackManager::onStart() {
    if (!gameflowController) gameflowController = sibling<GameflowController>();
}

void PopupCallbackManager::startTimeChallenge(const PopupArgs& args) {
    if (const auto controller = controllerIn(args)) controller->startTimeChallengeCount();
}

void PopupCallbackManager::openChooseLevel(const PopupArgs& args) {
    const auto controller = controllerIn(args);
    if (!controller) return;
    // Comes after the check, so a call that does nothing reports nothing.
    AnalyticsTutorials::nightModeUnlockedYesClicked();
    controller->actualExitToChooseLevel();
}

void PopupCallbackManager::abortTimeChallenge(const PopupArgs& args) {
    if (const auto controller = controllerIn(args)) controller->actualExitToMenu();
}

void PopupCallbackManager::doorAbortTimeChallenge(const PopupArgs& args) {
    if (const auto controller = controllerIn(args)) controller->openDoorLevel();
}

void PopupCallbackManager::openLevel(const PopupArgs& args) {
    openLevelIn(args, false);
}

void PopupCallbackManager::openLevelWithTimeChallenge(const PopupArgs& args) {
    openLevelIn(args, true);
}

void PopupCallbackManager::ratemeYesClicked(const PopupArgs&) {
    RaterController::raterYesClicked();
}

}  // namespace qm
