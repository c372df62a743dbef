/*
 * Plays time challenges from the spot in the level to the result, and checks the clock, the
 * awards, the offers that follow, the stored progress and the reports. The clock runs in simulated
 * time, so a test waits through it and sets the score shortly before it ends. Levels holds the
 * progress and PointController the score, while pausedGame and the time scale show whether play
 * has gone on. What must outlast a restart is checked in a second run over the same folder.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/play/time_challenge_activator.h"
#include "flow/scoring/point_controller.h"
#include "state/prefs_keys_main.h"
#include "support/level_visit.h"
#include "support/playthrough.h"
#include "support/report_reader.h"
#include "support/separate_run.h"

namespace qm {
namespace {

constexpr const char* HOME = "House_0_0";

// The dog is set down slightly above the activator so that it does not start inside the ground.
void stepOnTheSpot(Playthrough& game) {
    game.dog().setPosition(Object::findFirst<TimeChallengeActivator>()->object().position() + Vec3(0, 0.1f, 0));
}

// A level that has been left or restarted keeps its progress here, so this can be asked in any
// scene after Levels exists.
const LevelPrefs& progressIn(const std::string& level) {
    return Levels::Instance()->getLevelPrefs(levelNamed(level));
}

/// Gives the gold that the player ends up with.
int playTheFirstChallenge(const Launch& launch) {
    Playthrough game = Playthrough::inLevel(HOME, launch);
    stepOnTheSpot(game);
    // The 0.6 seconds put each reading of the countdown well inside its second: at about 0.6, 1.6
    // and 2.6 for the numbers and 3.6 for "GO!".
    game.waitForWidget("ChallengePicture").click("InfoPopup/Ok").wait(0.6);
    for (const char* count : {"3", "2", "1"}) {
        EXPECT_EQ(game.label("BigLabel"), count);
        game.wait(1s);
    }
    EXPECT_EQ(game.label("BigLabel"), "GO!");
    EXPECT_EQ(game.label("Timer"), "02:00");

    // Leaves one second of the two minutes, in which the gold is noted and the score set before
    // the result is made up.
    game.wait(119s);
    const int goldBefore = std::stoi(game.label("HUD/Gold"));
    PointController::Instance()->setPoints(6000);
    game.waitForWidget("RecordPopup", 2s).wait(4.5);
    // The total counts up on the popup, and after 4.5 seconds it is about halfway, at 3000 of
    // 6000. Three seconds later it has arrived.
    EXPECT_NEAR(std::stoi(game.label("RecordPopup/Total")), 3000, 200);
    EXPECT_EQ(game.wait(3s).label("RecordPopup/Total"), "6000");
    EXPECT_EQ(game.label("RecordPopup/Title"), "New record!");
    // Skips the "+ " in front of the number. At 25 points for a gold, 6000 points give 240, and a
    // quarter of that is the 60 allowed on either side.
    const int award = std::stoi(game.label("GoldAward").substr(2));
    EXPECT_NEAR(award, 240, 60) << "a gold for 25 points, give or take a quarter";
    EXPECT_EQ(game.label("GemAward"), "+ 2");
    // The score is enough for two stars and not for three.
    EXPECT_TRUE(game.shows("Socket2/Star"));
    EXPECT_FALSE(game.shows("Socket3/Star"));

    game.click("RecordPopup/Resume").waitForWidget("InfoPopup/No");
    // The question about rating may come first, and it shares its popup with the offer of the next
    // level. The picture tells them apart, so that each gets its own No.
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
        // The run is a process of its own and cannot hand a value back through a variable. The
        // award varies, so the sum is passed on in a file within the shared folder.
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
    // After 30.2 seconds 89.8 are left, shown as 01:30 because the timer rounds up. Had the ten
    // seconds of pause counted, it would read 01:20.
    game.wait(30.2).click("Pause").wait(10s).click("PausePopup/Resume").waitForWidget("Timer");
    EXPECT_EQ(game.label("Timer"), "01:30");
    EXPECT_EQ(game.wait(5s).label("Timer"), "01:25");
}

TEST(TimeChallenge, LeavingAsksFirst) {
    Playthrough game = Playthrough::inChallenge(HOME);
    game.click("Pause").click("PausePopup/Menu").waitForWidget("AbortPicture").click("InfoPopup/No");
    // Only the first four characters are compared, which accepts 01:50 to 01:59, as the clicks
    // themselves may take a moment.
    EXPECT_EQ(game.wait(5s).label("Timer").substr(0, 4), "01:5");
    game.click("Pause").click("PausePopup/Menu").click("InfoPopup/Yes").waitForScene("CatCustomization", 1s);
}

/// Lets the clock run out on this score.
void finishWith(Playthrough& game, int score) {
    // The limit lies a little above the two minutes of the clock. Whether the timer is shown is
    // asked first, because there may be none yet to read while a level loads.
    game.waitUntil(
        "the last second", [&] { return game.shows("Timer") && game.label("Timer") == "00:01"; }, 125s);
    // Set in the last second, so that play has hardly any time left to change the score.
    PointController::Instance()->setPoints(score);
    game.waitForWidget("RecordPopup", 2s);
}

TEST(TimeChallenge, PlayingAgainFromThePauseOrTheResultStartsANewOne) {
    Playthrough game = Playthrough::inChallenge(HOME);
    game.wait(5s).click("Pause").click("PausePopup/Restart").waitForScene("Loading");
    finishWith(game, 0);
    game.click("RecordPopup/Restart").waitForScene("Loading").waitForWidget("Timer");
    // The 4.5 seconds cover the countdown and the first second of the new clock.
    EXPECT_EQ(game.wait(4.5).label("Timer"), "01:59");
    // Three were started: the one at the beginning, one from the pause and one from the result.
    // Only the second ran to its end, and one that is given up does not count as finished.
    EXPECT_EQ(progressIn(HOME).timeChallengesStarted, 3);
    EXPECT_EQ(progressIn(HOME).timeChallengesFinished, 1);
}

TEST(TimeChallenge, AnUnlockedLevelIsOfferedAndTheFirstNightLeadsToTheSelection) {
    for (const auto& trip : {std::pair{HOME, "BackGarden"}, {"Garden_4_0", "ChooseLevel"}}) {
        separateRun([&] {
            // Marking the rating as answered keeps that question away, so the Yes below goes to
            // the offer of the next level.
            Playthrough game =
                Playthrough::inChallenge(trip.first, {.prepare = [] { PrefsKeysMain::setRaterYesWasClicked(true); }});
            // Exactly the score for one star, the least that earns it.
            finishWith(game, Levels::Instance()->getActiveLevelData().pointsOneStar);
            game.click("RecordPopup/Resume").click("InfoPopup/Yes").waitForScene(trip.second);
            // The popups hold time back, and the new scene must not inherit that.
            EXPECT_EQ(Time::scale(), 1);
        });
    }
}

TEST(TimeChallenge, ItsResultIsReportedInOrder) {
    Playthrough game = Playthrough::inChallenge(HOME);
    ReportReader reports;
    game.wait(100s);
    // Clears the reports of the start while about 20 seconds are left, so that only those of the
    // ending are compared.
    reports.take();
    finishWith(game, Levels::Instance()->getActiveLevelData().pointsTwoStar);
    // Only reports that begin with "web " are taken, and the full list is compared, so a change of
    // order or an extra report fails. Reaching two stars at once reports the first star too,
    // before the second.
    EXPECT_EQ(
        reports.take("web "),
        (Reports{"web gameflow|House_0_0|_TCFinishedFirst|1", "web 1StarAchievedFirstTime|House_0_0|firstTimeStars|1",
                 "web 2StarsAchievedFirstTime|House_0_0|firstTimeStars|1",
                 "web StarsAttempts0|House_0_0|0001_success|166", "web StarsAttempts0|House_0_0|0001_attempt|166"}));
}

}  // namespace
}  // namespace qm
