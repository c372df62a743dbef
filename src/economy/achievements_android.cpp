/*
 * Translates the game's achievement values into service ids and forwards unlock and display
 * requests to the game services. The translation is a table lookup by position, so the table and
 * the enumeration have to change together. No state is kept here: whether an unlock goes out
 * depends on the connection flag of GPGameServices at the moment of the call.
 */
#include "economy/achievements_android.h"

#include <array>

#include "platform/services/game_services.h"
#include "promotion/leaderboards/gp_game_services.h"

namespace qm {

// The enumeration's numeric value is the index, so an entry inserted or moved in just one of the
// two places would shift the ids of the achievements after it. Value 33, for example, gives
// ID_MULTIPLAYER_WIN_EACH_MAP, although the header declares that constant last.
std::string AchievementsAndroid::GetAchiementAndroidId(AchievementsController::AchievementId achievementId) {
    // In the order of the enumeration.
    static constexpr std::array IDS = {ID_PLAY_THE_GAME,
                                       ID_PLAY_NIGHT_MODE,
                                       ID_EAT_THE_MEAL,
                                       ID_RIDE_THE_VACUUM_CLEANER,
                                       ID_OPEN_THE_FRIDGE,
                                       ID_START_THE_LAWNMOWER,
                                       ID_DESTROY_THE_WATER_TOWER,
                                       ID_STOP_THE_GIG,
                                       ID_PYROMANIAC,
                                       ID_SHEPHERDS_DOG,
                                       ID_ONE_STAR_ANY_LEVEL,
                                       ID_ONE_STAR_EACH_LEVEL,
                                       ID_SWAG,
                                       ID_PIRATE,
                                       ID_PUNK,
                                       ID_TOTAL_POINTS_1,
                                       ID_TOTAL_POINTS_2,
                                       ID_TOTAL_POINTS_3,
                                       ID_TIME_PLAYED_1,
                                       ID_TIME_PLAYED_2,
                                       ID_TIME_PLAYED_3,
                                       ID_TIME_PLAYED_4,
                                       ID_EARN_THREE_STARS_1,
                                       ID_EARN_THREE_STARS_2,
                                       ID_EARN_THREE_STARS_3,
                                       ID_TOTAL_GOLD_1,
                                       ID_TOTAL_GOLD_2,
                                       ID_TOTAL_GOLD_3,
                                       ID_DOGS_OWNED_1,
                                       ID_DOGS_OWNED_2,
                                       ID_DOGS_OWNED_3,
                                       ID_ONE_STAR_SHOP_AT_NIGHT,
                                       ID_MULTIPLAYER_WIN,
                                       ID_MULTIPLAYER_WIN_EACH_MAP,
                                       ID_MULTIPLAYER_WIN_COLLIE,
                                       ID_MULTIPLAYER_WIN_BULLDOG,
                                       ID_MULTIPLAYER_WIN_WOLF,
                                       ID_MULTIPLAYER_WINS_IN_ROW_1,
                                       ID_MULTIPLAYER_WINS_IN_ROW_2,
                                       ID_MULTIPLAYER_ROUNDS_PLAYED_1,
                                       ID_MULTIPLAYER_ROUNDS_PLAYED_2,
                                       ID_MULTIPLAYER_ROUNDS_PLAYED_3,
                                       ID_MULTIPLAYER_ROUNDS_WON_1,
                                       ID_MULTIPLAYER_ROUNDS_WON_2,
                                       ID_MULTIPLAYER_ROUNDS_WON_3};
    // A negative value becomes a huge index here, so the single upper bound below covers both
    // ends. The table has 45 entries: 44 is the last value with an id, and 45 gives an empty
    // string.
    const auto index = static_cast<std::size_t>(achievementId);
    return index < IDS.size() ? std::string(IDS[index]) : std::string();
}

void AchievementsAndroid::UnlockAchievement(AchievementsController::AchievementId achievementId) {
    // Nothing is queued for a later connection, so an unlock that arrives too early has to be
    // requested again by the caller.
    if (GPGameServices::Instance()->isInited) gameServices().unlockAchievement(GetAchiementAndroidId(achievementId));
}

// Does not look at the connection flag, so the request reaches the services in either state.
void AchievementsAndroid::ShowAchievements() {
    gameServices().showAchievements();
}

}  // namespace qm
