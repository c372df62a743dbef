#pragma once

#include <string>
#include <vector>

#include "content/packs/bundle_config.h"
#include "platform/scene/component.h"
#include "platform/services/packs/asset_pack.h"

namespace qm {

/// Fetches the primary content packs and then the secondary ones, keeps them for the whole run, and lets "Connect" go
/// on when they are in, when a primary one fails, or when time is up.
class BundleDownloader : public Component {
public:
    struct BundleContainer {
        std::string bundleName = "ERROR";
        AssetPackPtr bundle;
    };

    static Ref<BundleDownloader> Instance();

    void loadOrDownloadBundles(bool callBraincloud);
    /// The backend session has no more need of "Connect".
    void LoadScenePossibleFromBraincloud() { canLoadNextSceneFromBraincloud = true; }
    /// It lets "Connect" go only once in a run.
    bool hasReleasedConnectScene() const { return bundleDownloadSceneCompleted; }

    bool getIfBundleWasDownloaded(const std::string& bundleName) const { return getAssetBundleIndex(bundleName) >= 0; }
    /// In the order of arrival; -1 for a pack that is not there.
    int getAssetBundleIndex(const std::string& bundleName) const;
    /// Null when the pack is not there, or lacks it.
    TexturePtr getObjectFromBundle(const std::string& bundleName, const std::string& objectName) const;

private:
    void onCreate() override;
    void onApplicationPause(bool paused) override;
    void startDownloads(bool isPrimary);
    Routine downloadSingleBundle(std::string name, int version, bool isPrimary);
    void checkIfGroupIsComplete();
    Routine checkIfTimeoutReached();
    void bundleDownloadingSceneCompleted();

    static inline Ref<BundleDownloader> instance;

    std::string bundleUrl;
    std::string bundleSuffix = ".assetBundle";
    std::vector<BundleContainer> downloadedBundles;
    std::vector<std::string> bundlesDownloading;
    bool canLoadNextSceneFromBraincloud = false;
    bool bundleDownloadSceneCompleted = false;
    bool primaryDownloaded = false;
    bool secondaryDownloaded = false;

    // Real times. Those of the groups go into reports, and leave out time in the background.
    double timeStartedDownloadingBundles = 0;
    double timeStartedDownloadingPrimary = 0;
    double timeStartedDownloadingSecondary = 0;
    double timePaused = 0;
    bool countingPrimary = false;
    bool countingSecondary = false;
};

}  // namespace qm
