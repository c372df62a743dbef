// The shop's till.

#include "analytics/analytics_controller.h"
#include "analytics/analytics_tutorials.h"
#include "analytics/general_stats_counter.h"
#include "backend/cloud_prefs_manager.h"
#include "economy/achievements_controller.h"
#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "economy/customization/character_customization.h"
#include "economy/customization/character_customization_gui.h"
#include "economy/customization/character_customization_initializer.h"
#include "economy/time_to_upgrade_controller.h"
#include "economy/wallet/currency.h"
#include "flow/game_state.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"

namespace qm {

// When find() gives no item, as for a kind with nothing on show, the answer is false, so an empty
// slot never holds up play() or offers itself for sale.
bool CharacterCustomization::isLocked(const Kind& kind) const {
    const StuffData* item = StuffSingleton::Instance()->find(kind.type, this->*kind.current);
    return item && !item->prefsParams.unlocked;
}

// Looks only at the kind being browsed: a locked hat is not for sale while the player is turning
// through dogs. A dog must also be visible, so one that is still a secret cannot be bought
// although it is locked.
bool CharacterCustomization::isForSale() const {
    if (const Kind* kind = browsedKind()) return isLocked(*kind);
    const StuffParams& dog = dogAt(currentCharacter).prefsParams;
    return dog.visible && !dog.unlocked;
}

void CharacterCustomization::CatModelPressed() {
    if (isForSale() && !photoMode) customizationGUI->showWouldYouLikeToBuyPopup(true);
}

// The question closes whether or not the purchase then goes through; a refusal is shown by pay()
// through the shortfall notice.
void CharacterCustomization::BuyCatYesPressed() {
    customizationGUI->showWouldYouLikeToBuyPopup(false);
    buyCurrentItem();
}

void CharacterCustomization::BuyCatNoPressed() {
    customizationGUI->showWouldYouLikeToBuyPopup(false);
}

// Asking isForSale() again here keeps a second press from paying twice, since the first purchase
// has unlocked the item. browsedKind() is null for the dogs, so it may be dereferenced only when
// chooseCharacter is false.
void CharacterCustomization::buyCurrentItem() {
    if (isForSale()) chooseCharacter ? buyCharacter() : buyAccessory(*browsedKind());
    CloudPrefsManager::Instance()->stuffBought();
}

// Every currency but Gold is treated as gems, so callers must deal with None first. A price of 300
// against a balance of 120 reports 180 missing and returns false with nothing changed; a balance
// of exactly 300 is enough and leaves 0.
bool CharacterCustomization::pay(Price price, PrefsKeysMain::PurchaseCategory category) {
    const bool inGold = price.currency == Price::Currency::Gold;
    const int balance = inGold ? PrefsKeysMain::getGold() : PrefsKeysMain::getGems();
    if (balance < price.amount) {
        customizationGUI->showShortfall(inGold, price.amount - balance);
        return false;
    }
    if (inGold) {
        PrefsKeysMain::setGold(balance - price.amount);
        GeneralStatsCounter::Instance()->addTotalGoldSpent(price.amount, category);
    } else {
        PrefsKeysMain::setGems(balance - price.amount);
        GeneralStatsCounter::Instance()->addTotalGemsSpent(price.amount, category);
    }
    // The labels read the stored balance, so this has to follow the setters above.
    customizationGUI->refreshForceUpdateResources();
    audio().play(Sound("purchase"));
    return true;
}

// currentCharacter is a place on the stage, while prefs and analytics go by characterNumber; the
// two must not be mixed up.
void CharacterCustomization::buyCharacter() {
    const int number = CharacterInitialization[currentCharacter]->characterNumber;
    CharacterData& dog = dogAt(currentCharacter);
    const bool isFree = dog.price().currency == Price::Currency::None;
    // A dog without a price skips pay() and is unlocked for nothing, whereas buyAccessory() turns
    // such an item away.
    if (isFree) {
        logWarning("character {} has both gems and gold == 0!", std::string(dog.displayName));
    } else if (!pay(dog.price(), PrefsKeysMain::PurchaseCategory::Character)) {
        return;
    }
    // Unlocking comes before saving and showing: the save has to include it, and a dog becomes the
    // owned one only by being shown unlocked.
    dog.prefsParams.unlocked = dog.prefsParams.purchased = true;
    MainCharacters::Instance()->saveCharacterPrefs(number);
    showCharacter(currentCharacter);
    AchievementsController::Instance()->CheckCharacterAchievements();
    AnalyticsController::reportBuyCat("character", number);

    // What follows concerns the upgrade prompt alone, so an ordinary purchase ends here.
    if (isFree || !PrefsKeys::getForceingCharacterUpgrade() || GameState::MultiplayerMode()) return;
    if (forcedCharacterIndex == TimeToUpgradeController::CHARACTER_FORCED_INDEX_FIRST ||
        forcedCharacterIndex == TimeToUpgradeController::CHARACTER_FORCED_INDEX_SECOND) {
        AnalyticsTutorials::timeToUpgradeBoughtCharacter(forcedCharacterIndex, dog.displayName);
    }
    // The dog is unlocked by now, but play() still refuses if a locked accessory is on show.
    if (forceBuy) play();
}

// The item is dereferenced untested because buyCurrentItem() calls this only after isForSale() has
// found it and seen that it is locked.
void CharacterCustomization::buyAccessory(const Kind& kind) {
    const int number = this->*kind.current;
    StuffData& item = *StuffSingleton::Instance()->find(kind.type, number);
    if (item.price().currency == Price::Currency::None) {
        return logWarning("{} {} has both gems and gold == 0!", kind.reportedAs, item.displayName);
    }
    if (!pay(item.price(), kind.category)) return;
    item.prefsParams.unlocked = item.prefsParams.purchased = true;
    StuffSingleton::Instance()->saveStuffPrefs(number, kind.type);
    // Shown again now that it is unlocked, so that it counts as owned and backToMenu() can keep
    // it.
    showAccessory(kind, number);

    AchievementsController& achievements = *AchievementsController::Instance();
    if (&kind == &HATS) achievements.CheckHatAchievements();
    if (&kind == &COLLARS) achievements.CheckCollarAchievements();
    if (&kind == &GLASSES) achievements.CheckGlassesAchievements();
    AnalyticsController::reportBuy(kind.reportedAs, item.displayName, item.gold, item.gems);
}

// Given once: the stored flag stops a second gift, even in a later session. The amount is the
// dog's whole gold price, not just what the balance lacks.
void CharacterCustomization::addMoneyForFirstForceBuy() {
    if (forcedCharacterIndex != TimeToUpgradeController::CHARACTER_FORCED_INDEX_FIRST) return;
    if (PrefsKeys::getForceBuyGoldAdded()) return;
    // forcedCharacterIndex is a dog's number and has to be turned into a place on the stage before
    // dogAt() or showCharacter() can use it.
    currentCharacter = prefsToPosition(forcedCharacterIndex);
    showCharacter(currentCharacter);
    PrefsKeysMain::addGoldPositive(dogAt(currentCharacter).Gold());
    customizationGUI->refreshForceUpdateResources();
    PrefsKeys::setForceBuyGoldAdded(true);
    playCurrencySound(Currency::Gold, Vec3(0));
}

}  // namespace qm
