#pragma once

namespace qm {

/// The settings of the daily bonus, which the remote configuration may overwrite.
class DailyBonusConfig {
public:
    static inline bool DAILY_BONUS_ENABLED = false;
    static inline int BASE_GEMS_REWARD = 3;
    static inline int BASE_GOLD_REWARD = 250;
    static inline int GOLD_PER_DAY = 250;
};

}  // namespace qm
