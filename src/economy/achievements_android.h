/*
 * Offers static calls to unlock and show achievements, together with the ids they are known by. A
 * caller passes a value of AchievementsController::AchievementId, and GetAchiementAndroidId turns
 * it into one of the constants below through a table in the source file. The class has no data
 * members besides these constants, so no object of it is needed and the calls share no state of
 * their own.
 */
#pragma once

#include <string>
#include <string_view>

#include "economy/achievements_controller.h"

namespace qm {

/// The achievements as the game services know them. assets/prefabs/ui/game_services.yaml names and describes each id.
class AchievementsAndroid {
public:
    /// Unlocks are sent whole, so there is nothing to load or to count up.
    static void Init() {}
    /// Empty for a value that is no achievement.
    static std::string GetAchiementAndroidId(AchievementsController::AchievementId achievementId);
    /// Dropped while the services are not connected.
    static void UnlockAchievement(AchievementsController::AchievementId achievementId);
    // Takes no achievement, as it opens the services' display as a whole.
    static void ShowAchievements();

    // The ids are matched as text by the services, so a constant may be renamed freely but its
    // string may not change. The number at the end equals the achievement's position in the lookup
    // table, from 0 to 44. The views point at string literals, which live as long as the program.
    static constexpr std::string_view ID_PLAY_THE_GAME = "quill_award_000000";
    static constexpr std::string_view ID_PLAY_NIGHT_MODE = "quill_award_000001";
    static constexpr std::string_view ID_EAT_THE_MEAL = "quill_award_000002";
    static constexpr std::string_view ID_RIDE_THE_VACUUM_CLEANER = "quill_award_000003";
    static constexpr std::string_view ID_OPEN_THE_FRIDGE = "quill_award_000004";
    static constexpr std::string_view ID_START_THE_LAWNMOWER = "quill_award_000005";
    static constexpr std::string_view ID_DESTROY_THE_WATER_TOWER = "quill_award_000006";
    static constexpr std::string_view ID_STOP_THE_GIG = "quill_award_000007";
    static constexpr std::string_view ID_PYROMANIAC = "quill_award_000008";
    static constexpr std::string_view ID_SHEPHERDS_DOG = "quill_award_000009";
    static constexpr std::string_view ID_ONE_STAR_ANY_LEVEL = "quill_award_000010";
    static constexpr std::string_view ID_ONE_STAR_EACH_LEVEL = "quill_award_000011";
    static constexpr std::string_view ID_SWAG = "quill_award_000012";
    static constexpr std::string_view ID_PIRATE = "quill_award_000013";
    static constexpr std::string_view ID_PUNK = "quill_award_000014";
    // Constants that differ just in a final number are steps of one goal. Each step is an
    // achievement with its own id and is unlocked by its own call.
    static constexpr std::string_view ID_TOTAL_POINTS_1 = "quill_award_000015";
    static constexpr std::string_view ID_TOTAL_POINTS_2 = "quill_award_000016";
    static constexpr std::string_view ID_TOTAL_POINTS_3 = "quill_award_000017";
    static constexpr std::string_view ID_TIME_PLAYED_1 = "quill_award_000018";
    static constexpr std::string_view ID_TIME_PLAYED_2 = "quill_award_000019";
    static constexpr std::string_view ID_TIME_PLAYED_3 = "quill_award_000020";
    static constexpr std::string_view ID_TIME_PLAYED_4 = "quill_award_000021";
    static constexpr std::string_view ID_EARN_THREE_STARS_1 = "quill_award_000022";
    static constexpr std::string_view ID_EARN_THREE_STARS_2 = "quill_award_000023";
    static constexpr std::string_view ID_EARN_THREE_STARS_3 = "quill_award_000024";
    static constexpr std::string_view ID_TOTAL_GOLD_1 = "quill_award_000025";
    static constexpr std::string_view ID_TOTAL_GOLD_2 = "quill_award_000026";
    static constexpr std::string_view ID_TOTAL_GOLD_3 = "quill_award_000027";
    static constexpr std::string_view ID_DOGS_OWNED_1 = "quill_award_000028";
    static constexpr std::string_view ID_DOGS_OWNED_2 = "quill_award_000029";
    static constexpr std::string_view ID_DOGS_OWNED_3 = "quill_award_000030";
    static constexpr std::string_view ID_ONE_STAR_SHOP_AT_NIGHT = "quill_award_000031";
    static constexpr std::string_view ID_MULTIPLAYER_WIN = "quill_award_000032";
    // Number 33 is not free: it belongs to ID_MULTIPLAYER_WIN_EACH_MAP at the end of the list.
    static constexpr std::string_view ID_MULTIPLAYER_WIN_COLLIE = "quill_award_000034";
    static constexpr std::string_view ID_MULTIPLAYER_WIN_BULLDOG = "quill_award_000035";
    static constexpr std::string_view ID_MULTIPLAYER_WIN_WOLF = "quill_award_000036";
    static constexpr std::string_view ID_MULTIPLAYER_WINS_IN_ROW_1 = "quill_award_000037";
    static constexpr std::string_view ID_MULTIPLAYER_WINS_IN_ROW_2 = "quill_award_000038";
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_PLAYED_1 = "quill_award_000039";
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_PLAYED_2 = "quill_award_000040";
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_PLAYED_3 = "quill_award_000041";
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_WON_1 = "quill_award_000042";
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_WON_2 = "quill_award_000043";
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_WON_3 = "quill_award_000044";
    // Its place here has no effect on the lookup, which follows the table's order and has this id
    // between ID_MULTIPLAYER_WIN and ID_MULTIPLAYER_WIN_COLLIE. A new achievement needs a constant
    // here and an entry in the table at its enumeration value.
    static constexpr std::string_view ID_MULTIPLAYER_WIN_EACH_MAP = "quill_award_000033";
};

}  // namespace qm
