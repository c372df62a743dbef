/*
 * Copies three values between the store and static fields. cachePrefs has to run before the wipe
 * and savePrefsFromCache after it; without the first call, the fields' initial 0, 0 and false are
 * stored.
 */
#include "state/prefs_keys_daily_bonus.h"

#include "platform/prefs/prefs.h"

namespace qm {

void PrefsKeysDailyBonus::cachePrefs() {
    CACHED_dailyBonusCollected = dailyBonusCollected.get();
    CACHED_dailyBonusDayInRow = dailyBonusDayInRow.get();
    CACHED_dailyBonusLastDate = dailyBonusLastDate.get();
}

void PrefsKeysDailyBonus::savePrefsFromCache() {
    dailyBonusCollected.set(CACHED_dailyBonusCollected);
    dailyBonusDayInRow.set(CACHED_dailyBonusDayInRow);
    dailyBonusLastDate.set(CACHED_dailyBonusLastDate);
}

void PrefsKeysDailyBonus::deletePrefs() {
    prefs().deleteKey(dailyBonusLastDate.name);
    prefs().deleteKey(dailyBonusDayInRow.name);
}

}  // namespace qm
