/*
 * Turns a level into the id of its leaderboard by looking up the level's text form in a fixed
 * table.
 */
#include "promotion/leaderboards/leaderboard_id_maker.h"

#include <map>

namespace qm {

std::string LeaderboardIDMaker::getLeaderboardIdForLevel(const LevelParams& level) {
    // Built on the first call and kept. The views stay valid because they point to string literals
    // and to constants of the class, which last as long as the program.
    static const std::map<std::string_view, std::string_view> boards = {
        {"House_0_0", house_0_0_leaderboard_id},
        {"Garden_0_0", garden_0_0_leaderboard_id},
        {"House_1_0", house_1_0_leaderboard_id},
        {"Garden_2_0", garden_2_0_leaderboard_id},
        {"Garden_3_0", garden_3_0_leaderboard_id},
        {"Garden_4_0", garden_4_0_leaderboard_id},
        {"House_1000_0", house_1000_0_leaderboard_id},
        {"Garden_1000_0", garden_1000_0_leaderboard_id},
        {"House_1001_0", house_1001_0_leaderboard_id},
        {"Garden_1002_0", garden_1002_0_leaderboard_id},
        {"Garden_1003_0", garden_1003_0_leaderboard_id},
        {"Garden_1004_0", garden_1004_0_leaderboard_id},
        {"House_1_1", ""},
        {"House_2_0", ""},
        {"House_2_1", ""},
        {"Garden_1_0", ""},
        {"House_3_0", ""},
        {"House_3_1", ""},
    };
    // The key must match makeString() exactly, case included: "Garden_2_0" finds
    // garden_2_0_leaderboard_id. A level that is not in the table gives an empty string, not an
    // error.
    const auto found = boards.find(level.makeString());
    return found == boards.end() ? std::string() : std::string(found->second);
}

}  // namespace qm
