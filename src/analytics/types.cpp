/*
 * Registers the component types of the analytics code with the engine's type registry in one call.
 */
#include "analytics/types.h"

#include "analytics/general_stats_counter.h"
#include "analytics/multiplayer/network_analytics_helper.h"
#include "analytics/sinks/corvel_analytics_controller.h"
#include "analytics/sinks/corvel_analytics_test.h"
#include "analytics/sinks/game_analytics_spawner.h"
#include "analytics/special_reporter.h"
#include "platform/scene/type.h"

namespace qm {

void registerAnalyticsTypes(TypeRegistry& types) {
    // A new analytics component has to be added to this list to be registered along with the
    // others.
    types.add<CorvelAnalyticsController, CorvelAnalyticsTest, GameAnalyticsService, GameAnalyticsSpawner,
              GeneralStatsCounter, NetworkAnalyticsHelper, SpecialReporter>();
}

}  // namespace qm
