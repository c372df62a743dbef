/*
 * Answers advert requests from two networks, trying a video first and an interstitial second. Each
 * kind has its own time stamp and threshold, and timers keep asking for new stock. Results come
 * back later through callbacks, which restart the intervals, clear the loaded flag and let the
 * loading scene continue. A request that shows nothing after the early-play check also notifies
 * that scene, so it isn't left waiting.
 */
#include "promotion/adverts/advanced_ads.h"

#include "backend/connection_checker.h"
#include "backend/lasting_singleton.h"
#include "flow/game_state.h"
#include "flow/loading/loading_controller.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/services/adverts/advert_networks.h"
#include "promotion/adverts/ad_settings.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

void trace(std::string_view step) {
    if (AdvancedAds::debug_logs_enabled) logInfo("Adverts: {}", step);
}

}  // namespace

Ref<AdvancedAds> AdvancedAds::Instance() {
    return lastingSingleton(instance);
}

bool AdvancedAds::getAdsEnabled() {
    return ConnectionChecker::isConnectedToInternet() && PrefsKeysMain::getAdsEnabled();
}

void AdvancedAds::onCreate() {
    // Here rather than with the network's start: the network outlives this object at a logout.
    InterstitialNetwork& network = interstitialNetwork();
    network.loaded.subscribe(this, &AdvancedAds::OnAdMobInterstisialsLoaded);
    network.opened.subscribe(this, &AdvancedAds::OnAdMobInterstisialsOpen);
    network.closed.subscribe(this, &AdvancedAds::OnAdMobInterstisialsClosed);
    network.failedLoading.subscribe(this, &AdvancedAds::OnAdMobInterstisialsFailedLoading);
    // Last, because it starts loading: the handlers must be subscribed before the network can
    // report.
    Init();
}

void AdvancedAds::Init() {
    // Counts as an advert shown now, so with thresholds of 45 neither kind can show in the first
    // 45 seconds.
    SaveAdShown(true);
    initAdmob();
    initCorvelAds();
    // Init can be called again; without this, each call would add another pair of repeating
    // timers.
    cancelInvoke();
    invokeRepeating(&AdvancedAds::tryToLoadAdMobInterstitial, 10, 25);
    invokeRepeating(&AdvancedAds::tryToLoadCorvelAd, 20, 30);
}

void AdvancedAds::initAdmob() {
    admob_intestitial_loaded = false;
    initAdmobAds();
}

void AdvancedAds::initAdmobAds() {
    if (!interstitialNetwork().isInitialized()) interstitialNetwork().initialize();
    // The flag is the guard here: initAdmob clears it first to force a new load, while the timer
    // gets here only when it is already false.
    if (!admob_intestitial_loaded) interstitialNetwork().load();
}

void AdvancedAds::tryToLoadAdMobInterstitial() {
    if (!admob_intestitial_loaded) initAdmobAds();
}

void AdvancedAds::initCorvelAds() {
    VideoNetwork& network = videoNetwork();
    if (network.isSupported() && !network.isInitialized()) network.initialize(AdSettings::corvel_ads_android);
}

void AdvancedAds::SaveAdShown(bool isVideo) {
    ad_time_stamp = Time::real();
    if (isVideo) video_time_stamp = Time::real();
}

void AdvancedAds::showAd() {
    if (PrefsKeysMain::getTotalTimePlayed() < AdSettings::min_gameplay_time ||
        PrefsKeysMain::getLevelsLoaded() < AdSettings::min_level_count) {
        return trace("too early in the player's life");
    }
    // showInterstitial sets this during the call below. If it does, that path takes care of the
    // loading scene, and the notification at the end is skipped.
    try_show_admob = false;
    if (first_impression) {
        tryToShowAd(AdSettings::threshold_start_next_video_android, AdSettings::threshold_start_next_inter_android);
    } else {
        tryToShowAd(AdSettings::threshold_normal_video_android, AdSettings::threshold_normal_inter_android);
    }
    // Nothing waits for a video: the level loads behind it.
    if (!try_show_admob) videoNotifyExternalSingletons();
}

// The two clocks differ: an interstitial leaves the video clock running. With both thresholds at
// 45, a video 60 seconds ago and an interstitial 20 seconds ago, a ready video still shows; if
// none is ready, the interstitial is refused because 20 is not above 45.
void AdvancedAds::tryToShowAd(float videoThreshold, float interstitialThreshold) {
    if (checkThresholdAndShowVideo(videoThreshold)) return;
    if (Time::real() - ad_time_stamp > interstitialThreshold) showInterstitial();
}

bool AdvancedAds::checkThresholdAndShowVideo(float threshold) {
    if (Time::real() - video_time_stamp <= threshold || !videoNetwork().isReady()) return false;
    showVideo();
    return true;
}

void AdvancedAds::showCorvelAd() {
    trace("showing a video");
    videoNetwork().show(whileAlive([this](VideoNetwork::Result result) {
        // A failed video falls back to an interstitial without checking its interval again. Any
        // other result counts as shown.
        if (result == VideoNetwork::Result::Failed) return showInterstitial();
        SaveAdShown(true);
        first_impression = false;
        videoNotifyExternalSingletons();
    }));
}

void AdvancedAds::showInterstitial() {
    try_show_admob = true;
    // No notification here: the open and close handlers tell the loading scene.
    if (admob_intestitial_loaded) return interstitialNetwork().show();
    trace("no interstitial is loaded");
    if (AdSettings::hard_admob_ads) interstitialNetwork().loadAndShow();
    videoNotifyExternalSingletons();
}

void AdvancedAds::videoNotifyExternalSingletons() {
    const Ref<LoadingController> loading = LoadingController::Instance();
    // There may be no loading scene, and in multiplayer it isn't told. The open and close handlers
    // make their own calls to it without that multiplayer condition.
    if (loading && !GameState::MultiplayerMode()) loading->adsFeedBack();
}

void AdvancedAds::OnAdMobInterstisialsLoaded() {
    trace("interstitial loaded");
    admob_intestitial_loaded = true;
}

void AdvancedAds::OnAdMobInterstisialsOpen() {
    trace("interstitial opened");
    if (const Ref<LoadingController> loading = LoadingController::Instance()) loading->adsFeedbackAdmobPressed();
    // The interstitial is spent once it opens, so the next timer run asks for another. The
    // interval also starts at the opening, not at the close.
    first_impression = admob_intestitial_loaded = false;
    SaveAdShown(false);
}

void AdvancedAds::OnAdMobInterstisialsClosed() {
    trace("interstitial closed");
    if (const Ref<LoadingController> loading = LoadingController::Instance()) loading->adsFeedbackAdmobClosed();
    videoNotifyExternalSingletons();
    admob_intestitial_loaded = false;
}

void AdvancedAds::OnAdMobInterstisialsFailedLoading() {
    trace("no fill");
    videoNotifyExternalSingletons();
    // Leaves the retry to the repeating timer, at most 25 seconds away once it is running.
    admob_intestitial_loaded = false;
}

}  // namespace qm
