#include <fstream>

#include <gtest/gtest.h>

#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/play/time_challenge_activator.h"
#include "flow/scoring/point_controller.h"
#include "support/level_visit.h"
#include "support/playthrough.h"
#include "support/separate_run.h"

namespace qm {
namespace {

constexpr const char* HOME = "House_0_0";

void stepOnTheSpot(Playthrough& game) {
    game.dog().setPosition(Object::findFirst<TimeChallengeActivator>()->object().position() + Vec3(0, 0.1f, 0));
}

const LevelPrefs& progressIn(const std::string& level) {
    return Levels::Instance()->getLevelPrefs(levelNamed(level));
}

/// Gives the gold that the player ends up with.
int playTheFirstChallenge(const Launch& launch) {
    Playthrough game = Playthrough::inLevel(HOME, launch);
    stepOnTheSpot(game);
    game.waitForWidget("ChallengePicture").click("InfoPopup/Ok").wait(0.6);
    for (const char* count : {"3", "2", "1"}) {
        EXPECT_EQ(game.label("BigLabel"), count);
        game.wait(1s);
    }
    EXPECT_EQ(game.label("BigLabel"), "GO!");
    EXPECT_EQ(game.label("Timer"), "02:00");

    game.wait(119s);
    const int goldBefore = std::stoi(game.label("HUD/Gold"));
    PointController::Instance()->setPoints(6000);
    game.waitForWidget("RecordPopup", 2s).wait(4.5);
    EXPECT_NEAR(std::stoi(game.label("RecordPopup/Total")), 3000, 200);
    EXPECT_EQ(game.wait(3s).label("RecordPopup/Total"), "6000");
    EXPECT_EQ(game.label("RecordPopup/Title"), "New record!");
    const int award = std::stoi(game.label("GoldAward").substr(2));
    EXPECT_NEAR(award, 240, 60) << "a gold for 25 points, give or take a quarter";
    EXPECT_EQ(game.label("GemAward"), "+ 2");
    EXPECT_TRUE(game.shows("Socket2/Star"));
    EXPECT_FALSE(game.shows("Socket3/Star"));

    game.click("RecordPopup/Resume").waitForWidget("InfoPopup/No");
    if (game.shows("RatePicture")) game.click("InfoPopup/No");
    game.waitForWidget("BackGardenPicture", 2s).click("InfoPopup/No").wait(1s);
    EXPECT_FALSE(GameState::Instance()->pausedGame);
    EXPECT_EQ(std::stoi(game.label("HUD/Gold")), goldBefore + award);
    EXPECT_FALSE(game.shows("Timer"));
    return goldBefore + award;
}

TEST(TimeChallenge, TheFirstOneIsExplainedCountedAndPaidAndItsResultOutlivesARestart) {
    const TemporaryFolder folder;
    const Launch launch{.dataFolder = folder.path()};
    const std::filesystem::path goldNote = folder.path() / "gold.txt";
    separateRun([&] {
        const int gold = playTheFirstChallenge(launch);
        std::ofstream(goldNote) << gold;
    });
    separateRun([&] {
        Playthrough game = Playthrough::inLevel(HOME, launch);
        EXPECT_EQ(progressIn(HOME).stars, 2);
        EXPECT_EQ(progressIn(HOME).record, 6000);
        EXPECT_TRUE(progressIn("Garden_0_0").unlocked);
        std::string gold;
        std::ifstream(goldNote) >> gold;
        EXPECT_EQ(game.wait(1s).label("HUD/Gold"), gold);
        EXPECT_EQ(game.label("HUD/Gems"), "2");

        // From now on a tip offers it, and the game goes on meanwhile.
        stepOnTheSpot(game);
        game.waitForWidget("TipBox/Yes");
        EXPECT_FALSE(GameState::Instance()->pausedGame);
        game.tap("TipBox/Yes").waitForWidget("Timer", 4s);
    });
}

TEST(TimeChallenge, PausingFreezesTheClock) {
    Playthrough game = Playthrough::inChallenge(HOME);
    game.wait(30.2).click("Pause").wait(10s).click("PausePopup/Resume").waitForWidget("Timer");
    EXPECT_EQ(game.label("Timer"), "01:30");
    EXPECT_EQ(game.wait(5s).label("Timer"), "01:25");
}

TEST(TimeChallenge, LeavingAsksFirst) {
    Playthrough game = Playthrough::inChallenge(HOME);
    game.click("Pause").click("PausePopup/Menu").waitForWidget("AbortPicture").click("InfoPopup/No");
    EXPECT_EQ(game.wait(5s).label("Timer").substr(0, 4), "01:5");
    game.click("Pause").click("PausePopup/Menu").click("InfoPopup/Yes").waitForScene("CatCustomization", 1s);
}

}  // namespace
}  // namespace qm
