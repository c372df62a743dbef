/*
 * Keeps the gold and gems of a running level and turns rewards into money, levels or items. A
 * change made by addGold or addGems goes to memory first, then to the preferences, the HUD, the
 * sound and the statistics. Levels and items bypass the balances: they are stored as unlocked and
 * then announced in a popup where one can be shown. The upgrade prompt is checked again after
 * changes that the caller stores itself.
 */
#include "economy/wallet/gameplay_resources.h"

#include "analytics/analytics_tutorials.h"
#include "economy/time_to_upgrade_controller.h"
#include "economy/wallet/currency.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/play/gameflow_controller.h"
#include "gui/hud/game_gui_controller.h"
#include "gui/localization/string_keys.h"
#include "gui/popups/popup_info_priority.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/singleton.h"
#include "platform/widgets/localization.h"
#include "state/config_data.h"

namespace qm {
namespace {

// Without the random flag the minimum is ignored and `most` is paid in full. With it, amounts of 5
// and 20 ask for range(5, 21), the extra 1 letting 20 itself come up. The addition saturates, so
// the largest int doesn't wrap. A minimum above the maximum is pulled down: 30 and 20 give
// range(20, 21).
int drawAmount(const RewardData& reward, int least, int most) {
    if (!reward.resourcesRandom || most == 0) return most;
    return rng().range(std::min(least, most), saturatingAdd(most, 1));
}

}  // namespace

void GameplayResources::describe(Type<GameplayResources>& type) {
    type.field("guiController", &GameplayResources::guiController)
        .field("playerLayer", &GameplayResources::playerLayer);
}

Ref<GameplayResources> GameplayResources::Instance() {
    return findSingleton<GameplayResources>();
}

void GameplayResources::onCreate() {
    // Online the level controller loads the wallet seconds later; a coin picked up before that must not be stored as
    // the whole balance.
    LoadFromPrefs();
}

void GameplayResources::onStart() {
    newLevelText = localize(StringKeys::NEW_LEVEL_UNLOCKED);
    newStuffText = localize(StringKeys::NEW_STUFF_UNLOCKED);
    // Where the object is absent, gfController stays empty and canShowPopups turns popups off.
    if (const Ref<Object> holder = Object::find("GameflowController")) gfController = holder->get<GameflowController>();
}

void GameplayResources::LoadFromPrefs() {
    gold = PrefsKeysMain::getGold();
    gems = PrefsKeysMain::getGems();
}

void GameplayResources::saveResources(bool saveGold, bool saveGems) {
    // The clamp changes the balance in memory too, so the two agree afterwards: paying 50 out of
    // 30 leaves 0 in both, not -20.
    if (saveGold) PrefsKeysMain::setGold(gold = std::max(gold, 0));
    if (saveGems) PrefsKeysMain::setGems(gems = std::max(gems, 0));
}

void GameplayResources::addGold(int goldToAdd, bool playSound, Source source) {
    gold = saturatingAdd(gold, goldToAdd);
    // Saving comes before the HUD update because it may clamp the balance that the HUD is about to
    // show. The HUD still receives the full change as its second argument.
    saveResources(true, false);
    if (guiController) guiController->updateGold(gold, goldToAdd);
    if (playSound) playCurrencySound(Currency::Gold, object().position());
    countCollected(Currency::Gold, goldToAdd, source);
}

void GameplayResources::addGems(int gemsToAdd, bool playSound, Source source) {
    gems = saturatingAdd(gems, gemsToAdd);
    saveResources(false, true);
    if (guiController) guiController->updateGems(gems, gemsToAdd);
    if (playSound) playCurrencySound(Currency::Gems, object().position());
    countCollected(Currency::Gems, gemsToAdd, source);
}

void GameplayResources::addResourcesWithoutPrefs(int addedGold, int addedGems) {
    gold = saturatingAdd(gold, addedGold);
    gems = saturatingAdd(gems, addedGems);
    if (guiController) {
        guiController->updateGold(gold, addedGold);
        guiController->updateGems(gems, addedGems);
    }
    // The new balance is passed in because the stored one doesn't include this change yet.
    TimeToUpgradeController::checkConditions(gold);
}

// The two flags matter for money alone; a level or an item guards against repeats by its stored
// unlocked state.
void GameplayResources::addReward(const RewardData& reward, Source source, bool comboReward, bool rewardFirstTime) {
    switch (reward.type) {
        case RewardData::RewardType::Money: return payMoney(reward, source, comboReward, rewardFirstTime);
        case RewardData::RewardType::Level: return unlockLevel(reward.levelParams);
        case RewardData::RewardType::Stuff: return unlockStuff(reward);
        case RewardData::RewardType::None: return;
    }
}

void GameplayResources::payMoney(const RewardData& reward, Source source, bool comboReward, bool rewardFirstTime) {
    int goldWon = drawAmount(reward, reward.minGold, reward.gold);
    int gemsWon = drawAmount(reward, reward.minGems, reward.gems);
    // The cap applies after the draw, so a random combo reward can land on the cap more often than
    // on other amounts.
    if (comboReward) {
        goldWon = std::min(goldWon, rewardFirstTime ? ConfigData::MAX_GOLD_FOR_COMBO_FIRST_TIME
                                                    : ConfigData::MAX_GOLD_FOR_COMBO_NEXT_TIME);
        gemsWon = std::min(gemsWon, rewardFirstTime ? ConfigData::MAX_GEMS_FOR_COMBO_FIRST_TIME
                                                    : ConfigData::MAX_GEMS_FOR_COMBO_NEXT_TIME);
    }
    // An amount of 0 is skipped altogether, so a reward of gold alone doesn't play the gem sound.
    if (goldWon > 0) addGold(goldWon, true, source);
    if (gemsWon > 0) addGems(gemsWon, true, source);
}

bool GameplayResources::canShowPopups() const {
    return gfController && !GameState::MultiplayerMode();
}

void GameplayResources::unlockStuff(const RewardData& reward) {
    if (PrefsKeys::getStuffParam(reward.stuffType, reward.stuffIndex, PrefsKeys::StuffKey::Unlocked)) return;
    // Stored before the popup check, so the item is earned even where no popup can be shown.
    reward.storeStuffUnlocked();
    if (!canShowPopups()) return;
    gfController->showInfoPopup(PopupInfo::infoPopupCloseType::Ok, newStuffText,
                                PopupInfo::infoPopupPictureType::NewStuffUnlocked,
                                PopupInfoPriority::POPUP_PRIOTITY_LOW);
}

void GameplayResources::unlockLevel(const LevelParams& level) {
    Levels& levels = *Levels::Instance();
    // Checked before anything is written, so a level that the game doesn't know never gets a
    // stored key.
    if (levels.getLevelIndex(level) < 0) return logWarning("A reward names the unknown level {}", level.makeString());
    if (PrefsKeys::getLevelKeyInt(level, PrefsKeys::LevelKey::Unlocked) != 0) return;
    PrefsKeys::setLevelKeyBool(level, PrefsKeys::LevelKey::Unlocked, true);
    // Levels keeps its own copy of this state, which the doors read, so it has to be reloaded
    // after the write.
    levels.loadDataFromPrefs(level);
    if (!canShowPopups()) return;

    // Captures by reference, which holds because it is only called before this function returns.
    // The two offers differ just in what a yes does.
    const auto offer = [&](PopupCallbackManager::popupCallbackMethod onYes, PopupArgs args) {
        gfController->showInfoPopup(PopupInfo::infoPopupCloseType::YesNo, newLevelText,
                                    PopupInfo::levelParamsToPopupPictureType(level),
                                    PopupInfoPriority::POPUP_PRIOTITY_LOW, false, onYes, std::move(args));
    };
    if (level == levels.firstNightModeLevelParams) {
        // By way of the level selection, so that the player discovers its night side.
        AnalyticsTutorials::nightModeUnlocked();
        offer(PopupCallbackManager::openChooseLevel, {gfController});
    } else {
        offer(PopupCallbackManager::openLevel, {level, gfController});
    }
}

}  // namespace qm
