/*
 * Checks what pickups pay and what spawners put into a level. Tests that need a real touch use a
 * `Playground` and set the dog down on the pickup, then compare the wallet, the collected totals
 * and the sounds. The spawner tests mostly work without a dog and look at which objects exist or
 * are active after a delay. What a spawner remembers is tested by entering levels again or by
 * loading it with a spawn count already set.
 */
#include "economy/wallet/gameplay_resources.h"
#include "flow/game_state.h"
#include "platform/physics/collider.h"
#include "world/pickups/money_pickups.h"
#include "world/pickups/random_spawner.h"
#include "world/playground.h"

namespace qm {
namespace {

using Source = PrefsKeysMain::ResourcesSource;

// Counts the components of one type that the scene holds at this moment, so it serves both for
// things that have appeared and for things that are gone.
template <class T>
int count() {
    return static_cast<int>(Object::findAll<T>().size());
}

TEST(Pickups, ACoinPaysOnceThoughTouchedTwiceInAStepAndAGemPaysToo) {
    Playground game("- {prefab: coin_50, at: [5, 0, 0]}\n- {prefab: gem, at: [5, 0, 2]}");
    const GameplayResources& wallet = *GameplayResources::Instance();
    // The balances are read first because the checks are on what is added, not on an absolute
    // amount.
    const int gold = wallet.Gold();
    const int gems = wallet.Gems();
    // A second collider lets the dog touch the coin with two shapes in the same step. Paying per
    // contact would give 100 instead of 50 and play the sound twice.
    game.dog().add<SphereCollider>()->setRadius(0.1f);

    game.putDog({5, 0, 0});
    EXPECT_EQ(wallet.Gold(), gold + 50);
    EXPECT_EQ(PrefsKeysMain::getTotalGoldCollectedDetailed(Source::Collected), 50);
    EXPECT_EQ(game.timesHeard("gold_sound"), 1);

    // The gem lies 2 further along z than the coin, so walking straight ahead for a second reaches
    // it.
    game.hold(Key::W, 1s);
    EXPECT_EQ(wallet.Gems(), gems + 1);
    // A gem raises the wallet but leaves this total at 0, unlike the coin, which is counted in
    // both.
    EXPECT_EQ(PrefsKeysMain::getTotalGemsCollectedDetailed(Source::Collected), 0);
    EXPECT_EQ(count<MoneyPickup>(), 0);
}

TEST(RandomSpawner, ATreasureWaitsUntilItIsCollectedInThatLevel) {
    Playground game("- {prefab: treasure_spawner, with: {id: roof}, at: [5, 0, 0]}");
    // The constructor has already entered the level once, so this second visit shows that a
    // treasure nobody took is still offered.
    game.visit();
    EXPECT_TRUE(Object::find("coin_100"));
    game.putDog({5, 0, 0});

    // After the treasure is taken, the same spawner offers a coin_10 at its place. The other level
    // below keeps its own record and still has the treasure under the same id.
    game.visit();
    EXPECT_FALSE(Object::find("coin_100"));
    EXPECT_EQ(objectNamed("coin_10").position(), Vec3(5, 0, 0));
    game.visit("Garden_0_0");
    EXPECT_TRUE(Object::find("coin_100"));
}

TEST(RandomSpawner, ChancesLimitsAndDelaysChooseWhatAppears) {
    CatalogueSandbox game;
    // The flag tells whether A appears; otherwise B does. With no spawns so far the first-time
    // chance decides, and from a count of 1 on the next-time chance does, so a zero in the chance
    // that does not apply changes nothing. A count of 2 is still under the limit of 3, and a count
    // of 3 is not.
    const std::pair<const char*, bool> cases[] = {
        {"spawnChanceNextTime: 0", true},
        {"spawnChanceFirstTime: 0", false},
        {"spawnCount: 1, spawnChanceFirstTime: 0", true},
        {"spawnCount: 1, spawnChanceNextTime: 0", false},
        {"spawnCount: 2, maxSpawnCount: 3", true},
        {"spawnCount: 3, maxSpawnCount: 3", false},
        {"isSpawnQualityDependant: true, minimumQuality: 3", false},
    };
    for (const auto& [fields, primary] : cases) {
        // The text goes through fmt, so doubled braces become single ones and only the lone pair
        // takes the fields of the case.
        Object& spawner = *game.load(fmt::format(R"(
- RandomSpawner: {{objectToSpawn: {{object: A}}, objectToSpawnIfNot: {{object: B}}, spawnAfterTime: true,
                  isSpawnTimeRandom: false, maxSpawnTime: 1, {}}}
  children: [{{name: A, active: false}}, {{name: B, active: false}}]
)",
                                                 fields));
        game.wait(0.9s);
        // The delay is fixed at 1 s, so nothing may be active at 0.9 s and the choice must have
        // been made by 1.1 s.
        EXPECT_FALSE(spawner.child(0).activeSelf() || spawner.child(1).activeSelf()) << fields;
        game.wait(0.2s);
        EXPECT_EQ(spawner.child(0).activeSelf(), primary) << fields;
        EXPECT_EQ(spawner.get<RandomSpawner>()->HasSpawnedSecondary(), !primary) << fields;
    }
}

TEST(RandomSpawner, GemsAreRarerThanAuthoredAndNoMoneySpawnsOnline) {
    CatalogueSandbox game;
    const auto spawn = [&](const char* what) {
        game.load(fmt::format(
            "- {{prefab: coin_spawner, with: {{coin: {}, chance: 1}}, repeat: {{count: 200, step: [1, 0, 0]}}}}",
            what));
        game.frames(2);
    };
    GameState::setMultiplayerMode(true);
    for (const char* what : {"coin_10", "gem", "lamp_light"}) spawn(what);
    EXPECT_EQ(count<MoneyPickup>(), 0);
    // Three batches make 600 spawners, of which 200 are left: as many as the lamp batch, the one
    // that spawns no money.
    EXPECT_EQ(count<RandomSpawner>(), 200);

    GameState::setMultiplayerMode(false);
    for (const char* what : {"coin_10", "gem"}) spawn(what);
    EXPECT_EQ(count<GoldScript>(), 200);
    // Although the authored chance is 1, about 120 of 200 gems appear, a share of 0.6. The count
    // varies by roughly 7 (the root of 200 * 0.6 * 0.4), so a margin of 20 is nearly three
    // deviations.
    EXPECT_NEAR(count<GemScript>(), 120, 20);
}

// Two points give two gems, one on each, even with `spawn3Probability` as high as 2. The size is
// asserted because the lines after it index the list.
TEST(GemSpawner, UsesEachPointOnceAndStopsWhenTheyRunOut) {
    Sandbox game;
    game.load(
        "- {prefab: gem_spawner, GemSpawner: {spawn3Probability: 2}, children: [{places: [[1, 0, 0], [2, 0, 0]]}]}");
    game.frames();
    const auto gems = Object::findAll<GemScript>();
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(gems[0]->object().position().x, 1);
    EXPECT_EQ(gems[1]->object().position().x, 2);
}

// Two equal bodies fall side by side from the same height and so reach the trigger together. The
// message goes to the child that holds the sound and must arrive once, and the collectible is gone
// afterwards, which the empty reference shows.
TEST(Collectibles, AnyTouchSendsItsMessageOnce) {
    Sandbox game;
    const Ref<Object> bell = game.load(R"(
- BoxCollider: {trigger: true}
  Collectibles: {customMethod: true, functionName: playSound, includeChildren: true}
  children: [{PlaySimpleSound: {sound: doorbell, playOnStart: false}}]
- {Body: 1, SphereCollider: {radius: 0.1}, places: [[-0.2, 1, 0], [0.2, 1, 0]]}
)");
    game.wait(1s);
    EXPECT_FALSE(bell);
    EXPECT_EQ(game.timesHeard("doorbell"), 1);
}

}  // namespace
}  // namespace qm
