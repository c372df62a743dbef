/*
 * Holds the sound and the statistics that both ways of changing a balance share.
 */
#include "economy/wallet/currency.h"

#include "analytics/general_stats_counter.h"
#include "platform/audio/audio.h"

namespace qm {

void playCurrencySound(Currency currency, Vec3 position) {
    audio().playCapped(currency == Currency::Gold ? "gold_sound" : "collectible_2", "gameSounds", position);
}

void countCollected(Currency currency, int amount, PrefsKeysMain::ResourcesSource source) {
    // Payments arrive here as negative amounts and must not lower the collected totals: -50 is
    // ignored, while 50 is counted.
    if (amount <= 0) return;
    if (currency == Currency::Gold) {
        GeneralStatsCounter::Instance()->addTotalGoldCollected(amount, source);
    } else {
        GeneralStatsCounter::Instance()->addTotalGemsCollected(amount, source);
    }
}

}  // namespace qm
