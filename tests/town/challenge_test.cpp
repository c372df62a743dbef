/*
 * Lets the autopilot play one level's challenge with dog 0 and notes the second at which each star
 * is reached. The multiplier and the spread of points are then judged by the first and the third
 * of these times.
 */
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/play/gameflow_controller.h"
#include "flow/scoring/point_controller.h"
#include "support/autopilot/autopilot.h"
#include "town/town.h"

namespace qm {

// The autopilot knows where everything is and never hesitates, so a player needs two or three times as long.
void givesAStarEasilyAndThreeWithAnEffortEvenToTheStarterDog(const ShippedLevel& shipped) {
    Playthrough game = Playthrough::inChallenge(shipped.name, launchWithDog(0));
    const LevelData& level = Levels::Instance()->getActiveLevelData();
    const double start = Time::now();
    std::vector<int> starTimes;
    // Ends with the third star or with the challenge, whichever comes first, so fewer than three
    // times mean that the points ran short.
    for (Autopilot pilot(game); starTimes.size() < 3 && GameState::Instance()->timeChallenge; game.frames()) {
        // Notes at most one star a frame. If a combo lifts the score from no star to two, the
        // second is noted one frame later, which hardly matters in whole seconds.
        if (level.starsFor(PointController::Instance()->Points()) > std::ssize(starTimes)) {
            starTimes.push_back(roundToInt(Time::now() - start));
        }
        pilot.steer();
    }
    fmt::print("stars after {} s\n", fmt::join(starTimes, ", "));

    // Must stay an `ASSERT`: it returns before the lines below index times that were never noted.
    ASSERT_EQ(starTimes.size(), 3)
        << "stars: put more points within a plain jump of the floor, or raise the multiplier";
    EXPECT_LE(starTimes[0], 80) << "seconds to the first star: raise the multiplier";
    EXPECT_GE(starTimes[2], 12) << "seconds to the third star: lower the multiplier, or spread the points out";
}

}  // namespace qm
