// Which campaigns may run, and in what order.

#include "platform/scene/time.h"
#include "promotion/in_house/in_house_ad_controller.h"
#include "state/prefs_keys_in_house_ads.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

using Campaign = InHouseAdData::InHouseAdServerData;
using Counters = PrefsKeysInHouseAds;

// A bound of 0 is skipped. The least play time is included and the greatest is not: with 120 and
// 300, a player at 120 seconds passes and one at 300 does not. Both version bounds are included.
bool meets(const InHouseAdData::InHouseAdCondition& bounds) {
    const float played = PrefsKeysMain::getTotalTimePlayed();
    const auto version = static_cast<float>(PrefsKeysMain::getCurrentVersion(1000));
    if (bounds.minTimeGameplay > 0 && bounds.minTimeGameplay > played) return false;
    if (bounds.maxTimeGameplay > 0 && bounds.maxTimeGameplay <= played) return false;
    if (bounds.minVersion != 0 && bounds.minVersion > version) return false;
    return bounds.maxVersion == 0 || bounds.maxVersion >= version;
}

bool mayRun(const Campaign& ad) {
    // showFreeUsers is needed in every case; where ads are not enabled, showPaidUsers is needed as
    // well.
    if (!ad.showFreeUsers || !(PrefsKeysMain::getAdsEnabled() || ad.showPaidUsers)) return false;
    // A smaller number is a higher priority. After a click at priority 5 for the same game, a
    // campaign with 4 may still run, but those with 5 or 6 may not.
    if (Counters::getHighestPriorityClicked(ad.targetGameName) <= ad.priority || !meets(ad.conditions)) return false;
    const int clickCap = ad.maxClickedCountInterstitial;
    return (clickCap < 1 || Counters::getAdClickedCnt(ad.ID, true) < clickCap) && !ad.textureInterstitialNames.empty();
}

/// A banner's cap of n allows n + 1.
bool mayShowBanner(const Campaign& ad) {
    const auto within = [](int count, int cap) { return cap < 0 || count <= cap; };
    return within(Counters::getAdClickedCnt(ad.ID, false), ad.maxClickedCountBanner) &&
           within(Counters::getAdDisplayedCnt(ad.ID, false), ad.maxDisplayCountBanner) &&
           !ad.textureBannerNames.empty() && !ad.scenesBannerAvailable.empty();
}

// Here a cap of n allows exactly n displays: 0 allows none, and a negative cap means no limit.
bool mayShowInterstitial(const Campaign& ad) {
    const int cap = ad.maxDisplayCountInterstitial;
    return (cap < 0 || Counters::getAdDisplayedCnt(ad.ID, true) < cap) && !ad.scenesInterstitialAvailable.empty();
}

}  // namespace

int InHouseAdController::getAdDataIndexFromId(const std::string& id) const {
    const auto found = std::ranges::find(inHouseAds, id, [](const InHouseAdData& ad) { return ad.serverData.ID; });
    return found == inHouseAds.end() ? -1 : static_cast<int>(found - inHouseAds.begin());
}

// The pointer leads into the vector, so it must not be kept across the adding of a campaign.
InHouseAdData* InHouseAdController::getAdDataFromId(const std::string& id) {
    const int index = getAdDataIndexFromId(id);
    return index < 0 ? nullptr : &inHouseAds[index];
}

// Decides anew what a campaign may show, then sets its pictures in motion. Cached pictures reach
// checkIfAllGraphicsReady, and so the queues, before this returns; downloaded ones get there when
// their responses arrive.
void InHouseAdController::processAdData(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= std::ssize(inHouseAds)) return;
    // The names bind in the order in which InHouseAdData declares its members, so swapping those
    // members would swap the two.
    auto& [campaign, state] = inHouseAds[dataIndex];
    if (!mayRun(campaign)) return desactivateAd(campaign.ID);

    // Cleared here and set again by checkIfAllGraphicsReady once the pictures are there.
    state.isActive = false;
    state.isInterstitialActive = mayShowInterstitial(campaign);
    state.isBannerActive = mayShowBanner(campaign);
    if (state.isBannerActive) {
        std::ranges::copy(campaign.textureBannerNames, std::back_inserter(state.texturesBannerNamesToDownload));
    }
    // Also for an interstitial that is not active: a click on the banner opens it.
    state.textureInterstitialNamesToDownload = campaign.textureInterstitialNames;
    locateOrDownloadGraphics(dataIndex);
}

