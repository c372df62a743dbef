/*
 * Hands the component classes of multiplayer to the type registry in a single call. The lists
 * follow the folders of the headers above: avatar, connection, menu, the multiplayer folder
 * itself, rooms and round. `add` takes the classes as template arguments, which is why their
 * headers are needed here and the header of this function needs none of them.
 */
#include "multiplayer/types.h"

#include "multiplayer/avatar/multiplayer_animation_manager.h"
#include "multiplayer/avatar/network_animation_manager.h"
#include "multiplayer/avatar/network_cat_material.h"
#include "multiplayer/avatar/network_lerp.h"
#include "multiplayer/avatar/network_player_controller.h"
#include "multiplayer/avatar/network_player_initializer.h"
#include "multiplayer/avatar/network_player_list.h"
#include "multiplayer/avatar/network_spawn_controller.h"
#include "multiplayer/connection/connection_status.h"
#include "multiplayer/connection/ping_checker.h"
#include "multiplayer/connection/region_dialog.h"
#include "multiplayer/menu/freerun_private_game_locker.h"
#include "multiplayer/menu/multiplayer_level_data.h"
#include "multiplayer/menu/multiplayer_menu_controller.h"
#include "multiplayer/menu/multiplayer_menu_gui_controller.h"
#include "multiplayer/menu/simple_panels.h"
#include "multiplayer/multiplayer_gameflow_controller.h"
#include "multiplayer/multiplayer_scene_initializer.h"
#include "multiplayer/network_connector.h"
#include "multiplayer/network_hit_receiver.h"
#include "multiplayer/network_init_rigidbody.h"
#include "multiplayer/network_player.h"
#include "multiplayer/rooms/connection_dialogs.h"
#include "multiplayer/rooms/room_connection_controller.h"
#include "multiplayer/rooms/room_connection_handler.h"
#include "multiplayer/rooms/room_connector.h"
#include "multiplayer/round/leaderboard.h"
#include "multiplayer/round/network_game_state.h"
#include "multiplayer/round/network_game_state_controller.h"
#include "multiplayer/round/network_game_state_handler.h"
#include "multiplayer/round/network_timer.h"
#include "multiplayer/round/player_lock.h"
#include "multiplayer/round/round_clocks.h"
#include "multiplayer/round/round_summary.h"
#include "multiplayer/round/summary_entry_controller.h"
#include "platform/scene/type.h"

namespace qm {

// A new multiplayer component needs both its header above and its name in one of these lists. A
// name without a declaration fails to compile, but a class left out of the lists compiles without
// a word and is not registered by this call.
void registerMultiplayerTypes(TypeRegistry& types) {
    // Some headers bring several components, so the lists are longer than the includes:
    // `NetworkCatMaterialManager` and `NetworkSpawnPoint`, for instance, have no header of their
    // own name above.
    types.add<MultiplayerAnimationManager, NetworkAnimationManager, NetworkCatMaterial, NetworkCatMaterialManager,
              NetworkLerp, NetworkPlayerController, NetworkPlayerInitializer, NetworkCharacterInitializer,
              NetworkPlayerList, NetworkSpawnPoint, NetworkSpawnController, NetworkSafetyCollider>();
    types.add<ConnectionStatus, ConnectionSimpleStatus, FakeConnectionStatus, PingChecker, RegionButton,
              RegionDialogController>();
    types.add<FreerunPrivateGameLocker, MultiplayerLevelData, MultiplayerMenuController, MultiplayerSceneOpener,
              MultiplayerMenuGUIController, MultiplayerPanelController, MultiplayerToLevelController>();
    types.add<MultiplayerGameflowController, MultiplayerSceneInitializer, NetworkConnector, NetworkHitReceiver,
              NetworkInitRigidbody, NetworkPlayer>();
    types.add<ConnectionDialog, ReconnectDialog, RoomConnectionController, RoomConnectionHandler, RoomConnector>();
    // `RoundSummary` and `SummaryEntryController` belong together: the first instantiates a prefab
    // for each row and looks for the second on it.
    types.add<LeaderboardEntry, Leaderboard, NetworkGameStateMachine, NetworkGameStateController,
              NetworkGameStateHandler, NetworkReset, NetworkIdleKick, NetworkTimer, PlayerLock, Countdown, RoundTimer,
              RoundSummary, SummaryEntryController>();
}

}  // namespace qm
