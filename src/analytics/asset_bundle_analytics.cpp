/*
 * Sends web hits for the start and the outcome of each pack's download. The public methods give
 * report a counter name and a lambda that sends the hits for a given suffix; report decides
 * whether the lambda runs once or twice.
 */
#include "analytics/asset_bundle_analytics.h"

#include <fmt/format.h>

#include "analytics/reporting.h"

namespace qm {

using namespace reporting;

namespace {

constexpr const char* CATEGORY = "AssetBundles";
constexpr const char* OUTCOMES = "AssetBundleDownloadFinished";

void report(const std::string& counter, auto send) {
    if (!Settings::REPORT_BUNDLE) return;
    // A first event is sent twice, as "BundleDownloadStartedFirst" and as "BundleDownloadStarted",
    // so the plain action covers all events, firsts included.
    if (countFirst(counter)) send("First");
    send("");
}

}  // namespace

void AssetBundleAnalytics::reportBundleDownloadStarted(const std::string& bundleName) {
    report("AssetBundleDownloadStarted" + bundleName,
           [&](const std::string& first) { hit(CATEGORY, "BundleDownloadStarted" + first, bundleName); });
}

void AssetBundleAnalytics::reportBundleDownloadFinished(const std::string& bundleName, float timeInSeconds) {
    report(OUTCOMES + bundleName, [&](const std::string& first) {
        hit(CATEGORY, "BundleDownloadFinished" + first, bundleName, roundToInt(timeInSeconds));
    });
}

void AssetBundleAnalytics::reportBundleDownloadError(const std::string& bundleName, float timeInSeconds,
                                                     const std::string& error) {
    // A pack that fails and then succeeds has used up its first here, so the success goes out
    // without the suffix.
    report(OUTCOMES + bundleName, [&](const std::string& first) {
        hit(CATEGORY, "BundleDownloadError" + first, bundleName, roundToInt(timeInSeconds));
        hit(CATEGORY, "BundleDownloadErrorcodes" + first, bundleName + "_" + error, roundToInt(timeInSeconds));
    });
}

}  // namespace qm
