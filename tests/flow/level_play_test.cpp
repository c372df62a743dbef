/*
 * Plays levels and timed challenges and checks the clock, pauses, scores, rewards, unlocking and
 * popups. A test enters a level through LevelVisit, adds points or calls the GameflowController as
 * a button would, and lets game time pass with wait or frames. It then reads the outcome from
 * GameState, the stored preferences, the popups and the sounds played. Preferences outlast a
 * change of scene, while GameState, MoveState and PointController begin afresh in each one.
 */
#include <gtest/gtest.h>

#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "content/quality/quality_controller.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/game_state.h"
#include "flow/scoring/point_controller.h"
#include "platform/audio/audio.h"
#include "platform/render/light.h"
#include "platform/scene/runtime.h"
#include "platform/services/device.h"
#include "promotion/social/social_reward_controller.h"
#include "support/level_visit.h"

namespace qm {
namespace {

class LevelPlay : public testing::Test {
protected:
    // Looked up on each call, because the next scene has a state of its own and a kept reference
    // would still mean the old one.
    static GameState& state() { return *GameState::Instance(); }
    static void earn(int points) { PointController::Instance()->addPoints(points, "Vase", true); }
    // Reads what has been saved. The levelPrefs of game.level() are the copy in memory, so tests
    // of an unlock look at both.
    static LevelPrefs stored(const std::string& level) { return PrefsKeys::loadLevelData(levelNamed(level)); }
    static bool markerIsShown() { return objectNamed("Marker").activeInHierarchy(); }

    void enterChallenge(const std::string& level) {
        game.enter(level, true);
        // Lets the three-second count run out, so that the challenge's clock has only just started
        // on return. The test of the clock builds its waits on this.
        game.wait(3);
    }
    void finishChallenge(const std::string& level, int score) {
        enterChallenge(level);
        earn(score);
        // Ends the challenge at once instead of playing out its two minutes.
        game.controller().TimeOver();
    }

