#pragma once

#include <cstdint>

#include "state/level_params.h"

namespace qm {

/// The bonus for playing on days in a row. A day is 24 hours of the server's time, counted from the start of the row.
/// A collected day leads to the next, the last to the first, and a missed one starts a new row.
class DailyBonusController {
public:
    static constexpr int DAYS = 5;

    struct DailyBonusReward {
        bool gold = true;  ///< else gems
        int value = 0;
    };

    /// Asks the server, and runs the day check on its answer.
    static void getTime();
    static void onSuccessTime(const std::string& message);
    static void onFailureTime(int code1, int code2, const std::string& message);
    static void checkConditions();

    static DailyBonusReward getRewardForDailyBonus(int day);
    /// 0 when no bonus is available.
    static int DaysInRow() { return daysInRow; }
    static bool DailyBonusReady() { return rewardAvailable; }
    /// The server's last answer, in milliseconds since 1970; 0 for none.
    static std::int64_t Time() { return time; }
    /// The same, carried forward to this moment, in the ticks of the stored date.
    static std::int64_t nowTicks();

    static void setRewardInLevel(const LevelParams& level) { rewardInLevel = level; }
    static LevelParams getRewardInLevel() { return rewardInLevel; }

    /// The dog has touched the collectible.
    static void dailyRewardEntered();
    static void collectReward();
    static void resetDailyReward();
    static void deleteDailyRewardPrefs();
    /// Starts a new row.
    static bool conditionReset(std::int64_t currentTimeTicks);

private:
    static constexpr const char* JSON_DATA = "data";
    static constexpr const char* JSON_SERVER_TIME = "server_time";

    /// Brings the stored row up to that moment, and says whether its bonus is still to be had.
    static bool checkConditions(std::int64_t ticks);

    static inline int daysInRow = 0;
    static inline bool rewardAvailable = false;
    static inline LevelParams rewardInLevel;
    static inline std::int64_t time = 0;
    static inline double realTimeOnLastServerTime = 0;
    static inline bool timeHasBeenRead = false;
};

}  // namespace qm
