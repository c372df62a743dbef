#include "flow/levels/levels.h"
#include "support/autopilot/autopilot.h"
#include "town/town.h"

namespace qm {
namespace {

TEST_P(EachLevel, GivesTheAutopilotAStar) {
    Launch launch = launchWithDog(getenv("DOG") ? atoi(getenv("DOG")) : 0);
    launch.seed = getenv("SEED") ? atoi(getenv("SEED")) : 1;
    Playthrough game = Playthrough::inChallenge(GetParam().name, launch);
    const int score = Autopilot(game).finishChallenge();
    const LevelData& level = Levels::Instance()->getActiveLevelData();
    fmt::print("scored {} ({} before the multiplier), for {} stars\n", score, roundToInt(score / level.pointMultiplier),
               level.starsFor(score));
    EXPECT_GE(score, level.pointsOneStar) << "put more points within a plain jump of the floor";
}

}  // namespace
}  // namespace qm