    LevelVisit game;
};

TEST(FormatTime, ShowsWholeMinutesAndSeconds) {
    // 9.5 gives "00:09": fractions of a second are cut off, not rounded.
    for (const auto& [time, text] : {std::pair{120.0f, "02:00"}, {59, "00:59"}, {9.5f, "00:09"}, {0, "00:00"}}) {
        EXPECT_EQ(GameflowController::formatTime(time), text);
    }
}

TEST_F(LevelPlay, TheDogComesAtOnceAndPlayAfterTheLoadTimeAndTwoSeconds) {
    PrefsKeysMain::setFirstLaunch(true);
    PrefsKeys::setSelectedStuff(PrefsKeys::StuffType::Character, 999);
    game.levels().loadLevel(levelNamed("House_0_0"), false, false);
    // Two frames are enough for the dog to be there and the visit to be counted, although the
    // scene is not initialized yet.
    game.frames(2);
    EXPECT_EQ(game.controller().playerObject, Object::find("Player"));
    EXPECT_TRUE(game.controller().playerObject);
    EXPECT_FALSE(state().initializedScene);
    EXPECT_TRUE(stored("House_0_0").played);
    EXPECT_EQ(stored("House_0_0").timesPlayed, 1);

    objectNamed("StartInteraction").destroy();
    // Stops just short of the two seconds after the load time. The scene is initialized by now,
    // but the first launch is ticked off only within the next 0.2 seconds.
    game.wait(QualityController::Instance()->getTimeToLaunchGame() + 1.9);
    EXPECT_TRUE(state().initializedScene);
    EXPECT_TRUE(PrefsKeysMain::getFirstLaunch());
    game.wait(0.2);
    EXPECT_FALSE(PrefsKeysMain::getFirstLaunch());
    EXPECT_TRUE(state().cinematicAcive) << "only a start interaction frees the dog";
}

TEST_F(LevelPlay, PlayTimeLeavesOutPausesAndIsStoredOnce) {
    game.enter("House_0_0");
    game.controller().togglePause();
    EXPECT_EQ(Time::scale(), PAUSED_TIME_SCALE);
    // Read after the pause began, since pausing stores the time played so far. Only the two
    // seconds after the pause may be added to it.
    const float beforePause = stored("House_0_0").totalTime;
    game.wait(5);
    game.controller().togglePause();
    game.wait(2);
    // Going to the background and leaving for the menu both have reason to store the play time.
    // The two seconds must still be counted once.
    runtime().setApplicationPaused(true);
    game.controller().exitToMenu();
    runtime().setApplicationPaused(false);
    game.frames();

    EXPECT_NEAR(stored("House_0_0").totalTime, beforePause + 2, 0.05);
    EXPECT_EQ(runtime().sceneName(), "CatCustomization");
    EXPECT_FALSE(game.levels().isLevelActive);
}

TEST_F(LevelPlay, OnlyTheFirstChallengeEverPausesToExplainItself) {
    // The count is set anew in each round, so the first round has no influence on the second.
    for (int startedBefore : {1, 0}) {
        PrefsKeys::setTimeChallengesStarted(startedBefore);
        game.enter("House_0_0");
        game.load("- {layer: Props, at: [0, 1, 10], SphereCollider: 0.1, Body: {}}");
        game.wait(0.2);
        EXPECT_FALSE(state().pausedGame);
        // Entering alone does not pause. The explanation comes when the dog gets to the loose
        // prop, and only if no challenge was ever started.
        game.controller().playerObject->setPosition({0, 0.1f, 10});
        game.wait(0.2);
        EXPECT_EQ(state().pausedGame, startedBefore == 0);
    }
}

TEST_F(LevelPlay, TheCountTakesThreeRealSecondsAndCannotBeDisturbed) {
    game.enter("House_0_0");
    earn(70);
    EXPECT_TRUE(markerIsShown());
    game.controller().startTimeChallengeCount();
    EXPECT_FALSE(markerIsShown());

    // Halfway through, a second start, a resume and a pause are tried. At 2.9 seconds the game is
    // still held and all three beeps have sounded; at 3.1 the challenge runs. A count begun again
    // at 1.5 would have lasted until 4.5.
    game.wait(1.5);
    game.controller().startTimeChallengeCount();
    game.controller().resumeGame();
    EXPECT_FALSE(game.controller().pauseTime());
    game.wait(1.4);
    EXPECT_EQ(Time::scale(), PAUSED_TIME_SCALE);
    EXPECT_EQ(audio().timesPlayed("beep_one"), 3);

    game.wait(0.2);
    EXPECT_TRUE(state().timeChallenge);
    EXPECT_EQ(Time::scale(), 1);
    // The 70 points from before the count do not carry over into the challenge.
    EXPECT_EQ(PointController::Instance()->Points(), 0);
    EXPECT_EQ(stored("House_0_0").timeChallengesStarted, 1);
    EXPECT_EQ(PrefsKeys::getTimeChallengesStarted(), 1);
}

TEST_F(LevelPlay, TheClockRunsTwoMinutesOfPlayAndTheSpotReturnsAfterwards) {
    enterChallenge("Map_0_0");
    // 120 less 30.4 leaves 89.6 seconds, which timeLeft gives as 90. The ten seconds of pause that
    // follow take nothing off.
    game.wait(30.4);
    game.controller().pauseGame();
    game.wait(10);
    EXPECT_EQ(game.controller().timeLeft(), 90);
    game.controller().resumeGame();
    // Leaves about 0.6 seconds on the clock, so the challenge is still on here and over one second
    // later.
    game.wait(89);
    EXPECT_TRUE(state().timeChallenge);
    game.wait(1);
    EXPECT_TRUE(state().timeChallengeFinished && state().pausedGame && !state().timeChallenge);
    EXPECT_EQ(audio().timesPlayed("clock_loop"), 3);
    EXPECT_EQ(audio().timesPlayed("gentle_end"), 1);

    game.controller().resumeGame();
    // The marker comes back between 2.9 and 3.1 seconds after the results are closed.
    game.wait(2.9);
    EXPECT_FALSE(markerIsShown());
    game.wait(0.2);
    EXPECT_TRUE(markerIsShown());
    EXPECT_EQ(game.controller().timeLeft(), 0);
}

TEST_F(LevelPlay, ResultsOnlyEverImproveAndEachStarPaysOnce) {
    LevelData& street = game.level("Map_0_0");  // stars at 10000, 20000 and 30000
    // Rewards of 1, 10 and 100 make the sum show which stars were paid: two stars give 11, the
    // third brings 111, and a star paid twice would show in its digit.
    street.gemsOneStar = 1;
    street.gemsTwoStar = 10;
    street.gemsThreeStar = 100;
    const struct {
        int score, stars, record, gems, lastNewStarAt;
    } attempts[] = {
        {9999, 0, 9999, 0, 0},     {20000, 2, 20000, 11, 2},  {10, 2, 20000, 11, 2},
        {30000, 3, 30000, 111, 4}, {45000, 3, 45000, 111, 4},
    };
    // The attempts build on each other's stored progress, so their order matters. The last column
    // is the number of the attempt that last brought a new star: the third attempt brings none and
    // leaves it at 2, the fourth raises it to 4.
    for (const auto& [score, stars, record, gems, lastNewStarAt] : attempts) {
        SCOPED_TRACE(score);
        finishChallenge("Map_0_0", score);
        const LevelPrefs progress = stored("Map_0_0");
        EXPECT_EQ(progress.stars, stars);
        EXPECT_EQ(progress.record, record);
        EXPECT_EQ(progress.lastNewStarAchievedTCFinished, lastNewStarAt);
        EXPECT_EQ(PrefsKeysMain::getGems(), gems);
    }
    EXPECT_EQ(stored("Map_0_0").timeChallengesFinished, 5);
    // The sum of all five scores, with those that set no record: 9999 + 20000 + 10 + 30000 +
    // 45000.
    EXPECT_EQ(PrefsKeys::getTotalPointsTimeChallenge(), 105009);
}

TEST_F(LevelPlay, GoldFollowsTheLevelsRateWithinAQuarter) {
    game.enter("Map_0_0");
    LevelData& street = game.level("Map_0_0");
    const auto goldFor = [](int score) {
        // Begins a new challenge record for each payment, so that the rounds do not add up.
        PointController::Instance()->createActiveTimeChallengeData();
        earn(score);
        return PointController::Instance()->saveAndGetTimeChallengeFinishedData().goldReceivedForStars;
    };
    street.pointsStartGivingGold = 500;
    street.pointsForOneGold = 50;
    std::set<int> paid;
    // 2600 points are 2100 above the start, which at 50 a piece makes 42 gold. A quarter less is
    // 31.5 and a quarter more 52.5, cut to 31 and 52. The amount is random, and 500 rounds are
    // meant to meet both ends; the sorted set then has them first and last.
    for (int round = 0; round < 500; ++round) paid.insert(goldFor(2600));
    EXPECT_EQ(*paid.begin(), 31);
    EXPECT_EQ(*paid.rbegin(), 52);
    // A score below the start pays nothing, not a negative amount.
    EXPECT_EQ(goldFor(100), 0);
    // A rate of 0 means no gold, and must not end in a division by zero.
    street.pointsForOneGold = 0;
    EXPECT_EQ(goldFor(2600), 0);
}

TEST_F(LevelPlay, AFinishedChallengePaysAndUnlocksTheNextLevel) {
    finishChallenge("House_0_0", 5000);
    EXPECT_TRUE(stored("Garden_0_0").unlocked);
    EXPECT_TRUE(game.level("Garden_0_0").levelPrefs.unlocked);
    // The exact amount is random, so only its presence is checked.
    EXPECT_GT(PrefsKeysMain::getGold(), 0);

    // The score must not be added to the lifetime points a second time on the way out.
    game.controller().exitToMenu();
    EXPECT_EQ(PrefsKeys::getTotalPointsTimeChallenge(), 5000);
}

TEST_F(LevelPlay, RestartingAChallengeKeepsOnlyItsLifetimePoints) {
    enterChallenge("House_0_0");
    earn(6000);
    game.controller().pauseGame();
    game.controller().restartLevel();
    // A pause right after the restart must not take hold, or the loading scene would stand still
    // at the paused time scale.
    game.controller().pauseGame();
    game.frames();

    EXPECT_EQ(runtime().sceneName(), "Loading");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(PrefsKeys::getTimeChallengeActiv());
    EXPECT_EQ(PrefsKeys::getTotalPointsTimeChallenge(), 6000);
    EXPECT_EQ(stored("House_0_0").record, 0);
    EXPECT_EQ(stored("House_0_0").timeChallengesFinished, 0);
}

TEST_F(LevelPlay, ALevelIsBoughtOnlyWithEnoughGems) {
    const LevelParams shop = levelNamed("House_1_0");
    // One gem short of the price. The refusal must take nothing and leave the game running,
    // although time was paused before it.
    PrefsKeysMain::setGems(29);
    game.enter("House_0_0");
    game.controller().pauseTime();
    game.controller().unlockLevel(30, shop);
    EXPECT_EQ(PrefsKeysMain::getGems(), 29);
    EXPECT_FALSE(stored("House_1_0").unlocked);
    EXPECT_FALSE(state().pausedGame);

    // Makes exactly 30, which is enough and leaves 0.
    GameplayResources::Instance()->addGems(1, PrefsKeysMain::ResourcesSource::Collected);
    game.controller().unlockLevel(30, shop);
    game.frames();
    EXPECT_EQ(PrefsKeysMain::getGems(), 0);
    EXPECT_EQ(PrefsKeysMain::getTotalGemsSpentDetailed(PrefsKeysMain::PurchaseCategory::Level), 30);
    EXPECT_TRUE(game.level("House_1_0").levelPrefs.purchased && game.level("House_1_0").levelPrefs.unlocked);
    EXPECT_EQ(runtime().sceneName(), "Loading");
    EXPECT_EQ(game.levels().getActiveLevel(), shop);
}

TEST_F(LevelPlay, TheWayToALockedLevelIsOfferedOnlyWhenItsChainReachesAnOpenOne) {
    game.enter("Map_0_0");
    // Only the flag in memory changes between the two calls, and it decides whether the chain from
    // Garden_1004_0 ends at an open level. The popup shows itself by pausing the game.
    game.level("House_0_0").levelPrefs.unlocked = false;
    game.controller().getTimeChallengeForThisLevel(levelNamed("Garden_1004_0"));
    EXPECT_FALSE(state().pausedGame);

    game.level("House_0_0").levelPrefs.unlocked = true;
    game.controller().getTimeChallengeForThisLevel(levelNamed("Garden_1004_0"));
    EXPECT_TRUE(state().pausedGame);
}

TEST_F(LevelPlay, PopupCallbacksIgnoreTheWrongArguments) {
    game.enter("House_0_0");
    const Ref<GameflowController> controller = game.controller();
    // No arguments, one too few, and one of the wrong type: each call must leave the game in its
    // scene. The level comes first and the controller second, as in the valid call below.
    PopupCallbackManager::abortTimeChallenge({});
    PopupCallbackManager::openLevel({controller});
    PopupCallbackManager::openLevel({controller, controller});
    game.frames();
    EXPECT_EQ(runtime().sceneName(), "Home");

    PopupCallbackManager::openLevelWithTimeChallenge({levelNamed("Map_0_0"), controller});
    EXPECT_EQ(game.levels().getActiveLevel().makeString(), "Map_0_0");
    EXPECT_TRUE(PrefsKeys::getTimeChallengeActiv());
}

TEST_F(LevelPlay, EachWayAPostEndsShowsItsAnswerAndOnlyASuccessPays) {
    game.enter("House_0_0");
    GameflowController& level = game.controller();
    // Runs one outcome and returns the popup's text with the buttons it shows. The popup is closed
    // again before the next outcome, so an answer cannot be left over from the one before.
    const auto answer = [&](void (GameflowController::*outcome)()) {
        (level.*outcome)();
        game.wait(1);
        std::string shown = game.label("SocialPopup/Message") + (game.shows("SocialPopup/Ok") ? " [Ok]" : "") +
                            (game.shows("SocialPopup/Yes") ? " [Yes]" : "");
        level.resumeGame();  // as its buttons do
        game.wait(1);
        return shown;
    };
    EXPECT_EQ(answer(&GameflowController::authorizationFailed), "Could not sign in [Ok]");
    EXPECT_EQ(answer(&GameflowController::postCanceled), "Your post was not sent [Yes]");
    EXPECT_EQ(answer(&GameflowController::postFailed), "Your post was not sent [Ok]");
    EXPECT_FALSE(game.shows("SocialPopup"));

    device().online = true;
    PrefsKeysMain::setLevelsLoaded(1);
    const auto offer = SocialRewardController::getReward();
    // Stops the test here when nothing is on offer, because the offer is dereferenced below.
    ASSERT_TRUE(offer);
    const int gems = PrefsKeysMain::getGems();
    const int gold = PrefsKeysMain::getGold();
    level.postSuccess();
    EXPECT_EQ(game.wait(1).label("SocialPopup/Amount"), std::to_string(offer->RewardValue()));
    EXPECT_EQ(game.shows("SocialPopup/Coin"), offer->RewardInGold());
    // The reward is either gems or gold. Adding both purses covers the two cases, and the coin
    // checked above tells which one it was.
    EXPECT_EQ(PrefsKeysMain::getGems() + PrefsKeysMain::getGold(), gems + gold + offer->RewardValue());

    level.resumeGame();
    // The first success has used up the offer, so a second one shows no popup and pays nothing.
    level.postSuccess();
    EXPECT_FALSE(game.wait(1).shows("SocialPopup")) << "nothing was on offer any more";
    EXPECT_EQ(PrefsKeysMain::getGems() + PrefsKeysMain::getGold(), gems + gold + offer->RewardValue());
}

TEST(SceneState, IsFoundOnItsNamedObjectAndStartsAfreshInEachScene) {
    Sandbox game;
    // Fetches both instances on each call, so the same check serves the scene before and the one
    // after.
    const auto flagsSet = [] {
        const GameState& flags = *GameState::Instance();
        const MoveState& moves = *MoveState::Instance();
        return flags.pausedGame || flags.initializedScene || flags.cinematicAcive || flags.timeChallenge ||
               flags.timeChallengeFinished || flags.timeChallengeStarting || flags.parentSwitched || moves.isMoving ||
               moves.isFlying || moves.isGrounded || moves.currentMoveState != MoveState::moveState::None;
    };
    // Bare objects of those names, as a scene may hold: each one is given its component, on the first call.
    game.load("[{name: GameState}, {name: MoveState}, {name: PointController}]");
    EXPECT_EQ(&GameState::Instance()->object(), &objectNamed("GameState"));
    EXPECT_EQ(&MoveState::Instance()->object(), &objectNamed("MoveState"));
    EXPECT_EQ(&PointController::Instance()->object(), &objectNamed("PointController"));
    EXPECT_EQ(GameState::Instance(), objectNamed("GameState").get<GameState>());
    EXPECT_FALSE(flagsSet());

    GameState& flags = *GameState::Instance();
    // Every flag that flagsSet looks at is turned on, so whichever one survived the change of
    // scene would be noticed.
    flags.pausedGame = flags.initializedScene = flags.cinematicAcive = flags.timeChallenge = true;
    flags.timeChallengeFinished = flags.timeChallengeStarting = flags.parentSwitched = true;
    MoveState::Instance()->isMoving = MoveState::Instance()->isFlying = MoveState::Instance()->isGrounded = true;
    MoveState::Instance()->currentMoveState = MoveState::moveState::Walk;
    PointController::Instance()->setPoints(50);

    // The next scene holds no objects at all, so Instance has to make the named object itself, as
    // the last expectation confirms.
    runtime().library().addScene("Next", Node::parse("[]", "Next.yaml"));
    runtime().loadScene("Next");
    game.frames(2);
    EXPECT_FALSE(flagsSet());
    EXPECT_EQ(PointController::Instance()->Points(), 0);
    EXPECT_EQ(GameState::Instance()->object().name(), "GameState");
}

TEST(NightLevel, UsesTheSameSceneWithoutTheSunAndWithATorch) {
    LevelVisit game;
    // The night level comes first, so the day level also shows that the sun returns and the torch
    // does not stay.
    for (const auto& [level, isNight] : {std::pair{"House_1000_0", true}, {"House_0_0", false}}) {
        game.enter(level);
        EXPECT_EQ(componentOn<Light>("Sun").enabled(), !isNight);
        EXPECT_EQ(QualityController::Instance()->object().parent()->name(), isNight ? "Night" : "Day");
        EXPECT_EQ(game.controller().playerObject->getAllInChildren<Light>().size(), isNight ? 1u : 0u);
    }
}

TEST(PropPrefabs, RestUntilTheDogRunsThroughThemAndThenMakeACombo) {
    LevelVisit game(R"(
- {prefab: scoring_prop, with: {model: example_vase, points: 7}, at: [0, 0, 5]}
- prefab: combo
  with: {id: vases, label: Vases, hits: 3, points: 300}
  children:
    - {prefab: crashing_prop, with: {model: example_vase, points: 50}, at: [0, 0, 1.5], repeat: {count: 3, step: [0, 0, 0.4]}}
)");
    game.enter("House_0_0", true);
    // Long enough for the count to end and the props to settle. Nobody has touched them, so
    // nothing may score.
    game.wait(6);
    EXPECT_EQ(PointController::Instance()->Points(), 0);

    // Frees the dog by hand, in place of the start interaction.
    GameState::Instance()->cinematicAcive = false;
    for (int frame = 0; frame < 200; ++frame) {
        game.controller().moveController->tryToMove({0, 1});
        game.frames();
    }
    // The three combo props give 50 times 1, 2 and 3, the completed combo adds its 300, and the
    // single vase further on gives a plain 7: 607 in all.
    EXPECT_EQ(PointController::Instance()->Points(), 50 + 100 + 150 + 300 + 7);
    EXPECT_EQ(PrefsKeysMain::getGems(), 1);
}

}  // namespace
}  // namespace qm
