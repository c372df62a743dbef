/*
 * Turns scene events into advert requests: creation and a return from the background lead to a
 * request that goes out at once or after a delay, and a once-per-object flag and the player's
 * setting then decide whether it reaches AdvancedAds. A second component wires a test button
 * straight to AdvancedAds, past both conditions.
 */
#include "promotion/adverts/ad_displayer.h"

#include "multiplayer/rooms/room_connection_controller.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/button.h"
#include "promotion/adverts/advanced_ads.h"
#include "state/prefs_keys_main.h"

namespace qm {

void AdDisplayer::describe(Type<AdDisplayer>& type) {
    type.field("showAdOnStart", &AdDisplayer::showAdOnStart)
        .field("showAdOnAppResume", &AdDisplayer::showAdOnAppResume)
        .field("showAdOnlyOnce", &AdDisplayer::showAdOnlyOnce)
        .field("adDelay", &AdDisplayer::adDelay)
        .field("useRealtime", &AdDisplayer::useRealtime);
}

void AdDisplayer::onCreate() {
    if (showAdOnStart) ShowAdWithOptionalDelay();
}

void AdDisplayer::onApplicationPause(bool paused) {
    if (paused || !showAdOnAppResume) return;
    // A wait from before the pause may still be pending; without this, two requests could follow.
    cancelAdDisplay();
    ShowAdWithOptionalDelay();
}

void AdDisplayer::ShowAdWithOptionalDelay() {
    sceneStartTime = Time::real();
    if (RoomConnectionController::ErrorMsg.empty() || adDelay <= 0) return showAd();
    if (!useRealtime) return invoke(&AdDisplayer::showAd, adDelay);
    // This wait compares real time with sceneStartTime, which therefore has to be set first.
    startRoutine(showAdDelayed());
}

Routine AdDisplayer::showAdDelayed() {
    while (Time::real() - sceneStartTime < adDelay) co_await nextFrame();
    showAd();
}

void AdDisplayer::showAd() {
    // The exchange marks the object as used on the first call, even if adverts are disabled then.
    if (std::exchange(displayedAdOnThisScene, true) && showAdOnlyOnce) return;
    if (PrefsKeysMain::getAdsEnabled()) AdvancedAds::Instance()->showAd();
}

void AdDisplayer::cancelAdDisplay() {
    // useRealtime decides whether a routine or an invoke is waiting, so both kinds are stopped.
    stopAllRoutines();
    cancelInvoke();
}

void StartExample::onStart() {
    const Ref<Button> button = instantiate(Prefab{"advert_test_button"}, object())->getInChildren<Button>();
    button->clicked.subscribe(this, [] { AdvancedAds::Instance()->showAd(); });
}

}  // namespace qm
