/*
 * Declares the lookup from a level to its leaderboard, together with the ids it can give. The
 * lookup is static and needs no object.
 */
#pragma once

#include <string>
#include <string_view>

#include "state/level_params.h"

namespace qm {

/// Names the leaderboard of each level.
class LeaderboardIDMaker {
public:
    /// Empty for a level that has none.
    static std::string getLeaderboardIdForLevel(const LevelParams& level);

    // An id declared here has no effect until the table in getLeaderboardIdForLevel() has a row
    // for it. The constant's name carries the level's key in lower case, so "House_1000_0" belongs
    // to house_1000_0_leaderboard_id. Being constexpr, the ids need no definition in the .cpp and
    // are ready before any code runs.
    static constexpr std::string_view house_0_0_leaderboard_id = "quill_board_house_0_0";
    static constexpr std::string_view garden_0_0_leaderboard_id = "quill_board_garden_0_0";
    static constexpr std::string_view house_1_0_leaderboard_id = "quill_board_house_1_0";
    static constexpr std::string_view garden_2_0_leaderboard_id = "quill_board_garden_2_0";
    static constexpr std::string_view garden_3_0_leaderboard_id = "quill_board_garden_3_0";
    static constexpr std::string_view garden_4_0_leaderboard_id = "quill_board_garden_4_0";
    static constexpr std::string_view house_1000_0_leaderboard_id = "quill_board_house_1000_0";
    static constexpr std::string_view garden_1000_0_leaderboard_id = "quill_board_garden_1000_0";
    static constexpr std::string_view house_1001_0_leaderboard_id = "quill_board_house_1001_0";
    static constexpr std::string_view garden_1002_0_leaderboard_id = "quill_board_garden_1002_0";
    static constexpr std::string_view garden_1003_0_leaderboard_id = "quill_board_garden_1003_0";
    static constexpr std::string_view garden_1004_0_leaderboard_id = "quill_board_garden_1004_0";
};

}  // namespace qm
