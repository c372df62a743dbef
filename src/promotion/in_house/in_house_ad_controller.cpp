/*
 * Decides when a campaign picture appears, shows it, and handles its clicks and closing. A check
 * that reschedules itself looks at the head of each queue, interstitials before banners, and
 * compares game time with the next possible times. Showing a picture updates the counters, takes
 * the campaign out of the queues, has it judged again and recomputes those times. Scene loads and
 * returns from the background also run the check, which revives it after it has stopped offline.
 */
#include "promotion/in_house/in_house_ad_controller.h"

#include "analytics/analytics_controller.h"
#include "backend/connection_checker.h"
#include "backend/lasting_singleton.h"
#include "flow/scene_manager.h"
#include "gui/overlay/info_feedback.h"
#include "platform/core/files.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"
#include "platform/services/downloaded.h"
#include "promotion/adverts/advanced_ads.h"
#include "promotion/in_house/in_house_ad_display_settings.h"
#include "state/prefs_keys.h"
#include "state/prefs_keys_in_house_ads.h"

namespace qm {
namespace {

using Campaign = InHouseAdData::InHouseAdServerData;
using Counters = PrefsKeysInHouseAds;

// Seconds added to the present for an empty queue, to put its next display far off.
constexpr double NOT_SOON = 999999;

const std::string& specialEvent() {
    return InHouseAdDisplaySettings::Instance()->CurrentSpecialEvent();
}

std::string eventName() {
    return specialEvent().empty() ? "NONE" : specialEvent();
}

// A place can be a scene's name, the word ALL or the current special event, so an event campaign
// can show in whatever scene has that event on.
bool suitsScene(const std::vector<std::string>& places) {
    const std::string& scene = runtime().sceneName();
    if (InHouseAdController::TEST_SCENE && scene == InHouseAdController::TEST_SCENE_NAME) return true;
    return std::ranges::any_of(
        places, [&](const std::string& place) { return place == scene || place == "ALL" || place == specialEvent(); });
}

/// Nothing may distract a player who is being led to a better dog.
bool isUpgradeUnderWay() {
    const std::string& scene = runtime().sceneName();
    return (scene == SceneManager::catCustomization || scene == "ChooseLevel") &&
           PrefsKeys::getForceingCharacterUpgrade();
}

}  // namespace

Ref<InHouseAdController> InHouseAdController::Instance() {
    // Starting belongs to creation: later calls find the instance and leave the timers and times
    // alone.
    if (!instance) lastingSingleton(instance)->StartInHouseAds();
    return instance;
}

void InHouseAdController::StartInHouseAds() {
    cancelInvoke();
    checkIfShouldShowAd();
    timeLastAdShownInterstitial = timeLastAdShownBanner = -1;
    // The check above may already have scheduled itself, but offline it returns before doing so. A
    // duplicate is harmless, as the first run cancels the other.
    invoke(&InHouseAdController::checkIfShouldShowAd, adCheckPeriod);
}

void InHouseAdController::onSceneLoaded() {
    closeBanner();
    // disableShowingAdsInThisScene lasts for one scene only, so each load lifts it.
    adDisplayPossible = true;
    InHouseAdDisplaySettings::Instance()->disableSpecialEvent();
    timeLastLevelLoaded = Time::now();
    // lastRecheckTime starts at -999, so even at game time 0 the difference is 999, above 60, and
    // the first listed scene gets its recheck.
    if (Time::now() - lastRecheckTime > timeBetweenDataChecks &&
        std::ranges::count(levelNamesWhenRecheckAdData, runtime().sceneName()) > 0) {
        recheckAllData();
    }
    if (checkAdOnLevelLoaded) invoke(&InHouseAdController::checkIfShouldShowAd, showInterstitialOnLeveloadedDelay);
}

void InHouseAdController::onApplicationPause(bool paused) {
    if (!paused) checkIfShouldShowAd();
}

void InHouseAdController::recheckTimingConditions() {
    // The member pointers let one rule serve both kinds. A negative last means none was shown yet,
    // and the time then counts from game time 0. With first 30 and between 120, that gives 30;
    // after a display at 200 it gives 320.
    const auto next = [this](const Queue& queue, double last, float Campaign::*first, float Campaign::*between) {
        if (queue.empty()) return Time::now() + NOT_SOON;
        // Queues may hold only IDs present in inHouseAds, because the result is used without a
        // null test, here and in dueCampaign.
        const Campaign& head = getAdDataFromId(queue.front())->serverData;
        return last < 0 ? head.*first : last + head.*between;
    };
    nextInterstitialDisplayPossibleTime = next(activeInHouseAdsInterstitials, timeLastAdShownInterstitial,
                                               &Campaign::timeFromAppLaunch, &Campaign::timeBetweenDisplays);
    nextBannerDisplayPossibleTime = next(activeInHouseAdsBanners, timeLastAdShownBanner,
                                         &Campaign::timeFromAppLaunchBanner, &Campaign::timeBetweenDisplaysBanner);
}

void InHouseAdController::checkIfShouldShowAd() {
    // Calls come from several places; dropping the pending one keeps a single chain of checks.
    cancelInvoke(&InHouseAdController::checkIfShouldShowAd);
    if (!ConnectionChecker::isConnectedToInternet()) return;
    // Scheduled before the conditions below, so that a check which shows nothing still leads to
    // the next one.
    invoke(&InHouseAdController::checkIfShouldShowAd, adCheckPeriod);
    if (!adDisplayPossible || isDisplayingInterstitial || !InfoFeedback::isReady()) return;

    if (InHouseAdData* ad = dueCampaign(true)) showInHouseAdInterstital(*ad, false);
    // A banner on display holds back another banner, but not the interstitial tried above.
    if (isDisplayingInterstitial || isDisplayingBanner) return;
    // Only banners wait for this: in a level loaded at 100 they can come after 105.
    if (Time::now() <= timeLastLevelLoaded + showBannerOnLeveloadedDelay) return;
    if (InHouseAdData* ad = dueCampaign(false)) showInHouseAdBanner(*ad, false);
}

InHouseAdData* InHouseAdController::dueCampaign(bool isInterstitial) {
    const Queue& queue = isInterstitial ? activeInHouseAdsInterstitials : activeInHouseAdsBanners;
    // Only the head is considered. A campaign behind it waits, even if it would suit this scene.
    if (queue.empty()) return nullptr;
    InHouseAdData* head = getAdDataFromId(queue.front());
    const auto& [campaign, state] = *head;
    const bool isDue = isInterstitial
                           ? state.isInterstitialActive && suitsScene(campaign.scenesInterstitialAvailable) &&
                                 Time::now() >= nextInterstitialDisplayPossibleTime
                           : state.isBannerActive && suitsScene(campaign.scenesBannerAvailable) &&
                                 Time::now() >= nextBannerDisplayPossibleTime;
    return state.isActive && isDue ? head : nullptr;
}

void InHouseAdController::showInHouseAdInterstital(InHouseAdData& adData, bool clickedFromBanner) {
    // If the interstitial can't be shown, a visible banner stays.
    if (show(true, adData, clickedFromBanner)) closeBanner();
}

void InHouseAdController::showInHouseAdBanner(InHouseAdData& adData, bool clickedFromBanner) {
    show(false, adData, clickedFromBanner);
}

bool InHouseAdController::show(bool isInterstitial, InHouseAdData& adData, bool clickedFromBanner) {
    const std::vector<std::string>& paths = adData.processedData.activePaths(isInterstitial);
    if (!ConnectionChecker::isConnectedToInternet() || isUpgradeUnderWay() || paths.empty()) return false;

    // Pictures take turns. With 3 paths, a last index of -1 gives 0, and 2 gives 3 % 3 = 0 again.
    // The modulo also keeps the index in range if the list has become shorter: last 4 with 2 paths
    // gives 1.
    const std::int64_t last = std::max(Counters::getLastShownIndex(adData.serverData.ID, isInterstitial), -1);
    const auto index = static_cast<int>((last + 1) % std::ssize(paths));
    const std::filesystem::path file = paths[index];
    (isInterstitial ? currentlyShowingInterstitialTexture : currentlyShowingbannerTexture) = file.filename();
    std::optional<Picture> picture = decodePicture(readFile(file).value_or(""));
    // Leaving here records no display, so the campaign keeps its place and the same picture is
    // next in turn.
    if (!picture || !InfoFeedback::isReady()) return false;

    const TexturePtr texture = Texture::create(std::move(*picture), {.mipmaps = true});
    InfoFeedback& overlay = *InfoFeedback::Instance();
    isInterstitial ? overlay.showInHouseAd_Interstitial(texture) : overlay.showInHouseAd_Banner(texture);
    saveAdShown(isInterstitial, adData, index, file.filename(), clickedFromBanner);
    return true;
}

void InHouseAdController::saveAdShown(bool isInterstitial, InHouseAdData& adData, int shownIndex,
                                      const std::string& texname, bool isInterstitialFromBanner) {
    const Campaign& campaign = adData.serverData;
    const int dataIndex = getAdDataIndexFromId(campaign.ID);
    Counters::setLastShownIndex(campaign.ID, shownIndex, isInterstitial);
    Counters::addAdDisplayedCnt(campaign.ID, isInterstitial);
    if (isInterstitial) {
        timeLastAdShownInterstitial = Time::now();
        // Lets a campaign hold back the network interstitials too, by restarting their interval.
        if (campaign.saveTimeAsInterstitial) AdvancedAds::Instance()->SaveAdShown(false);
        // Must be set before reportInterstitial, which reads it to choose the kind of report.
        isDisplayingInterstitialFromBanner = isInterstitialFromBanner;
        isDisplayingInterstitial = true;
        currentlyShowingInterstitial = dataIndex;
        reportInterstitial(adData, false);
    } else {
        timeLastAdShownBanner = Time::now();
        isDisplayingBanner = true;
        currentlyShowingBanner = dataIndex;
        AnalyticsController::reportInHouseAdBanner(campaign.ID, campaign.targetGameName, false, false, texname,
                                                   eventName());
    }
    // The order matters: the campaign leaves both queues, is judged again with the counters just
    // raised, and may re-enter. The times come last, since they depend on which campaigns are then
    // at the head.
    removeAdFromCue(campaign.ID, true, true);
    processAdData(dataIndex);
    recheckTimingConditions();
}

void InHouseAdController::reportInterstitial(const InHouseAdData& adData, bool clicked) const {
    const Campaign& campaign = adData.serverData;
    // An interstitial reached through a banner is reported as a banner, with the fourth argument
    // true to tell it from the banner itself.
    if (isDisplayingInterstitialFromBanner) {
        AnalyticsController::reportInHouseAdBanner(campaign.ID, campaign.targetGameName, clicked, true,
                                                   currentlyShowingInterstitialTexture, eventName());
    } else {
        AnalyticsController::reportInHouseAdInterstitial(campaign.ID, campaign.targetGameName, clicked,
                                                         currentlyShowingInterstitialTexture, eventName());
    }
}

void InHouseAdController::closeBanner() {
    // Without a visible banner nothing happens, so scene loads don't restart the banner interval
    // or turn its -1 into a time.
    if (!std::exchange(isDisplayingBanner, false)) return;
    if (InfoFeedback::isReady()) InfoFeedback::Instance()->hideInHouseAd_Banner();
    // Replaces the time of showing, so the interval to the next banner runs from the close.
    timeLastAdShownBanner = Time::now();
    recheckTimingConditions();
}

void InHouseAdController::bannerClicked() {
    closeBanner();
    // Closing the banner keeps this index, which is why it can still be used here.
    if (currentlyShowingBanner < 0) return;
    InHouseAdData& ad = inHouseAds[currentlyShowingBanner];
    Counters::addAdClickedCnt(ad.serverData.ID, false);
    AnalyticsController::reportInHouseAdBanner(ad.serverData.ID, ad.serverData.targetGameName, true, false,
                                               currentlyShowingbannerTexture, eventName());
    // Opens the same campaign's interstitial directly, without regard to the queue or the next
    // possible time.
    showInHouseAdInterstital(ad, true);
}

void InHouseAdController::interstitialClicked() {
    if (currentlyShowingInterstitial < 0) return;
    const InHouseAdData& ad = inHouseAds[currentlyShowingInterstitial];
    const Campaign& campaign = ad.serverData;
    device().openLink(campaign.targetUrlAndroid);
    Counters::addAdClickedCnt(campaign.ID, true);
    const int cap = campaign.maxClickedCountInterstitial;
    // The click is counted above, so it is included: with a cap of 3, the third click gets in. A
    // negative cap turns this off.
    if (cap >= 0 && Counters::getAdClickedCnt(campaign.ID, true) >= cap) {
        Counters::setHighestPriorityClickedIfPossible(campaign.targetGameName, campaign.priority);
    }
    reportInterstitial(ad, true);
    desactivateAd(campaign.ID);
    recheckAllData();
}

void InHouseAdController::interstitialClosed() {
    // Until this runs, checkIfShouldShowAd shows nothing, so it has to follow each interstitial.
    // The interval then counts from the close.
    isDisplayingInterstitial = isDisplayingInterstitialFromBanner = false;
    timeLastAdShownInterstitial = Time::now();
    recheckTimingConditions();
}

}  // namespace qm
