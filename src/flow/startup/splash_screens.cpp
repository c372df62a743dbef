/*
 * Leads the start-up from scene to scene, each controller loading the next: splash screen, second
 * splash screen, backend connector. The second splash screen does the heavy work in one go: it
 * seeds the store, loads the catalogues from it, sets the language and applies the cached
 * configuration before it moves on.
 */
#include "flow/startup/splash_screens.h"

#include "analytics/analytics_controller.h"
#include "analytics/general_stats_counter.h"
#include "backend/braincloud_prefs_manager.h"
#include "backend/custom_ab_test_controller.h"
#include "economy/catalogue/main_characters.h"
#include "flow/levels/levels.h"
#include "flow/scene_manager.h"
#include "flow/seeding/prefs_initializer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "platform/services/device.h"
#include "platform/widgets/localization.h"
#include "promotion/leaderboards/gp_game_services.h"

namespace qm {
namespace {

// Runs after the levels and characters have loaded, and walks the level catalogue for the
// per-level data. The test settings are read before the custom tests are applied.
void applyCachedConfiguration() {
    BraincloudPrefsManager::readAnalyticsSettingsFromPrefs();
    BraincloudPrefsManager::readAdSettingsFromPrefs();
    BraincloudPrefsManager::readGlobalSettingsFromPrefs();
    BraincloudPrefsManager::readRaterSettingsFromPrefs();
    BraincloudPrefsManager::readMultiplayerSettingsFromPrefs();
    BraincloudPrefsManager::readAllCharactersData();
    BraincloudPrefsManager::readABTestSettingsFromPrefs();
    CustomABTestController::ApplyActiveCustomTests();
    for (const LevelData& level : Levels::Instance()->levels)
        BraincloudPrefsManager::readLevelDataFromPrefs(level.levelParams);
}

}  // namespace

void SplashScreenOnlyLoading::loadNextScene() {
    // The splash screens lead to the menu, whose models are read while they show.
    runtime().expectScene(SceneManager::mainMenu);
    runtime().loadScene(SceneManager::splashScreen);
}

void SplashScreen::onStart() {
    // The next scene is requested straight after this call, whatever comes of it.
    GPGameServices::Instance()->init();
    loadNextScene();
}

void SplashScreen::loadNextScene() {
    runtime().loadScene(SceneManager::secondSplashScreen);
}

void SecondSplashScreen::describe(Type<SecondSplashScreen>& type) {
    type.field("initializer", &SecondSplashScreen::initializer);
}

void SecondSplashScreen::onStart() {
    // Seeding has to come first: on a first run, or after an update with new levels, the loads
    // below would otherwise meet records that do not exist yet.
    initializer->initializeAll();
    Levels::Instance()->loadDataFromPrefs();
    MainCharacters::Instance()->loadDataFromPrefs();
    GeneralStatsCounter::Instance()->StartStatsCounter();
    localization().setLanguage(device().language);
    AnalyticsController::switchReportsAtStartUp();
    applyCachedConfiguration();
    loadNextScene();
}

void SecondSplashScreen::loadNextScene() {
    runtime().loadScene(SceneManager::backendConnector);
}

}  // namespace qm
