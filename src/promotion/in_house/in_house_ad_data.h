#pragma once

#include <string>
#include <vector>

#include "platform/cloud/wire/json.h"

namespace qm {

/// One campaign for another game of ours: what its file says, and how it stands in this run.
struct InHouseAdData {
    /// Bounds on the player's lifetime seconds of play and on the app's version; 0 is none.
    struct InHouseAdCondition {
        float minTimeGameplay = 0;
        float maxTimeGameplay = 0;
        float minVersion = 0;
        float maxVersion = 0;
    };

    /// docs/server.md explains each field.
    struct InHouseAdServerData {
        enum class Reading { Whole, NoConditions, KeyMissing, BadValue };

        /// Overwrites the fields in their order, up to the first key that is missing or has a bad value.
        Reading read(const Json& file);

        std::string targetGameName;
        std::string ID;
        int priority = 1000;
        bool allowMixingInterstitialWithLowerPriority = false;
        bool allowMixingBannerWithLowerPriority = false;
        std::string texturesBaseUrl;
        std::vector<std::string> textureInterstitialNames;
        std::vector<std::string> textureBannerNames;
        std::vector<std::string> scenesInterstitialAvailable;
        std::vector<std::string> scenesBannerAvailable;
        bool showFreeUsers = false;
        bool showPaidUsers = false;
        std::string targetUrlIOS;
        std::string targetUrlAndroid;
        float timeFromAppLaunch = 0;
        float timeBetweenDisplays = 0;
        float timeFromAppLaunchBanner = 0;
        float timeBetweenDisplaysBanner = 0;
        bool saveTimeAsInterstitial = false;
        float timeFromInterstitial = 0;
        int maxDisplayCountInterstitial = 0;
        int maxDisplayCountBanner = 0;
        int maxClickedCountBanner = 0;
        int maxClickedCountInterstitial = 0;
        InHouseAdCondition conditions;
    };

    struct InHouseAdProcessedData {
        /// The full paths of the pictures that are ready, in the order in which they became so.
        std::vector<std::string>& activePaths(bool isInterstitial) {
            return isInterstitial ? textureInterstitialActivePaths : textureBannerActivePaths;
        }
        /// The pictures that have neither arrived nor failed.
        std::vector<std::string>& pendingNames(bool isInterstitial) {
            return isInterstitial ? textureInterstitialNamesToDownload : texturesBannerNamesToDownload;
        }

        bool isActive = false;
        bool isInterstitialActive = false;
        bool isBannerActive = false;
        bool allGraphicsLoadedInterstitial = false;
        bool allGraphicsLoadedBanner = false;
        std::vector<std::string> textureInterstitialActivePaths;
        std::vector<std::string> textureBannerActivePaths;
        std::vector<std::string> textureInterstitialNamesToDownload;
        std::vector<std::string> texturesBannerNamesToDownload;
    };

    InHouseAdServerData serverData;
    InHouseAdProcessedData processedData;
};

}  // namespace qm
