/*
 * Fills one registry by passing the same reference to each folder's own registration function, so
 * a new folder needs an include and a call here.
 */
#include "game_types.h"

#include "analytics/types.h"
#include "backend/types.h"
#include "character/types.h"
#include "content/types.h"
#include "economy/types.h"
#include "flow/types.h"
#include "gui/types.h"
#include "multiplayer/types.h"
#include "promotion/leaderboards/types.h"
#include "promotion/types.h"
#include "state/types.h"
#include "world/types.h"

namespace qm {

void registerGameTypes(TypeRegistry& types) {
    // One line a folder.
    registerAnalyticsTypes(types);
    registerBackendTypes(types);
    registerContentTypes(types);
    registerCharacterTypes(types);
    registerEconomyTypes(types);
    registerFlowTypes(types);
    registerGuiTypes(types);
    // The leaderboards folder lies inside promotion but has its own function, and so its own call.
    registerLeaderboardTypes(types);
    registerMultiplayerTypes(types);
    registerPromotionTypes(types);
    registerStateTypes(types);
    registerWorldTypes(types);
}

}  // namespace qm
