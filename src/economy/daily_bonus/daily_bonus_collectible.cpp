/*
 * Places the daily present when a level starts and reports the touch that opens it. Both classes
 * rely on `DailyBonusController`, which knows whether a bonus is ready and which level was marked.
 */
#include "economy/daily_bonus/daily_bonus_collectible.h"

#include "economy/daily_bonus/daily_bonus_controller.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace qm {

void DailyBonusCollectible::describe(Type<DailyBonusCollectible>& type) {
    type.field("playerLayer", &DailyBonusCollectible::playerLayer);
}

void DailyBonusCollectible::onTriggerEnter(Collider& other) {
    if (playerLayer.contains(other.object().layer())) DailyBonusController::dailyRewardEntered();
}

void DailyBonusSpawner::describe(Type<DailyBonusSpawner>& type) {
    type.field("dailyReward", &DailyBonusSpawner::dailyReward);
}

void DailyBonusSpawner::onStart() {
    // Asked once, at the start, so a bonus that becomes ready later puts no present into a level
    // already running.
    if (!DailyBonusController::DailyBonusReady()) return;
    const LevelParams marked = DailyBonusController::getRewardInLevel();
    // With a marked level only the match with the active level counts, and the multiplayer mode is
    // not consulted.
    const bool isHere = marked.type == PrefsKeys::LevelType::None ? GameState::MultiplayerMode()
                                                                  : marked == Levels::Instance()->getActiveLevel();
    if (isHere) instantiate(dailyReward, object().position(), object().rotation());
}

}  // namespace qm
