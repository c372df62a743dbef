/*
 * Changes the stored balance directly, with no copy in memory, and then shares the wallet's sound
 * and statistics.
 */
#include "economy/wallet/resource_controller.h"

#include "economy/wallet/currency.h"

namespace qm {

void ResourceController::addGold(int goldToAdd, bool playSound, Source source) {
    PrefsKeysMain::addGoldPositive(goldToAdd);
    // There is no scene object to place the sound at, so it plays at the origin.
    if (playSound) playCurrencySound(Currency::Gold, Vec3(0));
    countCollected(Currency::Gold, goldToAdd, source);
}

void ResourceController::addGems(int gemsToAdd, bool playSound, Source source) {
    PrefsKeysMain::addGemsPositive(gemsToAdd);
    if (playSound) playCurrencySound(Currency::Gems, Vec3(0));
    countCollected(Currency::Gems, gemsToAdd, source);
}

}  // namespace qm
