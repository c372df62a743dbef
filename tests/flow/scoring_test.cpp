/*
 * Checks how points are earned, multiplied, shown and stored, from a single prop hitting the floor
 * up to finished combos and their rewards. Props and combos report to the one PointController,
 * which adds according to the mode held in GameState. The fixture therefore sets a running
 * challenge and a ready scene before any test body runs. Physics tests drop real bodies and wait
 * for them to settle, while combo tests call objectHit directly to control the timing.
 */
#include <gtest/gtest.h>

#include "flow/game_state.h"
#include "flow/scoring/combo.h"
#include "flow/scoring/point_controller.h"
#include "flow/scoring/points_on_collision.h"
#include "platform/audio/audio.h"
#include "platform/physics/body.h"
#include "state/config_data.h"
#include "state/prefs_keys_main.h"
#include "state/prefs_keys_multiplayer.h"
#include "support/level_visit.h"

namespace qm {
namespace {

/// A floor, a wallet and a point controller in a running challenge, so that points add up.
class Scoring : public testing::Test {
protected:
    Scoring() {
        game.levels().activeLevelIndex = game.levels().getLevelIndex(levelNamed("House_0_0"));
        game.load(R"(
- {name: Floor, layer: Ground, BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}}
- {name: GameplayResources, GameplayResources: {}}
- {name: PointController, PointController: {}}
)");
        game.frames();
        // Set after the first frames, so that the scene's own start-up is over. Impacts before the
        // scene is ready give no points.
        GameState::Instance()->initializedScene = true;
        GameState::Instance()->timeChallenge = true;
    }

    static PointController& score() { return *PointController::Instance(); }

    // The combo belongs to the scene, so the reference stays good after the local handle is gone.
    // A new call loads another combo with a fresh count.
    Combo& loadCombo(const std::string& fields) {
        const Ref<Object> group = game.load("- Combo: {comboID: row, " + fields + "}");
        game.frames();
        return *group->get<Combo>();
    }
    // A hit is worth 1 point. The gap is waited out after the last hit too.
    void hit(Combo& combo, int times, double gap) {
        for (int count = 0; count < times; ++count) {
            combo.objectHit(1, "Vase");
            game.wait(gap);
        }
    }

