#include "flow/types.h"

#include "flow/doors/door_controller.h"
#include "flow/doors/game_mode_controller.h"
#include "flow/game_state.h"
#include "flow/levels/level_stats_manager.h"
#include "flow/levels/levels.h"
#include "flow/levels/unlock_level_popup.h"
#include "flow/play/gameflow_controller.h"
#include "flow/play/object_initializer.h"
#include "flow/play/time_challenge_activator.h"
#include "flow/scoring/combo.h"
#include "flow/scoring/point_controller.h"
#include "flow/scoring/points_on_collision.h"
#include "platform/scene/type.h"

namespace qm {

void registerFlowTypes(TypeRegistry& types) {
    types.add<GameState, Levels, LevelStatsManager, UnlockLevelPopup>();
    types.add<GameflowController, ObjectInitializer, TimeChallengeActivator>();
    types.add<Combo, PointController, Points, PointsOnCollision>();
    types.add<DoorController, GameModeController>();
}

}  // namespace qm
