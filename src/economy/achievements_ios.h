/*
 * Holds the string ids by which the iOS game service would know the achievements that
 * AchievementsController::AchievementId lists for the game. The names of the constants follow that
 * enum closely, while the strings have wording of their own. Pair the two by name and not by
 * position, since the orders differ near the end.
 */
#pragma once

#include <string_view>

namespace qm {

/// The ids of the achievements on the iOS game service. Nothing sends them yet.
class AchievementsIOS {
public:
    static constexpr std::string_view ID_PLAY_THE_GAME = "quill_play_the_game";
    static constexpr std::string_view ID_PLAY_NIGHT_MODE = "quill_play_night_mode";
    static constexpr std::string_view ID_EAT_THE_MEAL = "quill_eat_the_meal";
    // The string drops the article that the constant has, so ids cannot be built from the
    // constants' names.
    static constexpr std::string_view ID_RIDE_THE_VACUUM_CLEANER = "quill_ride_vacuum_cleaner";
    static constexpr std::string_view ID_OPEN_THE_FRIDGE = "quill_open_the_fridge";
    // The string's spelling differs from the constant's name. An id is matched as a whole string,
    // so copy it exactly as it stands.
    static constexpr std::string_view ID_START_THE_LAWNMOWER = "quill_start_the_lawmower";
    static constexpr std::string_view ID_DESTROY_THE_WATER_TOWER = "quill_destroy_water_tower";
    static constexpr std::string_view ID_STOP_THE_GIG = "quill_stop_the_gig";
    static constexpr std::string_view ID_PYROMANIAC = "quill_pyromaniac";
    static constexpr std::string_view ID_SHEPHERDS_DOG = "quill_shepherds_dog";
    static constexpr std::string_view ID_ONE_STAR_ANY_LEVEL = "quill_1_star_any_level";
    static constexpr std::string_view ID_ONE_STAR_EACH_LEVEL = "quill_1_star_each_level";
    static constexpr std::string_view ID_SWAG = "quill_swag";
    static constexpr std::string_view ID_PIRATE = "quill_pirate";
    static constexpr std::string_view ID_PUNK = "quill_punk";
    // The suffixes 1 to 3 match the rising targets in checkTotals: 300,000, then 3,000,000, then
    // 30,000,000 points.
    static constexpr std::string_view ID_TOTAL_POINTS_1 = "quill_total_points_1";
    static constexpr std::string_view ID_TOTAL_POINTS_2 = "quill_total_points_2";
    static constexpr std::string_view ID_TOTAL_POINTS_3 = "quill_total_points_3";
    // The words are swapped here: TIME_PLAYED in the constants, play_time in the strings.
    static constexpr std::string_view ID_TIME_PLAYED_1 = "quill_play_time_1";
    static constexpr std::string_view ID_TIME_PLAYED_2 = "quill_play_time_2";
    static constexpr std::string_view ID_TIME_PLAYED_3 = "quill_play_time_3";
    static constexpr std::string_view ID_TIME_PLAYED_4 = "quill_play_time_4";
    // The steps differ in kind: one level with three stars, then five such levels, then every
    // level in the list.
    static constexpr std::string_view ID_EARN_THREE_STARS_1 = "quill_3_stars_1";
    static constexpr std::string_view ID_EARN_THREE_STARS_2 = "quill_3_stars_2";
    static constexpr std::string_view ID_EARN_THREE_STARS_3 = "quill_3_stars_3";
    static constexpr std::string_view ID_TOTAL_GOLD_1 = "quill_collect_gold_1";
    static constexpr std::string_view ID_TOTAL_GOLD_2 = "quill_collect_gold_2";
    static constexpr std::string_view ID_TOTAL_GOLD_3 = "quill_collect_gold_3";
    // The targets in CheckCharacterAchievements are 2, 8 and 20 dogs, so the first step takes more
    // than one dog.
    static constexpr std::string_view ID_DOGS_OWNED_1 = "quill_own_dogs_1";
    static constexpr std::string_view ID_DOGS_OWNED_2 = "quill_own_dogs_2";
    static constexpr std::string_view ID_DOGS_OWNED_3 = "quill_own_dogs_3";
    // This string writes the number as a word, while the other two one-star ids use the digit.
    static constexpr std::string_view ID_ONE_STAR_SHOP_AT_NIGHT = "quill_one_star_shop_night";
    static constexpr std::string_view ID_MULTIPLAYER_WIN = "quill_win_multiplayer_round";
    static constexpr std::string_view ID_MULTIPLAYER_WIN_COLLIE = "quill_win_multiplayer_round_collie";
    static constexpr std::string_view ID_MULTIPLAYER_WIN_BULLDOG = "quill_win_multiplayer_round_bulldog";
    static constexpr std::string_view ID_MULTIPLAYER_WIN_WOLF = "quill_win_multiplayer_round_wolf";
    static constexpr std::string_view ID_MULTIPLAYER_WINS_IN_ROW_1 = "quill_multiplayer_wins_in_a_row_1";
    static constexpr std::string_view ID_MULTIPLAYER_WINS_IN_ROW_2 = "quill_multiplayer_wins_in_a_row_2";
    // The strings from here to the last MULTIPLAYER_ROUNDS_WON id say games where the constants
    // say rounds.
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_PLAYED_1 = "quill_play_multiplayer_games_1";
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_PLAYED_2 = "quill_play_multiplayer_games_2";
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_PLAYED_3 = "quill_play_multiplayer_games_3";
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_WON_1 = "quill_win_multiplayer_games_1";
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_WON_2 = "quill_win_multiplayer_games_2";
    static constexpr std::string_view ID_MULTIPLAYER_ROUNDS_WON_3 = "quill_win_multiplayer_games_3";
    // The counterpart in AchievementId is MultiplayerWinEachLevel, which stands there right after
    // MultiplayerWin and not at the end.
    static constexpr std::string_view ID_MULTIPLAYER_WIN_EACH_MAP = "quill_multiplayer_win_each_map";
};

}  // namespace qm
