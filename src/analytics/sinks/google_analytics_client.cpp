/*
 * Builds one web hit from an event, the current scene and the player's tests, and hands it to
 * analyticsSinks().
 */
#include "analytics/sinks/google_analytics_client.h"

#include <fmt/format.h>

#include "analytics/reporting.h"
#include "backend/ab_test.h"
#include "platform/services/analytics_sinks.h"

namespace qm {

using namespace reporting;

void GoogleAnalyticsClient::SendEventHitWithDimensions(const std::string& category, const std::string& action,
                                                       const std::string& label, int val,
                                                       const std::vector<ABTest>& abtests) {
    WebHit event{category, action, label, val};
    // The scene is read at the moment of sending, so an event sent after a scene change is filed
    // under the new scene.
    event.screenName =
        fmt::format("{}{}{}", AnalyticsSinks::LEVEL_PREFIX, currentScene(), AnalyticsSinks::LEVEL_SUFFIX);
    for (const ABTest& test : abtests) {
        // Each active test adds a pair of dimension and variant, and inactive ones leave no trace.
        // Two active tests on one dimension would both be added.
        if (test.isActive) event.dimensions.emplace_back(test.dimension, test.variant);
    }
    analyticsSinks().eventHit(event);
}

}  // namespace qm
