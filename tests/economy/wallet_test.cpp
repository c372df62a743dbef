#include <gtest/gtest.h>

#include "economy/wallet/gameplay_resources.h"
#include "economy/wallet/resource_controller.h"
#include "flow/game_state.h"
#include "platform/audio/audio.h"
#include "support/level_visit.h"

namespace qm {
namespace {

using Source = PrefsKeysMain::ResourcesSource;
using enum RewardData::RewardType;

constexpr auto HAT = PrefsKeys::StuffType::Hat;

bool ownsHat(int number) {
    return PrefsKeys::getStuffParam(HAT, number, PrefsKeys::StuffKey::Unlocked) &&
           PrefsKeys::getStuffParam(HAT, number, PrefsKeys::StuffKey::Visible);
}

class Wallet : public testing::Test {
protected:
    Wallet() {
        PrefsKeysMain::setGold(100);
        PrefsKeysMain::setGems(10);
        game.load("- {name: GameplayResources, GameplayResources: {}}");
    }
    static GameplayResources& wallet() { return *GameplayResources::Instance(); }

    CatalogueSandbox game;
};

TEST_F(Wallet, StoresEachChangeAndCountsOnlyIncome) {
    wallet().addGold(25, Source::Collected);
    EXPECT_EQ(PrefsKeysMain::getGold(), 125);
    EXPECT_EQ(PrefsKeysMain::getTotalGoldCollectedDetailed(Source::Collected), 25);
    EXPECT_EQ(audio().timesPlayed("gold_sound"), 0);

    wallet().addGems(-12, Source::None);
    EXPECT_EQ(wallet().Gems(), 0);
    EXPECT_EQ(PrefsKeysMain::getGems(), 0);
    EXPECT_EQ(PrefsKeysMain::getTotalGemsCollected(), 0);
    EXPECT_EQ(audio().timesPlayed("collectible_2"), 1);

    wallet().addResourcesWithoutPrefs(5, 0);
    EXPECT_EQ(wallet().Gold(), 130);
    EXPECT_EQ(PrefsKeysMain::getGold(), 125);
    wallet().addGold(INT_MAX, Source::Bonus);
    EXPECT_EQ(PrefsKeysMain::getGold(), INT_MAX);
}

TEST_F(Wallet, RandomAmountsIncludeBothEndsAndNothingStaysNothing) {
    std::set<int> gemsWon;
    for (int round = 0; round < 100; ++round) {
        const int before = wallet().Gems();
        wallet().addReward({.type = Money, .resourcesRandom = true, .gems = 4, .minGold = 5, .minGems = 2},
                           Source::Multiplayer, false, false);
        gemsWon.insert(wallet().Gems() - before);
    }
    EXPECT_EQ(gemsWon, (std::set{2, 3, 4}));
    EXPECT_EQ(wallet().Gold(), 100);
}

TEST_F(Wallet, ARewardForAnUnknownLevelStoresNothing) {
    wallet().addReward({.type = Level, .levelParams = levelNamed("House_7_0")}, Source::None, false, false);
    EXPECT_FALSE(PrefsKeys::getLevelKeyBool(levelNamed("House_7_0"), PrefsKeys::LevelKey::Unlocked));
}

TEST_F(Wallet, TheStoredBalanceCanOnlyGrowWithoutIt) {
    ResourceController::addGold(-50, Source::Bonus);
    ResourceController::addGems(3, Source::Bonus);
    EXPECT_EQ(PrefsKeysMain::getGold(), 100);
    EXPECT_EQ(PrefsKeysMain::getGems(), 13);
    EXPECT_EQ(PrefsKeysMain::getTotalGemsCollectedDetailed(Source::Bonus), 3);
}

TEST(Rewards, AnUnlockIsAnnouncedOnceAndNeverOnline) {
    LevelVisit game;
    const auto pausesFor = [&](const RewardData& reward, bool online) {
        game.enter("House_0_0");
        GameState::setMultiplayerMode(online);
        GameplayResources::Instance()->addReward(reward, Source::None, false, false);
        GameState::setMultiplayerMode(false);
        return GameState::Instance()->pausedGame;
    };
    for (const RewardData& reward : {RewardData{.type = Stuff, .stuffType = HAT, .stuffIndex = 1},
                                     RewardData{.type = Level, .levelParams = levelNamed("House_1000_0")}}) {
        EXPECT_TRUE(pausesFor(reward, false));
        EXPECT_FALSE(pausesFor(reward, false));
    }
    EXPECT_FALSE(pausesFor({.type = Stuff, .stuffType = HAT, .stuffIndex = 2}, true));
    EXPECT_TRUE(ownsHat(1) && ownsHat(2));
    EXPECT_TRUE(game.level("House_1000_0").levelPrefs.unlocked);
}

TEST_F(Wallet, AnAccessoryPickupUnlocksAndSelectsAsItsFlagsSay) {
    const struct {
        const char* flags;
        bool unlocked, selected;
    } cases[] = {
        {"isSelecting: true", true, true},
        {"isUnlocking: false, isSelecting: true", false, false},
        {"isInstant: false", true, false},
        {"isInstant: false, isSelecting: true", true, true},
    };
    int hat = 0;
    for (const auto& [flags, unlocked, selected] : cases) {
        SCOPED_TRACE(flags);
        const Ref<Object> pickup = game.load(fmt::format(R"(
- SphereCollider: {{radius: 1, trigger: true}}
  AddCustomStuff: {{rewardToGive: {{type: Stuff, stuffType: Hat, stuffIndex: {}}}, {},
                    useTrigger: true, triggerMask: Player, destroyOnCollision: true}}
)",
                                                         ++hat, flags));
        for (const char* layer : {"Props", "Player"}) {
            EXPECT_TRUE(pickup);
            game.load(fmt::format("- {{layer: {}, SphereCollider: 0.1, Body: {{}}}}", layer))->destroyAfter(0.1);
            game.wait(0.2);
        }
        EXPECT_FALSE(pickup);
        EXPECT_EQ(ownsHat(hat), unlocked);
        EXPECT_EQ(PrefsKeys::getSelectedStuff(HAT) == hat, selected);
    }
}

}  // namespace
}  // namespace qm
