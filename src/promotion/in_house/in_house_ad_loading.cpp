// From the names of the campaign files to their records, and to their pictures in the data folder.

#include <nlohmann/json.hpp>

#include "analytics/analytics_controller.h"
#include "backend/brain_cloud_files.h"
#include "platform/core/files.h"
#include "platform/http/http.h"
#include "platform/prefs/data_folder.h"
#include "platform/scene/time.h"
#include "platform/services/downloaded.h"
#include "promotion/in_house/in_house_ad_controller.h"
#include "promotion/social/screen_shot_controller.h"

namespace qm {
namespace {

// Seconds of real time, counted from the latest call of loadAdDataNames.
constexpr double FILE_LIST_TIMEOUT = 8;
// 64 << 10 is 65536 bytes. It limits campaign files only; picture requests do not set it.
constexpr std::size_t LARGEST_CAMPAIGN_FILE = 64 << 10;

/// Pictures lie beside the game's own files, of which only the screenshot is named like one.
bool mayBeCached(std::string_view name) {
    // Case is ignored because some file systems treat names that differ only in case as one file.
    // The parameter is unsigned char because std::tolower is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return isPictureName(name) && !std::ranges::equal(name, ScreenShotController::screenshot_name, {}, lower, lower);
}

std::filesystem::path cachePath(const std::string& pictureName) {
    return dataFolder().path() / pictureName;
}

// Removes a single occurrence: a name listed twice is pending twice, and each of its two results
// takes one away.
void removeOne(std::vector<std::string>& names, const std::string& name) {
    if (const auto found = std::ranges::find(names, name); found != names.end()) names.erase(found);
}

}  // namespace

void InHouseAdController::loadAdDataNames(const std::vector<std::string>& adDataNames) {
    if (adDataNames.empty()) return;
    adDataTryDownloadTime = Time::real();
    startRoutine(loadAdDataFiles(adDataNames));
}

// The names are taken by value because the coroutine goes on after its caller's list may be gone.
Routine InHouseAdController::loadAdDataFiles(std::vector<std::string> names) {
    while (!BrainCloudFiles::Instance()->filesDownloaded) {
        // Gives up without loading anything. The start time is shared, so a later loadAdDataNames
        // call also prolongs a wait already under way.
        if (Time::real() - adDataTryDownloadTime >= FILE_LIST_TIMEOUT) co_return;
        co_await nextFrame();
    }
    std::vector<std::string> urls;
    urls.reserve(names.size());
    for (const std::string& name : names) urls.push_back(BrainCloudFiles::Instance()->getFileUrlFromName(name));
    std::erase(urls, "");
    loadAdData(urls);
}

void InHouseAdController::loadAdData(const std::vector<std::string>& adDataUrls) {
    for (const std::string& url : adDataUrls) {
        // For "a/b/ad.json" this reports "ad.json". Without a slash rfind gives npos, and npos + 1
        // wraps to 0, so the whole text is reported.
        AnalyticsController::reportInHouseAdLoadAdDataAttempt(url.substr(url.rfind('/') + 1));
        downloadAdInfo(url);
    }
}

void InHouseAdController::downloadAdInfo(const std::string& url) {
    const auto onResponse = [this, url](const HttpResponse& response) {
        if (!response.error.empty()) return AnalyticsController::reportInHouseAdLoadAdDataFailure(url);
        const Json file = parseJson(response.body);
        if (!file.is_null() && saveAdInfo(file)) AnalyticsController::reportInHouseAdLoadAdDataSuccess(url);
    };
    http().send({.url = url, .maxBytes = LARGEST_CAMPAIGN_FILE}, whileAlive(onResponse));
}

// A known campaign is updated in place and keeps its index; a new one is read into tempAdData and
// joins the list only when it is whole. A known campaign whose file lacks a key keeps the fields
// read so far but is not processed again. Only a bad value gives false, which withholds the
// success report.
bool InHouseAdController::saveAdInfo(const Json& jsonData) {
    using enum InHouseAdData::InHouseAdServerData::Reading;
    if (!jsonData.contains("ID")) return true;
    const int known = getAdDataIndexFromId(textOf(jsonData.at("ID")));
    // Clears what an earlier file, perhaps one that failed halfway, left in the shared record.
    if (known < 0) tempAdData = {};
    const auto reading = (known < 0 ? tempAdData : inHouseAds[known]).serverData.read(jsonData);

    if (known < 0 && reading == Whole) {
        inHouseAds.push_back(tempAdData);
        processAdData(static_cast<int>(inHouseAds.size()) - 1);
    } else if (known >= 0 && (reading == Whole || reading == NoConditions)) {
        processAdData(known);
    }
    return reading != BadValue;
}

void InHouseAdController::locateOrDownloadGraphics(int dataIndex) {
    for (const bool isInterstitial : {true, false}) {
        // Loops over a copy, because a cached or refused picture is removed from the pending list
        // during the call.
        for (const std::string& name : std::vector(inHouseAds[dataIndex].processedData.pendingNames(isInterstitial))) {
            locateOrDownload(name, dataIndex, isInterstitial);
        }
    }
}

void InHouseAdController::locateOrDownload(const std::string& pictureName, int dataIndex, bool isInterstitial) {
    std::error_code unreadable;
    // With the error code, a path that cannot be examined counts as not cached instead of
    // throwing.
    if (mayBeCached(pictureName) && is_regular_file(cachePath(pictureName), unreadable)) {
        return saveTextureAsReady(pictureName, dataIndex, isInterstitial);
    }
    AnalyticsController::reportInHouseAdLoadGraphicsAttempt(inHouseAds[dataIndex].serverData.ID, pictureName);
    if (!mayBeCached(pictureName)) return saveTextureAsError(pictureName, dataIndex, isInterstitial);
    const std::string url = BrainCloudFiles::Instance()->getFileUrlFromName(pictureName);
    if (!url.empty()) downloadImg(url, pictureName, dataIndex, isInterstitial);
}

void InHouseAdController::downloadImg(const std::string& fullUrl, const std::string& pictureName, int dataIndex,
                                      bool isInterstitial) {
    // Holds the index and not a reference, since adding a campaign may move the records in memory.
    // Campaigns must therefore not be reordered or removed while a download is running.
    const auto onResponse = [=, this](const HttpResponse& response) {
        // A cached file is never fetched again, so only a whole picture may get there.
        if (!response.error.empty() || !decodePicture(response.body) ||
            !writeFile(cachePath(pictureName), response.body)) {
            return saveTextureAsError(pictureName, dataIndex, isInterstitial);
        }
        saveTextureAsReady(pictureName, dataIndex, isInterstitial);
        AnalyticsController::reportInHouseAdLoadGraphicsSuccess(inHouseAds[dataIndex].serverData.ID, pictureName);
    };
    http().send({.url = fullUrl}, whileAlive(onResponse));
}

void InHouseAdController::saveTextureAsReady(const std::string& pictureName, int dataIndex, bool isInterstitial) {
    InHouseAdData::InHouseAdProcessedData& state = inHouseAds[dataIndex].processedData;
    // Must precede the check below, which waits for the pending list to be empty.
    removeOne(state.pendingNames(isInterstitial), pictureName);
    std::vector<std::string>& paths = state.activePaths(isInterstitial);
    const std::string path = cachePath(pictureName);
    // Every recheck comes through here again for a cached picture, and the paths are not cleared
    // in between.
    if (std::ranges::count(paths, path) == 0) paths.push_back(path);
    checkIfAllGraphicsReady(dataIndex);
}

// A failed picture does not hold up the rest: of three names with one failure, two paths remain
// and the set is complete. If all three fail there is no path, and the set does not count as
// loaded.
void InHouseAdController::saveTextureAsError(const std::string& pictureName, int dataIndex, bool isInterstitial) {
    removeOne(inHouseAds[dataIndex].processedData.pendingNames(isInterstitial), pictureName);
    checkIfAllGraphicsReady(dataIndex);
    AnalyticsController::reportInHouseAdLoadGraphicsFailure(inHouseAds[dataIndex].serverData.ID, pictureName);
}

}  // namespace qm
