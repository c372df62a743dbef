/*
 * Registers the leaderboard components that have to be known by type; GCController is created in
 * code by its Instance().
 */
#include "promotion/leaderboards/types.h"

#include "platform/scene/type.h"
#include "promotion/leaderboards/gc_controller.h"
#include "promotion/leaderboards/gc_display_manager.h"

namespace qm {

void registerLeaderboardTypes(TypeRegistry& types) {
    types.add<GCDisplayManager, GCInitializer>();
}

}  // namespace qm
