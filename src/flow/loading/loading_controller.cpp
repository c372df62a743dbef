/*
 * Runs the loading screen, from an optional advert to the loaded level. After a short delay it
 * shows an advert or starts loading at once; advert feedback or the time-out in `onFrame` also
 * leads to `startLoadingLevel`, where a flag lets only the first call through. An additive load is
 * then followed frame by frame through `async`, and ends in `finishLoad`. A plain load replaces
 * the scene and leaves `async` empty.
 */
#include "flow/loading/loading_controller.h"

#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "gui/overlay/loading_bar.h"
#include "platform/audio/audio_listener.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "promotion/adverts/advanced_ads.h"

namespace qm {
namespace {

constexpr double START_DELAY = 0.25;
constexpr float TIME_SCALE_BEHIND_ADVERT = 1e-6f;
constexpr float DEBUG_FILL_SECONDS = 5;

}  // namespace

void LoadingController::describe(Type<LoadingController>& type) {
    type.field("DEBUG", &LoadingController::DEBUG)
        .field("waitForDestroySignal", &LoadingController::waitForDestroySignal)
        .field("loadAdditive", &LoadingController::loadAdditive)
        .field("root", &LoadingController::root)
        .field("listener", &LoadingController::listener)
        .field("tiemoutTime", &LoadingController::tiemoutTime)
        .field("timeoutAdsPressed", &LoadingController::timeoutAdsPressed)
        .method("notificationFromAnimation", &LoadingController::notificationFromAnimation);
}

void LoadingController::onCreate() {
    // A newer loading screen replaces the older one, so `Instance` refers to the latest.
    if (instance) instance->object().destroy();
    instance = this;
    realT = Time::real();
    progress = sibling<LoadingBar>();
}

void LoadingController::onStart() {
    invoke(&LoadingController::startDelayed, START_DELAY);
}

void LoadingController::startDelayed() {
    if (!AdvancedAds::getAdsEnabled() || GameState::MultiplayerMode()) return startLoadingLevel();
    AdvancedAds::Instance()->showAd();
}

void LoadingController::adsFeedbackAdmobPressed() {
    // The limit is still measured from creation, not from the press. It uses real time, so it
    // keeps running while the game is slowed almost to a stop.
    tiemoutTime = timeoutAdsPressed;
    Time::setScale(TIME_SCALE_BEHIND_ADVERT);
}

void LoadingController::adsFeedbackAdmobClosed() {
    // Once more than one real second has passed since creation, the next frame starts the load,
    // even if no other feedback arrives.
    tiemoutTime = 1;
    Time::setScale(1);
}

void LoadingController::startLoadingLevel() {
    if (isLevelLoading) return;
    isLevelLoading = true;
    // The time-out can fire while the advert still holds the game slowed, so normal speed is
    // restored here as well.
    Time::setScale(1);
    levelName = Levels::Instance()->getSelectedLevelScene();
    startRoutine(LoadALevel(levelName));
}

Routine LoadingController::LoadALevel(std::string scene) {
    if (DEBUG) {
        co_await nextFrame();
        co_return;
    }
    if (!loadAdditive) co_return runtime().loadScene(scene);
    async = runtime().loadSceneAdditive(scene);
    while (!async->done) co_await nextFrame();
}

void LoadingController::onFrame() {
    if (!isLevelLoading && Time::real() - realT > tiemoutTime) startLoadingLevel();

    if (DEBUG) {
        progress->setProgress(progressValue);
        progressValue += Time::delta() / DEBUG_FILL_SECONDS;
    } else if (async && !async->done) {
        // While the scene loads the bar follows its progress; once it is done, `notificationSend`
        // makes sure that `finishLoad` runs only once.
        progress->setProgress(async->progress);
    } else if (async && !notificationSend) {
        finishLoad();
    }
}

void LoadingController::finishLoad() {
    progress->setProgress(1);
    // When waiting for a signal, the screen stays up with a full bar, but its listener is already
    // removed.
    if (!waitForDestroySignal) return hideLoading();
    notificationSend = true;
    dropListener();
}

void LoadingController::hideLoading() {
    notificationSend = true;
    // The callback is passed by name, so it must match the method registered in `describe`.
    progress->animatePanelWithNotify(object(), "notificationFromAnimation");
    dropListener();
}

void LoadingController::hideLoadingForce() {
    if (root) root->destroy();
}

void LoadingController::notificationFromAnimation() {
    // Only an additive load leaves this screen's objects beside the level, so only then is the
    // root removed here.
    if (loadAdditive) hideLoadingForce();
}

void LoadingController::dropListener() {
    if (listener) listener->destroy();
}

}  // namespace qm
