#include "flow/types.h"

#include "flow/game_state.h"
#include "flow/levels/level_stats_manager.h"
#include "flow/levels/levels.h"
#include "flow/levels/unlock_level_popup.h"
#include "platform/scene/type.h"

namespace qm {

void registerFlowTypes(TypeRegistry& types) {
    types.add<GameState, Levels, LevelStatsManager, UnlockLevelPopup>();
}

}  // namespace qm