    CatalogueSandbox game;
};

// Rounding goes down, with a step that follows the size of the value. The second number is not a
// strict lower limit for that step: 1990 by 500 gives 1750, a multiple of 250. Values below the
// step, a factor of 0 and negative values come back unchanged.
TEST(RoundedValue, CutsDownToAStepThatGrowsWithTheValue) {
    const std::array<int, 3> cases[] = {{1260, 25, 1250},   {10240, 25, 10000}, {12, 25, 12},      {123, 10, 120},
                                        {10000, 10, 10000}, {4400, 500, 4000},  {1990, 500, 1750}, {899, 100, 800},
                                        {77, 0, 77},        {-30, 25, -30}};
    for (const auto& [value, minFactor, expected] : cases) {
        EXPECT_EQ(PointController::roundedValue(value, minFactor), expected) << value << " by " << minFactor;
    }
}

// Times 1.5, the awards 1, 3 and 5 become 1.5, 4.5 and 7.5, which round to the even neighbours 2,
// 4 and 8. The last award would pass the int range and is held at INT_MAX.
TEST_F(Scoring, AwardsAreMultipliedWithHalvesToEvenAndNeverOverflow) {
    score().pointMultiplier = 1.5f;
    for (const auto& [points, expected] : {std::pair{1, 2}, {3, 4}, {5, 8}}) {
        score().setPoints(0);
        score().addPoints(points, "Cup", false);
        EXPECT_EQ(score().Points(), expected);
    }
    score().addPoints(INT_MAX, "Cup", false);
    EXPECT_EQ(score().Points(), INT_MAX);
}

// A challenge sums everything: 3 + 5 + 100 = 108. In free play a new award replaces the one before
// and the combo is added to it, 5 + 100 = 105, while the stored total still collects all 108.
// Multiplayer sums again, even with timeChallenge off.
TEST_F(Scoring, EachModeCountsAwardsInItsOwnWay) {
    const auto play = [] {
        score().setPoints(0);
        score().addPoints(3, "Cup", true);
        score().addPoints(5, "Book", true);
        score().addComboFinishedPoints(100, "Row", Color::white(), true);
        return score().Points();
    };
    EXPECT_EQ(play(), 108);
    EXPECT_EQ(PrefsKeys::getTotalPointsFreePlay(), 0);

    GameState::Instance()->timeChallenge = false;
    EXPECT_EQ(play(), 105);
    EXPECT_EQ(PrefsKeys::getTotalPointsFreePlay(), 108);

    GameState::setMultiplayerMode(true);
    EXPECT_EQ(play(), 108);
    // Player hits are scaled up: 3 adds 33, taking 108 to 141.
    score().addPlayerHitPoints(3);
    EXPECT_EQ(score().Points(), 141);
    EXPECT_EQ(PrefsKeysMultiplayer::getTotalPointsMultiplayer(), 141);
}

// Rounding is for the label alone. 12345 is shown as 12000, but the score keeps all of it, so
// small losses cannot pile up.
TEST(PointLabels, ReadAsRoundNumbersWhileThePointsStayExact) {
    LevelVisit game;
    game.enter("House_0_0");
    PointController& score = *PointController::Instance();
    GameState::Instance()->timeChallenge = true;
    score.setPoints(0);
    for (const auto& [award, shown] :
         {std::pair{7, "Cup +7"}, {123, "Cup +120"}, {10001, "Cup +10000"}, {12345, "Cup +12000"}}) {
        score.addPoints(award, "Cup", Color::white(), true);
        EXPECT_EQ(game.wait(0.4).label("SmallLabel"), shown);
    }
    EXPECT_EQ(score.Points(), 7 + 123 + 10001 + 12345);

    // Of the two numbers, 100 is the one both shown and added. A combo worth 0 shows its name
    // without a number.
    score.addComboFinishedPoints(100, 112, "Row", Color::white(), true);
    score.addComboFinishedPoints(0, "Shelf", Color::white(), true);
    const auto bigLabelReads = [&](const char* text) {
        return [&game, text] { return game.shows("BigLabel") && game.label("BigLabel") == text; };
    };
    // The two totals share one label and come one after the other, so the test waits for each text
    // instead of a fixed time.
    game.waitUntil("the row's total", bigLabelReads("Row\n + 100"));
    game.waitUntil("the shelf's name alone", bigLabelReads("Shelf"));
    EXPECT_EQ(score.Points(), 7 + 123 + 10001 + 12345 + 100);
}

TEST(PointMultiplier, TheGlobalFactorAppliesOnlyOffline) {
    CatalogueSandbox game;
    ConfigData::GLOBAL_POINTS_MULTIPLIER = 2;
    game.levels().activeLevelIndex = game.levels().getLevelIndex(levelNamed("Garden_0_0"));
    for (const auto& [online, expected] : {std::pair{false, 3.0f}, {true, 1.5f}}) {
        // The mode must be set before the controller is loaded, because the multiplier is worked
        // out as it starts. Offline the factor 2 turns 1.5 into 3; online it stays 1.5.
        GameState::setMultiplayerMode(online);
        const Ref<Object> holder = game.load("- PointController: {}");
        game.frames();
        EXPECT_EQ(holder->get<PointController>()->pointMultiplier, expected);
    }
}

// A shift of 0.05 is too small to count and 0.3 is enough. Once it has scored, the prop stops its
// repeating check, so a later move to 2 adds nothing but still makes a sound.
TEST_F(Scoring, APropScoresOnceWhenItHasMovedFarEnough) {
    const Ref<Object> book =
        game.load("- {layer: Props, at: [0, 0.13, 0], BoxCollider: {size: [0.2, 0.2, 0.2]}, Body: {}, Points: 7}");
    const auto dropAt = [&](float x) {
        book->setPosition({x, 0.16f, 0});
        game.wait(1.5);
    };
    dropAt(0.05f);
    EXPECT_EQ(score().Points(), 0);
    dropAt(0.3f);
    EXPECT_EQ(score().Points(), 7);
    EXPECT_FALSE(book->get<Points>()->isInvoking());

    // Drops the sounds of the first two falls, so that the count covers the last one.
    audio().clearHistory();
    dropAt(2);
    EXPECT_EQ(score().Points(), 7);
    EXPECT_EQ(audio().timesPlayed("Book"), 1);
}

// A layer in the instant mask crashes even from 0.05, while the conditional mask also needs speed:
// 0.2 is too low and 1 is enough. A floor in neither mask gives the plain contact sound and no
// points. Before the scene is ready nothing happens at all.
TEST_F(Scoring, ACrashDependsOnTheLayerAndTheSpeed) {
    const struct {
        const char* masks;
        float height;
        bool sceneIsReady;
        int crashes, knocks;
    } cases[] = {
        {"instantPointsMask: Ground", 0.05f, true, 1, 0},    {"instantPointsMask: Ground", 0.05f, false, 0, 0},
        {"conditionalPointsMask: Ground", 0.2f, true, 0, 0}, {"conditionalPointsMask: Ground", 1, true, 1, 0},
        {"instantPointsMask: Player", 1, true, 0, 1},
    };
    for (const auto& [masks, height, sceneIsReady, crashes, knocks] : cases) {
        SCOPED_TRACE(fmt::format("{} from {}", masks, height));
        GameState::Instance()->initializedScene = sceneIsReady;
        score().setPoints(0);
        audio().clearHistory();
        // The collider's lower face sits at the object's origin, so the height in the table is the
        // true length of the fall.
        const Ref<Object> vase = game.load(fmt::format(R"(
- layer: Props
  at: [0, {}, 0]
  BoxCollider: {{size: [0.2, 0.2, 0.2], center: [0, 0.1, 0]}}
  Body: {{}}
  PointsOnCollision: {{PointsForMess: 50, crashSound: GlassCrash, soundOnCollision: Glass, {}}}
)",
                                                       height, masks));
        game.wait(1.5);
        EXPECT_EQ(score().Points(), 50 * crashes);
        EXPECT_EQ(audio().timesPlayed("GlassCrash"), crashes);
        EXPECT_EQ(audio().timesPlayed("Glass"), knocks);
        vase->destroy();
        game.frames();
    }
}