// Empties both queues and lets processAdData refill them, so the order follows current priorities.
// A campaign that still has to download returns only when its pictures have settled.
void InHouseAdController::recheckAllData() {
    lastRecheckTime = Time::now();
    activeInHouseAdsInterstitials.clear();
    activeInHouseAdsBanners.clear();
    for (int index = 0; index < std::ssize(inHouseAds); ++index) processAdData(index);
}

void InHouseAdController::checkIfAllGraphicsReady(int dataIndex) {
    const Campaign& campaign = inHouseAds[dataIndex].serverData;
    InHouseAdData::InHouseAdProcessedData& state = inHouseAds[dataIndex].processedData;
    const auto hasSettled = [&](bool isInterstitial) {
        // Settled means that no picture is awaited and at least one is ready.
        return state.pendingNames(isInterstitial).empty() && !state.activePaths(isInterstitial).empty();
    };
    state.allGraphicsLoadedInterstitial |= hasSettled(true);
    state.allGraphicsLoadedBanner |= hasSettled(false);
    // The interstitial's pictures hold back the banner too, even when only the banner is active.
    if (!state.allGraphicsLoadedInterstitial) return;

    state.isActive |= state.isInterstitialActive || state.isBannerActive;
    if (state.isInterstitialActive) {
        // A campaign that allows mixing and is on show now goes to the very end, behind even those
        // of lower priority.
        const bool givesWay = campaign.allowMixingInterstitialWithLowerPriority;
        addActiveCampaign(true, campaign.ID, givesWay && dataIndex == currentlyShowingInterstitial);
    }
    if (state.allGraphicsLoadedBanner && state.isBannerActive) {
        const bool givesWay = campaign.allowMixingBannerWithLowerPriority;
        addActiveCampaign(false, campaign.ID, givesWay && dataIndex == currentlyShowingBanner);
    }
}

void InHouseAdController::addActiveCampaign(bool isInterstitial, const std::string& id, bool placeOnEnd) {
    Queue& queue = isInterstitial ? activeInHouseAdsInterstitials : activeInHouseAdsBanners;
    const InHouseAdData* ad = getAdDataFromId(id);
    // A campaign already in the queue keeps its place, whatever placeOnEnd says.
    if (ad && std::ranges::count(queue, id) == 0) {
        const int last = static_cast<int>(queue.size()) - 1;
        AddObjectAtIndex(queue, id,
                         (placeOnEnd ? last : getLastAdIndexWithHigherPriority(queue, ad->serverData.priority)) + 1);
    }
    recheckTimingConditions();
}

// Finds the last entry whose priority number is not greater than the given one, or -1. In a queue
// of 1, 2, 2, 5 a new 2 gets index 2 and is inserted at 3, behind its equals and before the 5.
// Every id in the queue must have a record.
int InHouseAdController::getLastAdIndexWithHigherPriority(const Queue& queue, int priority) {
    int index = static_cast<int>(queue.size()) - 1;
    while (index >= 0 && getAdDataFromId(queue[index])->serverData.priority > priority) --index;
    return index;
}

void InHouseAdController::AddObjectAtIndex(Queue& objList, const std::string& obj, int index) {
    // The clamp keeps the iterator in range: for a queue of three, -1 becomes 0 and 9 becomes 3,
    // the end.
    objList.insert(objList.begin() + std::clamp(index, 0, static_cast<int>(objList.size())), obj);
}

void InHouseAdController::PutObjectBehind(Queue& objList, const std::string& behindObject,
                                          const std::string& newObject) {
    const auto found = std::ranges::find(objList, behindObject);
    // If behindObject is not in the list, the new entry goes to the front.
    objList.insert(found == objList.end() ? objList.begin() : found + 1, newObject);
}

void InHouseAdController::removeAdFromCue(const std::string& id, bool interstitial, bool banner) {
    if (interstitial) std::erase(activeInHouseAdsInterstitials, id);
    if (banner) std::erase(activeInHouseAdsBanners, id);
}

// Keeps the loaded flags and picture paths, so only the right to be shown is withdrawn. The queues
// are purged even when the id has no record.
void InHouseAdController::desactivateAd(const std::string& id) {
    if (InHouseAdData* ad = getAdDataFromId(id)) {
        InHouseAdData::InHouseAdProcessedData& state = ad->processedData;
        state.isActive = state.isInterstitialActive = state.isBannerActive = false;
    }
    removeAdFromCue(id, true, true);
}

void InHouseAdController::disableAllAds() {
    activeInHouseAdsInterstitials.clear();
    activeInHouseAdsBanners.clear();
    // Drops the shared reference before the object is destroyed; destroy comes last because this
    // component belongs to that object.
    instance = {};
    object().destroy();
}

}  // namespace qm
