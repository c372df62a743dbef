#include "flow/types.h"

#include "flow/doors/game_mode_controller.h"
#include "flow/game_state.h"
#include "flow/levels/level_stats_manager.h"
#include "flow/levels/levels.h"
#include "flow/levels/unlock_level_popup.h"
#include "platform/scene/type.h"

namespace qm {

void registerFlowTypes(TypeRegistry& types) {
    types.add<GameState, Levels, LevelStatsManager, UnlockLevelPopup>();
    types.add<GameModeController>();
}

}  // namespace qm
