/*
 * Sends each advert event three ways: as a web hit, as an engine event and through
 * GameAnalyticsController. The public methods only choose the step and the network; reportAd
 * builds the shared name and sends nothing when REPORT_ADS is off.
 */
#include "analytics/ads_analytics.h"

#include <fmt/format.h>

#include "analytics/analytics_controller.h"
#include "analytics/reporting.h"
#include "analytics/sinks/game_analytics_controller.h"

namespace qm {

using namespace reporting;

namespace {

void reportAd(const std::string& step, const std::string& network, int displayCnt) {
    if (!Settings::REPORT_ADS) return;
    // A completed Admob advert with count 3 becomes "AdCompletedAdmob", labelled "3" on the web
    // and "Daily_3" in the engine event.
    const std::string name = "Ad" + step + network;
    hit("Ads", name, std::to_string(displayCnt));
    AnalyticsController::SendCorvelAnalyticsEvent(name, {{"DisplayCnt", fmt::format("Daily_{}", displayCnt)}});
    GameAnalyticsController::reportAd(step, network, displayCnt);
}

}  // namespace

void AdsAnalytics::reportCorvelAdDisplayed(int displayCnt) {
    reportAd("Displayed", "Corvel", displayCnt);
}

void AdsAnalytics::reportCorvelAdCompleted(int displayCnt) {
    reportAd("Completed", "Corvel", displayCnt);
}

void AdsAnalytics::reportAdmobAdDisplayed(int displayCnt) {
    reportAd("Displayed", "Admob", displayCnt);
}

void AdsAnalytics::reportAdmobAdCompleted(int displayCnt) {
    reportAd("Completed", "Admob", displayCnt);
}

}  // namespace qm
