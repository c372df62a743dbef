/*
 * Runs the shipped level catalogue through lookup, loading, rewards and unlocking, then checks the
 * popup and helper that describe a locked level. Level state exists twice, in the catalogue's
 * levelPrefs and in the stored prefs, and the tests set or read whichever side the method under
 * test works from. Most tests build a fresh CatalogueSandbox, so edits to a level's data stay
 * inside one test.
 */
#include <gtest/gtest.h>

#include "flow/levels/unlock_level_helper.h"
#include "flow/levels/unlock_level_popup.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/level_visit.h"

namespace qm {
namespace {

using LevelKey = PrefsKeys::LevelKey;

// Twelve levels form the chain and the catalogue holds one more, Map_0_0, which is open from the
// start. A link asks for its predecessor's one-star score, so Garden_0_0 needs pointsOneStar of
// House_0_0.
TEST(Levels, TheShippedCatalogueUnlocksInOneChain) {
    CatalogueSandbox game;
    const std::vector<std::string> chain = {"House_0_0",    "Garden_0_0",    "House_1_0",     "Garden_2_0",
                                            "Garden_3_0",   "Garden_4_0",    "House_1000_0",  "Garden_1000_0",
                                            "House_1001_0", "Garden_1002_0", "Garden_1003_0", "Garden_1004_0"};
    ASSERT_EQ(game.levels().levels.size(), chain.size() + 1);

    // Shared by both loops on purpose: when a level has no requirement, the call returns false but
    // still fills in the level that was asked about.
    LevelUnlockRequirments needed;
    for (std::size_t index = 1; index < chain.size(); ++index) {
        SCOPED_TRACE(chain[index]);
        ASSERT_TRUE(game.levels().findUnlockRequirements(levelNamed(chain[index]), needed));
        EXPECT_EQ(needed.level.makeString(), chain[index - 1]);
        EXPECT_EQ(needed.points, game.level(chain[index - 1]).pointsOneStar);
        EXPECT_FALSE(game.level(chain[index]).levelPrefs.unlocked);
        EXPECT_GT(game.level(chain[index]).gems, 0);
    }
    for (const char* open : {"House_0_0", "Map_0_0"}) {
        EXPECT_TRUE(game.level(open).levelPrefs.unlocked);
        EXPECT_FALSE(game.levels().findUnlockRequirements(levelNamed(open), needed));
        EXPECT_EQ(needed.level.makeString(), open);
    }
}

TEST(Levels, AMissAnswersABlankAndChangesNothing) {
    CatalogueSandbox game;
    // Writing to the result of a failed lookup must not stick. The 3 stars set here are gone at
    // the next lookup, which reads 0 again.
    game.level("House_7_0").levelPrefs.stars = 3;
    EXPECT_EQ(game.level("House_7_0").levelPrefs.stars, 0);
    EXPECT_EQ(game.levels().getLevelScene(levelNamed("House_7_0")), "error");
    // Level names are matched with their case, so a small h finds nothing.
    EXPECT_FALSE(game.levels().getLevelByString("house_0_0"));

    game.levels().loadLevel(levelNamed("House_7_0"), false, false);
    EXPECT_FALSE(game.levels().isLevelActive);
    EXPECT_EQ(game.levels().getActiveLevel().makeString(), "Map_0_0");
    // An index of -1 is a legal state here: the active level then reads as House_1_0 instead of
    // indexing out of range.
    game.levels().activeLevelIndex = -1;
    EXPECT_EQ(game.levels().getActiveLevel().makeString(), "House_1_0");
}

// A key needs a known type and exactly two numbers. The three samples have one number too few, an
// unknown type and one number too many. The doubled braces are fmt's escape for literal ones.
TEST(Levels, BadDefinitionsAreRefusedWhenTheyAreRead) {
    Sandbox game;
    for (const char* key : {"House_0", "Castle_0_0", "House_0_0_0"}) {
        EXPECT_THROW(game.load(fmt::format("- Levels: {{firstLevelParams: {}}}", key)), DataError) << key;
    }
}

TEST(Levels, EnteringRemembersWhereThePlayerCameFrom) {
    CatalogueSandbox game;
    // Empty scenes are enough, because the test looks at the scene name and the stored keys and
    // not at any content.
    for (const char* scene : {"Home", "Loading"}) runtime().library().addScene(scene, Node::parse("[]", scene));

    // The second argument picks the route: false goes straight to the level's own scene, true goes
    // through "Loading". The third is stored as the time challenge flag.
    game.levels().loadLevel(levelNamed("House_0_0"), false, true);
    game.frames();
    EXPECT_EQ(runtime().sceneName(), "Home");
    // No level was left behind on the first entry, so the door point is a default LevelParams. The
    // second entry stores House_0_0.
    EXPECT_EQ(PrefsKeys::getDoorPointFrom(), LevelParams());
    EXPECT_TRUE(PrefsKeys::getTimeChallengeActiv());

    game.levels().loadLevel(levelNamed("Map_0_0"), true, false);
    game.frames();
    EXPECT_EQ(runtime().sceneName(), "Loading");
    EXPECT_EQ(PrefsKeys::getDoorPointFrom().makeString(), "House_0_0");
    EXPECT_EQ(PrefsKeys::getLevelPreviousPlayed().makeString(), "House_0_0");
    EXPECT_EQ(PrefsKeys::getLevelSelected().makeString(), "Map_0_0");
    EXPECT_FALSE(PrefsKeys::getTimeChallengeActiv());
}

// Loading the prefab twice must leave the first instance in place, since references to it and its
// changed level data are still in use.
TEST(Levels, ASecondCatalogueGivesWayToTheFirst) {
    CatalogueSandbox game;
    const Ref<Levels> first = Levels::Instance();
    game.load("- prefab: level_catalogue");
    game.frames();
    EXPECT_EQ(Object::findAll<Levels>(), std::vector{first});
}

// Points and stars are separate conditions, and crossing either one earns the reward. The third
// reward asks for 9000 points or 2 stars: going from 5000 to 8000 earns it through the second
// star, and going from 8000 to 20000 earns it again through the points. When both are crossed in
// one run it is listed once. The fourth has no condition and is not earned.
TEST(Levels, ARewardIsEarnedWhenItsConditionIsFirstMet) {
    CatalogueSandbox game;
    LevelData& garden = game.level("Garden_0_0");  // stars at 4000, 8000 and 12000
    garden.rewards = {{.gold = 1, .pointsToUnlock = 5000},
                      {.gold = 2, .starsToUnlock = 2},
                      {.gold = 3, .pointsToUnlock = 9000, .starsToUnlock = 2},
                      {.gold = 4}};
    const struct {
        int prevRecord, prevStars, score;
        std::vector<int> earned;
    } cases[] = {
        {0, 0, 4999, {}},        {4999, 1, 5000, {1}},  {5000, 1, 7999, {}},
        {5000, 1, 8000, {2, 3}}, {8000, 2, 20000, {3}}, {0, 0, 20000, {1, 2, 3}},
    };
    for (const auto& [prevRecord, prevStars, score, expected] : cases) {
        std::vector<int> earned;
        for (const RewardData& reward :
             game.levels().getRewardsFromScore(prevRecord, prevStars, score, garden.levelParams)) {
            earned.push_back(reward.gold);
        }
        EXPECT_EQ(earned, expected) << prevRecord << " to " << score;
    }
}

// The record of 4000 is put in the prefs alone, and that meets the one-star score of Garden_0_0,
// so House_1_0 opens both in memory and in the prefs. Garden_0_0 stays locked because House_0_0
// has no record.
TEST(Levels, TheRecheckUnlocksWhatStoredRecordsHaveEarned) {
    CatalogueSandbox game;
    PrefsKeys::setLevelKeyInt(levelNamed("Garden_0_0"), LevelKey::Record, 4000);
    // This reward's condition is met too, but it names a level outside the catalogue, so no
    // Unlocked key may be written for it.
    game.level("Garden_0_0")
        .rewards.push_back(
            {.type = RewardData::RewardType::Level, .levelParams = levelNamed("House_7_0"), .pointsToUnlock = 1});
    game.levels().RecheckUnlockRequirements();

    EXPECT_TRUE(game.level("House_1_0").levelPrefs.unlocked);
    EXPECT_TRUE(PrefsKeys::getLevelKeyBool(levelNamed("House_1_0"), LevelKey::Unlocked));
    EXPECT_FALSE(PrefsKeys::getLevelKeyBool(levelNamed("Garden_0_0"), LevelKey::Unlocked));
    EXPECT_FALSE(PrefsKeys::getLevelKeyBool(levelNamed("House_7_0"), LevelKey::Unlocked));
}

// A level counts as failed once more challenges are finished than at its last new star: 4 against
// 4 is no failure, 5 against 4 is one. Passing true as the second argument makes the same two-star
// level count as not failed.
TEST(Levels, FailedAttemptsCountFromTheLastNewStar) {
    CatalogueSandbox game;
    Levels& levels = game.levels();
    EXPECT_EQ(levels.getLastUnfinishedAttemptedLevel().makeString(), "House_0_0");

    game.level("House_1_0").levelPrefs = {.stars = 2, .timeChallengesFinished = 4, .lastNewStarAchievedTCFinished = 4};
    EXPECT_FALSE(levels.getIfLevelFailed(levelNamed("House_1_0"), false));
    game.level("House_1_0").levelPrefs.timeChallengesFinished = 5;
    EXPECT_TRUE(levels.getIfLevelFailed(levelNamed("House_1_0"), false));
    EXPECT_FALSE(levels.getIfLevelFailed(levelNamed("House_1_0"), true));
    EXPECT_EQ(levels.getLastUnfinishedAttemptedLevel().makeString(), "House_1_0");

    // With one finished challenge and no star, Garden_0_0 takes over from House_1_0 as the level
    // to go back to.
    game.level("Garden_0_0").levelPrefs = {.timeChallengesFinished = 1};
    EXPECT_EQ(levels.getLastUnfinishedAttemptedLevel().makeString(), "Garden_0_0");
}

TEST(UnlockLevelPopup, ShowsTheLockedLevelWithItsPriceAndTheLevelThatOpensIt) {
    CatalogueSandbox game;
    game.load(R"(
- Canvas: {}
  children:
    - name: Popup
      PanelAnimationInfo: {}
      UnlockLevelPopup:
        levelToUnlockName: Name
        levelToUnlockCost: Cost
        levelIconHouse: House
        levelIconGarden: Garden
        levelNumber: Number
        pictures:
          - {picture: Shop, pictureType: NewLevelUnlocked_House_1_0}
          - {picture: Pool, pictureType: NewLevelUnlocked_Garden_2}
      children:
        - children:
            - {name: Name, Label: {}}
            - {name: Cost, Label: {}}
            - {name: Number, Label: {}}
            - {name: House, Sprite: icon_home}
            - {name: Garden, Sprite: sun}
            - name: Shop
            - {name: Pool, active: false}
)");
    game.frames();
    // Set after loading and before showing, so 42 on the label proves that the price is read from
    // the level data when the popup opens.
    game.level("Garden_2_0").gems = 42;
    componentOn<UnlockLevelPopup>("Popup").showLockedDoorPopup(levelNamed("Garden_2_0"), levelNamed("House_1_0"), 0);

    EXPECT_EQ(componentOn<Label>("Name").text(), "Pool Party");
    EXPECT_EQ(componentOn<Label>("Cost").text(), "42");
    // Name, price and picture describe Garden_2_0, while number and icon describe the level that
    // opens it: House_1_0 is the second house.
    EXPECT_EQ(componentOn<Label>("Number").text(), "2");
    EXPECT_TRUE(componentOn<Sprite>("House").enabled() && !componentOn<Sprite>("Garden").enabled());
    EXPECT_TRUE(objectNamed("Pool").activeInHierarchy() && !objectNamed("Shop").activeSelf());
}

// The ordinal is the place within the family, not the number in the key. Gardens 0, 2, 3 and 4
// count as 1 to 4, and the levels from 1000 on start again at 1.
TEST(UnlockLevelHelper, NamesALevelByItsFamilyAndOrdinal) {
    using Helper = UnlockLevelHelper_QUILL;
    // The order matters. The helper keeps its result in static fields, and Map_0_0 and House_5_0
    // leave them untouched, so both still read "garden 4" from the row before them.
    const std::pair<const char*, const char*> cases[] = {
        {"House_0_0", "house 1"},      {"Garden_1000_0", "garden 1"}, {"House_1001_0", "house 2"},
        {"Garden_1002_0", "garden 2"}, {"Garden_4_0", "garden 4"},    {"Map_0_0", "garden 4"},
        {"House_5_0", "garden 4"},
    };
    for (const auto& [levelString, expected] : cases) {
        const LevelParams level = levelNamed(levelString);
        Helper::updateLevelData(level.type, level.number, level.partNumber);
        EXPECT_NE(Helper::levelIconHouse, Helper::levelIconGarden);
        EXPECT_EQ(fmt::format("{} {}", Helper::levelIconHouse ? "house" : "garden", Helper::levelNumber), expected);
    }
}

}  // namespace
}  // namespace qm
