/*
 * Brings in the content packs one group after the other and lets the connector scene go on.
 * loadOrDownloadBundles starts the downloads and, beside them, a routine that watches the clock.
 * Each pack has its own routine, which stores the pack, re-textures its materials and checks
 * whether its group is complete; a complete primary group starts the secondary one. A failed pack
 * is not retried until loadOrDownloadBundles is called again.
 */
#include "content/packs/bundle_downloader.h"

#include <algorithm>
#include <span>

#include "analytics/asset_bundle_analytics.h"
#include "backend/brain_cloud_connect.h"
#include "backend/lasting_singleton.h"
#include "content/packs/material_changer_from_resources.h"
#include "flow/scene_manager.h"
#include "platform/cloud/wire/protocol.h"
#include "platform/core/log.h"
#include "platform/http/http.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/services/packs/pack_cache.h"

namespace qm {

Ref<BundleDownloader> BundleDownloader::Instance() {
    return lastingSingleton(instance);
}

void BundleDownloader::onCreate() {
    bundleUrl = http().serverUrl(cloudwire::PACKS_PATH);
}

void BundleDownloader::loadOrDownloadBundles(bool) {
    // The watching routine reads this field on every frame, so a second call also moves the
    // deadline of a routine that is still waiting.
    timeStartedDownloadingBundles = Time::real();
    if (!secondaryDownloaded) startDownloads(!primaryDownloaded);
    startRoutine(checkIfTimeoutReached());
}

void BundleDownloader::startDownloads(bool isPrimary) {
    constexpr int MOST_PRIMARY = 100;
    (isPrimary ? countingPrimary : countingSecondary) = true;
    (isPrimary ? timeStartedDownloadingPrimary : timeStartedDownloadingSecondary) = Time::real();

    const auto& group = isPrimary ? BundleConfig::PRIMARY_BUNDLES : BundleConfig::SECONDARY_BUNDLES;
    const std::size_t wanted = isPrimary ? std::min(group.size(), std::size_t{MOST_PRIMARY}) : group.size();
    for (const BundleWithVersion& pack : std::span(group).first(wanted)) {
        // A pack that is on its way or already in is passed over, so a repeated call does not
        // fetch it twice. A failed one is in neither list and is asked for again.
        if (std::ranges::count(bundlesDownloading, pack.name) > 0 || getIfBundleWasDownloaded(pack.name)) continue;
        bundlesDownloading.push_back(pack.name);
        startRoutine(downloadSingleBundle(pack.name, pack.version, isPrimary));
        AssetBundleAnalytics::reportBundleDownloadStarted(pack.name);
    }
}

Routine BundleDownloader::downloadSingleBundle(std::string name, int version, bool isPrimary) {
    while (!packCache().isReady()) co_await nextFrame();
    const auto load = packCache().loadOrDownload(bundleUrl, name + bundleSuffix, version);
    while (!load->done) co_await nextFrame();

    std::erase(bundlesDownloading, name);
    const double started = isPrimary ? timeStartedDownloadingPrimary : timeStartedDownloadingSecondary;
    const auto took = static_cast<float>(Time::real() - started);
    if (!load->pack) {
        logWarning("WWW download had an error: {}", load->error);
        AssetBundleAnalytics::reportBundleDownloadError(name, took, load->error);
        if (isPrimary) bundleDownloadingSceneCompleted();
        co_return;
    }
    // This has to come before the steps below: replaceMaterial looks for the pack in this list and
    // would otherwise fall back to the shipped texture, and checkIfGroupIsComplete counts the
    // entries.
    downloadedBundles.push_back({name, load->pack});
    MaterialChangerFromResources::replaceMaterialsInBundle(name);
    AssetBundleAnalytics::reportBundleDownloadFinished(name, took);
    checkIfGroupIsComplete();
}

void BundleDownloader::checkIfGroupIsComplete() {
    // One count serves both groups, since secondary packs are started only after the primary ones
    // are in. With one primary and two secondary packs, a size of 1 starts the second group and a
    // size of 3 completes it.
    const std::size_t primaries = BundleConfig::PRIMARY_BUNDLES.size();
    if (!primaryDownloaded && downloadedBundles.size() >= primaries) {
        primaryDownloaded = true;
        countingPrimary = false;
        startDownloads(false);
    }
    if (primaryDownloaded && downloadedBundles.size() >= primaries + BundleConfig::SECONDARY_BUNDLES.size()) {
        secondaryDownloaded = true;
        countingSecondary = false;
    }
}

Routine BundleDownloader::checkIfTimeoutReached() {
    // Time alone is not enough. With a start at 5 and a limit of 10 this holds from 15 on, but if
    // the backend gives its word at 18, the scene waits until 18.
    const auto isOver = [this] {
        return (primaryDownloaded && secondaryDownloaded) ||
               Time::reached(Time::real(), timeStartedDownloadingBundles + BundleConfig::maxTimeForDownloadPrimary);
    };
    while (!canLoadNextSceneFromBraincloud || !isOver()) co_await nextFrame();
    bundleDownloadingSceneCompleted();
}

void BundleDownloader::bundleDownloadingSceneCompleted() {
    if (runtime().sceneName() != SceneManager::backendConnector) return;
    // A failed primary pack and the watching routine can both get here; the exchange lets only the
    // first load the next scene.
    if (!std::exchange(bundleDownloadSceneCompleted, true))
        BrainCloudConnect::Instance()->actualLoadNextSceneAfterConnector();
}

void BundleDownloader::onApplicationPause(bool paused) {
    if (paused) timePaused = Time::real();
    // On a return from the background the start moves on by the time away: started at 10, paused
    // at 30 and back at 50, it becomes 30.
    if (countingPrimary) timeStartedDownloadingPrimary += Time::real() - timePaused;
    if (countingSecondary) timeStartedDownloadingSecondary += Time::real() - timePaused;
}

int BundleDownloader::getAssetBundleIndex(const std::string& bundleName) const {
    const auto found = std::ranges::find(downloadedBundles, bundleName, &BundleContainer::bundleName);
    return found == downloadedBundles.end() ? -1 : static_cast<int>(found - downloadedBundles.begin());
}

TexturePtr BundleDownloader::getObjectFromBundle(const std::string& bundleName, const std::string& objectName) const {
    const int index = getAssetBundleIndex(bundleName);
    return index < 0 ? nullptr : downloadedBundles[index].bundle->find(objectName);
}

}  // namespace qm
