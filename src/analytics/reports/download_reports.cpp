/*
 * Reports the steps of a bundle download as web hits: started, completed, and interrupted by
 * leaving or reopening the app. Each public method hands its step to reportDownload, which checks
 * the switches, moves the counters and calls back with the action and suffix to send.
 */
#include <fmt/format.h>

#include "analytics/analytics_controller.h"
#include "analytics/reporting.h"

namespace qm {

using namespace reporting;

namespace {

constexpr const char* CATEGORY = "bundleDownload";

std::string version() {
    return std::to_string(PrefsKeysMain::getCurrentVersion());
}

/// Runs first-and-total twice through `send(action, suffix)`: with no suffix, then with the version as the suffix.
void reportDownload(const std::string& step, auto send) {
    if (!enabled(Settings::REPORT_BUNDLE)) return;
    for (const std::string& suffix : {std::string(), version()}) {
        // With version 42, "started" moves "bundleDownloadstartedTotal" and
        // "bundleDownloadstartedTotal42", so each new version has a first time of its own.
        firstAndTotal(fmt::format("{}{}Total{}", CATEGORY, step, suffix),
                      [&](const std::string& word) { send(step + word, suffix); });
    }
}

void reportInterruption(const std::string& step, float seconds, int progress, const std::optional<std::string>& url) {
    reportDownload(step, [&](const std::string& action, const std::string& suffix) {
        hit(CATEGORY, action + suffix, version(), floorToInt(seconds * 1000));
        // The address goes out in the versioned round alone, so it is sent once per word and not
        // twice.
        if (url && !suffix.empty()) hit(CATEGORY, action + suffix, *url);
        hit(CATEGORY, action + "_progress" + suffix, version(), progress);
    });
}

}  // namespace

void AnalyticsController::reportBundleDownloadStarted() {
    reportDownload("started", [](const std::string& action, const std::string& suffix) {
        hit(CATEGORY, action + suffix, version());
    });
}

void AnalyticsController::reportBundleDownloadCompleted(float timeInSeconds, const std::string& sourceName) {
    reportDownload("completed", [&](const std::string& action, const std::string& suffix) {
        // The versioned action already names the version, which frees its label for the source.
        // Times are whole milliseconds: 2.5 seconds become 2500.
        hit(CATEGORY, action + suffix, suffix.empty() ? version() : sourceName, floorToInt(timeInSeconds * 1000));
    });
}

void AnalyticsController::reportBundleDownloadAppQuit(float timeInSeconds, int progress, const std::string& url) {
    reportInterruption("leftApp", timeInSeconds, progress, url);
}

void AnalyticsController::reportBundleDownloadAppResume(float timeInSeconds, int progress) {
    reportInterruption("reopenedApp", timeInSeconds, progress, std::nullopt);
}

}  // namespace qm
