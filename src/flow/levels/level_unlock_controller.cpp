/*
 * Records a level purchase in the stored preferences, the statistics and the catalogue, then tells
 * the cloud preferences about it.
 */
#include "flow/levels/level_unlock_controller.h"

#include "analytics/analytics_controller.h"
#include "analytics/general_stats_counter.h"
#include "backend/cloud_prefs_manager.h"
#include "flow/levels/levels.h"
#include "state/prefs_keys_main.h"

namespace qm {

void LevelUnlockController::unlockLevel(int gemCost, const LevelParams& levelToUnlock) {
    PrefsKeys::setLevelKeyBool(levelToUnlock, PrefsKeys::LevelKey::Purchased, true);
    PrefsKeys::setLevelKeyBool(levelToUnlock, PrefsKeys::LevelKey::Unlocked, true);
    GeneralStatsCounter::Instance()->addTotalGemsSpent(gemCost, PrefsKeysMain::PurchaseCategory::Level);
    AnalyticsController::reportBuyLevel("level", levelToUnlock);
    // The catalogue rereads the level only after both flags are stored; earlier, it would still
    // show the level as locked.
    Levels::Instance()->loadDataFromPrefs(levelToUnlock);
    CloudPrefsManager::Instance()->levelBought();
}

}  // namespace qm