// The tries come at 0, 0.1 and 0.25 seconds. The one at 0.1 is too close to the first and stays
// silent, which leaves two sounds.
TEST_F(Scoring, ContactSoundsKeepTheirDistance) {
    Points& prop = *game.load("- Points: {soundOnCollision: Wood}")->get<Points>();
    for (double gap : {0.1, 0.15, 0.0}) {
        prop.tryToPlaySound(1);
        game.wait(gap);
    }
    EXPECT_EQ(audio().timesPlayed("Wood"), 2);
}

TEST_F(Scoring, PropsFindTheirComboUpToTwoLevelsAbove) {
    const Ref<Object> group = game.load(R"(
- Combo: {comboID: shelf, requiredItems: 3}
  children:
    - {name: Child, Points: {}}
    - children: [{name: Grandchild, Points: {}, children: [{name: TooDeep, Points: {}}]}]
- {name: Adopted, Points: {}}
)");
    // Moved before any frame has run, so the search for a combo finds the new parent.
    objectNamed("Adopted").setParent(group);
    game.wait(1.2);
    // TooDeep reports before Grandchild. Were it counted from three levels down, the combo would
    // already have its three items here.
    for (const char* name : {"Child", "TooDeep", "Grandchild"}) componentOn<Points>(name).sendPointsInfo();
    EXPECT_FALSE(group->get<Combo>()->completed());
    componentOn<Points>("Adopted").sendPointsInfo();
    EXPECT_TRUE(group->get<Combo>()->completed());
}

