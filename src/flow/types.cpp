/*
 * Enters the components of the flow folders into the registry, so that scene data can name them.
 * One function hands the classes over as template arguments, in groups that roughly follow the
 * folders of the includes. The lists are kept by hand: a new component needs its header among the
 * includes and its name in one of the groups. Class and header names need not match: DayOnly,
 * NightOnly and Points, for instance, have no header of their own here and come in through one
 * that is listed.
 */
#include "flow/types.h"

#include "flow/doors/door_controller.h"
#include "flow/doors/doors.h"
#include "flow/doors/game_mode_controller.h"
#include "flow/game_state.h"
#include "flow/level_select/choose_level_controller.h"
#include "flow/level_select/choose_level_data.h"
#include "flow/level_select/level_select_kit.h"
#include "flow/levels/level_stats_manager.h"
#include "flow/levels/levels.h"
#include "flow/levels/unlock_level_popup.h"
#include "flow/loading/loading_controller.h"
#include "flow/menu/main_menu_controller.h"
#include "flow/menu/menu_mascot.h"
#include "flow/menu/returner.h"
#include "flow/play/gameflow_controller.h"
#include "flow/play/object_initializer.h"
#include "flow/play/time_challenge_activator.h"
#include "flow/scoring/combo.h"
#include "flow/scoring/point_controller.h"
#include "flow/scoring/points_on_collision.h"
#include "flow/seeding/main_prefs_initializer.h"
#include "flow/seeding/prefs_initializer.h"
#include "flow/startup/developer_harnesses.h"
#include "flow/startup/splash_screens.h"
#include "flow/tips/developer_tips.h"
#include "flow/tips/time_controller.h"
#include "flow/tips/tip_controller.h"
#include "flow/tips/tip_invoke.h"
#include "flow/tips/tip_popup.h"
#include "flow/tutorial/tutorial_singleton.h"
#include "platform/scene/type.h"

namespace qm {

void registerFlowTypes(TypeRegistry& types) {
    types.add<SplashScreenOnlyLoading, SplashScreen, SecondSplashScreen>();
    types.add<MainPrefsInitializer, PrefsInitializer>();
    // No build switch surrounds these test types, so they are in the registry wherever this
    // function has run.
    types.add<testLevelData, testLoading, TestTurnLoadinOff, SplashScreenLoader, cPA, testChooseLevel,
              testInitializer>();
    types.add<MainMenuController, MenuMascot, Returner, LoadingController>();
    types.add<ChooseLevelController, ChooseLevelData, ChooseLevelInfo, LevelSelectPrefs, LevelRequiredPopup>();
    types.add<GameState, Levels, LevelStatsManager, UnlockLevelPopup>();
    types.add<GameflowController, ObjectInitializer, TimeChallengeActivator>();
    types.add<Combo, PointController, Points, PointsOnCollision>();
    types.add<Doors, DoorController, GameModeController, DayOnly, NightOnly>();
    types.add<TutorialSingleton, TipInvoke, TipController, TipPopup, TimeController>();
    types.add<TestTip, TestDelegate, TestDelegateReceiver>();
}

}  // namespace qm
