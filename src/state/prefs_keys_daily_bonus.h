#pragma once

#include "state/stored_key.h"

namespace qm {

/// The keys of the daily bonus.
class PrefsKeysDailyBonus {
public:
    /// In ticks of 100 ns.
    static constexpr LongKey dailyBonusLastDate{"keregoWidziolCodziennoNagrodo"};
    static constexpr Getter getDailyBonusLastDate{dailyBonusLastDate};
    static constexpr Setter setDailyBonusLastDate{dailyBonusLastDate};

    static constexpr IntKey dailyBonusDayInRow{"keryDzienBonusa"};
    static constexpr Getter getDailyBonusDaysInRow{dailyBonusDayInRow};
    static constexpr Setter setDailyBonusDayInRow{dailyBonusDayInRow};

    static constexpr FlagKey dailyBonusCollected{"zebrolCodziennoNagrodo"};
    static constexpr Getter getDailyBonusCollected{dailyBonusCollected};
    static constexpr Setter setDailyBonusCollected{dailyBonusCollected};

    /// These two carry the bonus across a wipe of the store, so that logging out cannot collect it twice.
    static void cachePrefs();
    static void savePrefsFromCache();
    /// Forgets the date and the streak; the collected flag stays.
    static void deletePrefs();

private:
    static inline std::int64_t CACHED_dailyBonusLastDate = 0;
    static inline int CACHED_dailyBonusDayInRow = 0;
    static inline bool CACHED_dailyBonusCollected = false;
};

}  // namespace qm