// While the chain holds, a hit pays the sum so far, so four hits give 1 + 2 + 3 + 4 and completion
// adds 100. A gap of 0.3 breaks it and each hit pays its own 1. Before itemsToStartCounting is
// reached a hit also pays just 1. After completion the chain pays single points, or starts over if
// stopIfCompleted is false. A combo of one item pays the 100 alone.
TEST_F(Scoring, AChainGivesItsRunningSumWithEachHit) {
    const struct {
        const char* fields;
        int hits;
        double gap;
        int points;
    } cases[] = {
        {"requiredItems: 4", 4, 0.2, 1 + 2 + 3 + 4 + 100},
        {"requiredItems: 4", 4, 0.3, 4},
        {"requiredItems: 1", 1, 0.2, 100},
        {"requiredItems: 4, itemsToStartCounting: 3", 4, 0.2, 1 + 1 + 3 + 4 + 100},
        {"requiredItems: 2", 4, 0.2, 1 + 2 + 100 + 1 + 1},
        {"requiredItems: 2, stopIfCompleted: false", 4, 0.2, 2 * (1 + 2 + 100)},
    };
    for (const auto& [fields, hits, gap, points] : cases) {
        score().setPoints(0);
        hit(loadCombo(fields), hits, gap);
        EXPECT_EQ(score().Points(), points) << fields << ", every " << gap;
    }
}

// The payout is below the written amounts: 500 gold and 2 gems arrive as 300 and 1 the first time,
// then as 150 and none. The second hit pays nothing until reset() is called. With levelUniqueID
// the first time is remembered per level, so House_1000_0 pays 300 and 1 again.
TEST_F(Scoring, AComboPaysItsFirstRewardOncePerLevel) {
    const std::string fields = R"(requiredItems: 1, levelUniqueID: true,
        rewardFirstTime: {type: Money, gold: 500, gems: 2}, rewardNextTime: {type: Money, gold: 500, gems: 2})";
    const auto balance = [] { return std::pair(PrefsKeysMain::getGold(), PrefsKeysMain::getGems()); };

    Combo& combo = loadCombo(fields);
    hit(combo, 2, 0.1);
    EXPECT_EQ(balance(), std::pair(300, 1));
    combo.reset();
    hit(combo, 1, 0.1);
    EXPECT_EQ(balance(), std::pair(450, 1));

    game.levels().activeLevelIndex = game.levels().getLevelIndex(levelNamed("House_1000_0"));
    hit(loadCombo(fields), 1, 0.1);
    EXPECT_EQ(balance(), std::pair(750, 2));
}

// An inactive receiver is skipped without stopping the ones listed after it.
TEST_F(Scoring, ACompletedComboTellsItsActiveReceivers) {
    const Ref<Object> group = game.load(R"(
- Combo:
    requiredItems: 1
    customReceiver: First
    methodName: sendPointsInfo
    additionalReceiverData: [{receiver: Asleep, method: sendPointsInfo}, {receiver: Second, method: sendPointsInfo}]
- {name: First, Points: {}}
- {name: Asleep, active: false, Points: {}}
- {name: Second, Points: {}}
)");
    group->get<Combo>()->objectHit(0, "Crate");
    EXPECT_TRUE(componentOn<Points>("First").hasScored());
    EXPECT_FALSE(componentOn<Points>("Asleep").hasScored());
    EXPECT_TRUE(componentOn<Points>("Second").hasScored());
    EXPECT_EQ(audio().timesPlayed("ascending"), 1);
}

}  // namespace
}  // namespace qm
