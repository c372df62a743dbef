/*
 * Creates the game sink's object from a prefab that is set as a field of the spawner.
 */
#include "analytics/sinks/game_analytics_spawner.h"

#include "platform/core/log.h"
#include "platform/scene/type.h"

namespace qm {

void GameAnalyticsSpawner::describe(Type<GameAnalyticsSpawner>& type) {
    type.field("service", &GameAnalyticsSpawner::service);
}

void GameAnalyticsSpawner::onCreate() {
    logInfo("Starting the game analytics.");
    // The service outlives scene changes, so without the search a spawner created later would add
    // a second one. An unset prefab creates nothing.
    if (service && !Object::findFirst<GameAnalyticsService>()) instantiate(service, Vec3(0), NO_ROTATION);
}

}  // namespace qm
