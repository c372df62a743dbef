#pragma once

#include "analytics/analytics_controller.h"
#include "platform/scene/component.h"

namespace qm {

/// For developers: sends sample events to the engine sink when its object starts.
class CorvelAnalyticsTest : public Component {
    void onStart() override {
        AnalyticsController::SendCorvelAnalyticsEvent("SampleEvent");
        AnalyticsController::SendCorvelAnalyticsEvent(
            "SampleParameters", {{"flag", true}, {"count", 3}, {"seconds", 1.5f}, {"text", "sample"}});
    }
};

}  // namespace qm
