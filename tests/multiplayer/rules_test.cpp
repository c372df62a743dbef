/*
 * Checks multiplayer rules with one game and no second client: what a place pays, which levels and
 * regions are on offer, and how props are converted, credited and rebuilt. Plain rules are called
 * directly, while conversion and credit run in a LevelVisit, where startOfflineRoom() has to come
 * before a prop is looked up by its networked type. Some tests switch a rule on through a shared
 * setting and then call the code that reads it, so the assignment must stay ahead of the call.
 */
#include <gmock/gmock.h>

#include "multiplayer/avatar/network_lerp.h"
#include "multiplayer/fracture_points.h"
#include "multiplayer/matchmaking_config_data.h"
#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/multiplayer_game_rewards.h"
#include "multiplayer/multiplayer_scene_initializer.h"
#include "multiplayer/network_points.h"
#include "multiplayer/network_region_manager.h"
#include "multiplayer/player_tier_manager.h"
#include "multiplayer/rooms/matchmaking.h"
#include "multiplayer/rooms/room_connector.h"
#include "platform/physics/body.h"
#include "state/prefs_keys_multiplayer.h"
#include "support/level_visit.h"
#include "support/menu_visit.h"
#include "support/online_visit.h"

namespace qm {
namespace {

using testing::ElementsAre;

// The length of byPlace is also the size of the room, so a row of five figures is read as five
// players. In a gem round of five, for instance, the first place earns 2 gems and no gold, written
// as -2, and the third earns 250 gold.
TEST(Rewards, FollowThePlaceAndTheSizeOfTheRoom) {
    struct Case {
        bool gemRound;
        std::vector<int> byPlace;  // gold, or gems as a negative number
    };
    // Gem rounds of two or three players still pay gold. From four players on, gems take the place
    // of gold from the top: one place at four, two at five, three at six.
    const Case cases[] = {
        {true, {350, 150}},
        {true, {375, 225, 150}},
        {false, {500, 300, 200, 100}},
        {true, {-1, 300, 200, 100}},
        {true, {-2, -1, 250, 125, 125}},
        {false, {750, 450, 300, 150, 150, 150}},
        {true, {-3, -2, -1, 150, 150, 150}},
    };
    for (const auto& [gemRound, byPlace] : cases) {
        const int players = static_cast<int>(byPlace.size());
        for (int place = 1; place <= players; ++place) {
            const RewardData reward = MultiplayerGameRewards::getRewardForPlace(place, players, 1000, 1000, gemRound);
            EXPECT_EQ(reward.gold - reward.gems, byPlace[place - 1]) << place << " of " << players;
            // A zero product means that a place pays in one currency only. Without this check, 351
            // gold and 1 gem would pass for 350.
            EXPECT_EQ(reward.gold * reward.gems, 0);
        }
    }
    // Two ways to earn nothing: a first place that is one point short of the 1000 asked for, and a
    // place beyond the room's six players, however many points it has.
    for (const auto& [place, points] : {std::pair(1, 999), {7, 5000}}) {
        const RewardData reward = MultiplayerGameRewards::getRewardForPlace(place, 6, 1000, points, true);
        EXPECT_EQ(reward.gold + reward.gems, 0);
    }
}

// The three arguments after the levels come back as C1, C2 and C3, with true written as 1 and
// false as 0. The garden is listed only because it was unlocked, and the map is left out by its
// own setting.
TEST(Matchmaking, TheFilterNamesTheLevelsThatThePlayerMayJoin) {
    CatalogueSandbox game;
    game.level("Map_0_0").multiplayerParams.availableInMultiplayer = false;
    markUnlocked("Garden_0_0");
    EXPECT_EQ(RoomConnector::GetLevelFilter(Matchmaking::getAvailableLevels(), true, 2, false),
              R"((C0 = "House_0_0" OR C0 = "Garden_0_0") AND C1 = 1 AND C2 = 2 AND C3 = 0)");

    // With this setting the locks no longer count, but a level that is unavailable in multiplayer
    // stays out, hence the whole catalogue less Map_0_0.
    MultiplayerConfigData::CanConnectToLockedLevels = true;
    EXPECT_EQ(Matchmaking::getAvailableLevels().size(), game.levels().levels.size() - 1);
}

// Locked levels may be joined here, yet only two levels are ever drawn for a new room. A weight of
// 3 against 1 gives 3/4 of 1000 draws, or 750; the standard deviation is about 14, so a margin of
// 50 hardly ever fails by chance.
TEST(Matchmaking, ANewRoomGetsAnUnlockedLevelByItsWeight) {
    CatalogueSandbox game;
    MultiplayerConfigData::CanConnectToLockedLevels = true;
    game.level("Map_0_0").multiplayerParams.randomRoomProbability = 3;
    std::map<std::string, int> draws;
    for (int draw = 0; draw < 1000; ++draw) ++draws[Matchmaking::getRandomLevel().makeString()];
    // The size is checked before the map is indexed, because operator[] would add a name that was
    // never drawn.
    EXPECT_EQ(draws.size(), 2u);
    EXPECT_NEAR(draws["Map_0_0"], 750, 50);
}

// The rows stand on both sides of two limits, which are inclusive: up to 3 wins with power up to
// 2000, or up to 15 wins with power up to 500. So 4 wins with 501 is past both, while 15 wins with
// 500 still meets the second.
TEST(Matchmaking, BeginnersHaveFewWinsOrAWeakDog) {
    using enum PlayerTierManager::Tier;
    Sandbox game;
    EXPECT_EQ(PlayerTierManager::getTierForPlayer(1), Normal) << "the tier is switched off";
    MatchmakingConfigData::tier1enabled = true;
    for (const auto& [wins, power, tier] : {std::tuple(3, 2000.f, Beginner),
                                            {3, 2001.f, Normal},
                                            {4, 501.f, Normal},
                                            {15, 500.f, Beginner},
                                            {16, 1.f, Normal}}) {
        PrefsKeysMultiplayer::setMultiplayerRoundsWon(wins);
        EXPECT_EQ(PlayerTierManager::getTierForPlayer(power), tier) << wins << " wins, power " << power;
    }
}

TEST(Regions, AListEnablesExactlyTheCodesInIt) {
    Sandbox game;
    // The empty entry and the two unknown names are dropped without spoiling the rest. The codes
    // come back in the game's own order, not in that of the list: "us" is last here and first
    // below.
    NetworkRegionManager::SetAvailableRegions("jp,,moon,none,us");
    EXPECT_EQ(NetworkRegionManager::GetAvailableRegions(), "us,jp");
    NetworkRegionManager::SetRegion("us", false);
    EXPECT_EQ(NetworkRegionManager::GetAvailableRegions(), "jp");
}

// A server can be set for each region; one without its own falls back to the server of the game's
// settings, as "eu" does. An unknown region has neither and reads as empty.
TEST(Regions, ARoomsServerIsAnAddressAndAnEmptyOneIsTheGamesOwn) {
    Sandbox game{{.network = {.server = "127.0.0.9:7000"}}};
    NetworkRegionManager::SetRoomsServer("us", "127.0.0.2:4000");
    // No host, port zero, a port above 65535 and a port with a letter behind it. Each is tried
    // after a good address, so a single one that was accepted would overwrite it and show in the
    // check below.
    for (const char* broken : {":4000", "127.0.0.3:0", "127.0.0.3:70000", "127.0.0.3:40a"}) {
        NetworkRegionManager::SetRoomsServer("us", broken);
    }
    NetworkRegionManager::SetRoomsServer("moon", "127.0.0.4");
    EXPECT_EQ(NetworkRegionManager::GetRoomsServer("us"), "127.0.0.2:4000");
    EXPECT_EQ(NetworkRegionManager::GetRoomsServer("eu"), "127.0.0.9:7000");
    EXPECT_EQ(NetworkRegionManager::GetRoomsServer("moon"), "");

    NetworkRegionManager::SetRoomsServer("us", "");
    EXPECT_EQ(NetworkRegionManager::GetRoomsServer("us"), "127.0.0.9:7000");
}

// The cut grows in steps: nothing at 1 and 2, one at 3 and 5, two at 6 and 8, three at 9 and 12.
// Neighbours may therefore meet, as 9 and 8 both become 6, and a single hit never drops to none.
TEST(Conversion, CombosTakeFewerHits) {
    std::vector<int> eased;
    for (const int hits : {12, 9, 8, 6, 5, 3, 2, 1})
        eased.push_back(MultiplayerSceneInitializer::easedRequirement(hits));
    EXPECT_THAT(eased, ElementsAre(9, 6, 6, 4, 4, 2, 2, 1));
}

TEST(Conversion, ALevelPlayedAloneHasNoMultiplayerObjects) {
    const Playthrough game = Playthrough::inLevel("House_0_0");
    // Inactive objects are searched too, so controllers that were merely switched off would fail
    // the test.
    EXPECT_FALSE(Object::find("NetworkControllers", Inactive::Include));
    EXPECT_FALSE(MultiplayerSceneInitializer::Instance());
}

TEST(Conversion, APropThatWasSwappedAndBrokenIsRebuiltWithItsScoring) {
    LevelVisit game(R"(
- name: Vase
  at: [5, 0, 5]
  Model: vase_tall
  PointsOnCollision: {PointsForMess: 77, instantPointsMask: [Player], conditionalPointsMask: [Walls]}
  FractureReplace: {fracturedObject: home_vase_tall, minimumQualityToReplace: 0, isReplaceImmediate: true}
)");
    startOfflineRoom(game, "House_0_0", false);
    game.wait(3s);

    // The level declares a plain PointsOnCollision, so finding the networked type shows that the
    // conversion has run. The Ref is kept because it turns false once its prop is gone, while a
    // lookup by name would find the rebuilt vase.
    const Ref<NetworkPointsOnCollision> first = objectNamed("Vase").get<NetworkPointsOnCollision>();
    first->crashObject();
    game.frames();
    ASSERT_TRUE(first) << "nobody is credited with it";
    first->setLastPlayerID(2);
    first->crashObject();
    game.wait(1.5s);
    EXPECT_FALSE(first);
    EXPECT_EQ(game.label("Scoreboard"), "Points: 0") << "another player broke it";

    MultiplayerSceneInitializer::Instance()->ResetScene();
    game.frames();
    const Ref<NetworkPointsOnCollision> second = objectNamed("Vase").get<NetworkPointsOnCollision>();
    EXPECT_LT(glm::distance(second->object().position(), Vec3(5, 0, 5)), 0.05f);
    // The masks were written as layer names: Player has become layers 15 and 29, and Walls layer
    // 2. The rebuilt prop must carry the same ones.
    EXPECT_EQ(second->instantPointsMask, LayerMask::of({15, 29}));
    EXPECT_EQ(second->conditionalPointsMask, LayerMask::of({2}));
    second->setLastPlayerID(1);
    second->crashObject();
    EXPECT_EQ(NetworkPlayer::MyInstance()->Score(), 77);
}

/// Every field that `Points` describes, to compare two props by.
auto settingsOf(const Points& prop) {
    // The order is relied on by the std::get indices in the test below: messDistance is 4 and
    // displayGrandparent 7. The tuple holds copies, so it outlives the prop it was read from.
    return std::tuple(prop.PointsForMess, prop.soundOnCollision, prop.displayName, prop.color, prop.messDistance,
                      prop.timeBetweenSounds, prop.maxVolumeSpeed, prop.displayGrandparent);
}

/// Every field that `PointsOnCollision` describes.
auto settingsOf(const PointsOnCollision& prop) {
    // The cast selects the overload for Points; without it the call would resolve to this function
    // itself.
    return std::tuple_cat(
        settingsOf(static_cast<const Points&>(prop)),
        std::tuple(prop.instantPointsMask, prop.conditionalPointsMask, prop.minVelocityToConditionalPoints,
                   prop.crashSound, prop.useDefaulSoundOnCrashIfNone));
}

TEST(PropSettings, TwinsTakeEveryFieldAndReplacementsTheScoringOnes) {
    Sandbox game;
    game.load(R"(
- name: Source
  PointsOnCollision: {PointsForMess: 7, soundOnCollision: Glass, displayName: Vase, color: [1, 0, 0, 1],
                      messDistance: 0.5, timeBetweenSounds: 0.7, maxVolumeSpeed: 9, displayGrandparent: true,
                      instantPointsMask: [Walls], conditionalPointsMask: [Props], minVelocityToConditionalPoints: 4,
                      crashSound: MetalCrash, useDefaulSoundOnCrashIfNone: true}
- name: Plain
  Points: {PointsForMess: 7, soundOnCollision: Glass, displayName: Vase, color: [1, 0, 0, 1], messDistance: 0.5,
           timeBetweenSounds: 0.7, maxVolumeSpeed: 9, displayGrandparent: true}
- {name: Heir, PointsOnCollision: {}}
- {name: Rebuilt, PointsOnCollision: {}}
)");
    game.frames();
    PointsOnCollision& source = componentOn<PointsOnCollision>("Source");
    const auto all = settingsOf(source);
    // A replacement keeps its own mess distance, label placement and fallback crash sound.
    auto scoring = all;
    // The heirs were loaded without settings, so these are the values they keep: 0.1 and false,
    // where the source has 0.5 and true. Index 12 is the last crash field, after the eight of
    // Points.
    std::get<4>(scoring) = 0.1f;
    std::get<7>(scoring) = false;
    std::get<12>(scoring) = false;

    // copyValues() and Scoring are two routes to one result, so both are held to the same tuple; a
    // field added to one has to be added to the other.
    componentOn<PointsOnCollision>("Heir").copyValues(source);
    EXPECT_EQ(settingsOf(componentOn<PointsOnCollision>("Heir")), scoring) << "the replacement";
    FracturePoints::Scoring::of(source).applyTo(componentOn<PointsOnCollision>("Rebuilt"));
    EXPECT_EQ(settingsOf(componentOn<PointsOnCollision>("Rebuilt")), scoring) << "the prop rebuilt for a round";

    // A twin takes the source's place, so the expected settings were read beforehand. The same
    // holds for the plain prop below.
    EXPECT_EQ(settingsOf(*replaceByTwin<NetworkPointsOnCollision>(source)), all);
    const auto plain = settingsOf(componentOn<Points>("Plain"));
    EXPECT_EQ(settingsOf(*replaceByTwin<NetworkPoints>(componentOn<Points>("Plain"))), plain);
}

// Each pair stands in its own row with a gap of 0.4 between the boxes, and the left one is sent
// into the right. Points to Points hands the credit on; PointsOnCollision to Points does not.
TEST(NetworkPoints, CreditPassesOnlyFromAPropOfTheSameKind) {
    LevelVisit game(R"(
- {name: Pusher, layer: Props, at: [8, 0.1, 6], BoxCollider: {size: [0.2, 0.2, 0.2]}, Body: {}, Points: 5}
- {name: Pushed, layer: Props, at: [8.6, 0.1, 6], BoxCollider: {size: [0.2, 0.2, 0.2]}, Body: {}, Points: 5}
- {name: Crasher, layer: Props, at: [8, 0.1, 8], BoxCollider: {size: [0.2, 0.2, 0.2]}, Body: {}, PointsOnCollision: {}}
- {name: Untouched, layer: Props, at: [8.6, 0.1, 8], BoxCollider: {size: [0.2, 0.2, 0.2]}, Body: {}, Points: 5}
)");
    startOfflineRoom(game, "House_0_0", false);
    game.wait(3s);

    const int own = NetworkPlayer::MyInstance()->ownerId();
    objectNamed("Pusher").get<NetworkPoints>()->setLastPlayerID(own);
    objectNamed("Crasher").get<NetworkPointsOnCollision>()->setLastPlayerID(own);
    for (const char* name : {"Pusher", "Crasher"}) objectNamed(name).get<Body>()->setVelocity({4, 0, 0});
    game.wait(2s);

    EXPECT_EQ(objectNamed("Pushed").get<NetworkPoints>()->LastPlayerID(), own);
    EXPECT_EQ(objectNamed("Untouched").get<NetworkPoints>()->LastPlayerID(), PropCredit::NOBODY);
    // A miss would also leave the prop without credit, so it has to be shown that the prop moved.
    EXPECT_GT(glm::distance(objectNamed("Untouched").position(), Vec3(8.6f, 0.1f, 8)), 0.2f) << "it was hit";
    EXPECT_EQ(NetworkPlayer::MyInstance()->Score(), 10) << "the pusher and the pushed, but not the untouched";
}

TEST(NetworkLerp, JumpsToTheFirstPoseAndToFarOnesAndGlidesToOthers) {
    Sandbox game;
    const Ref<Object> crate = game.load("[{NetworkView: {}, NetworkLerp: {observed: true}}]");
    // Sends a pose through the wire format, position first and then rotation, as readState() takes
    // them, and returns x one frame later.
    const auto arrive = [&](float x) {
        WireWriter out;
        out.vector({x, 0, 0});
        out.rotation(NO_ROTATION);
        WireReader in(out.data());
        crate->get<NetworkLerp>()->readState(in);
        game.frames();
        return crate->position().x;
    };
    EXPECT_EQ(arrive(2), 2);
    // A step of 2 is glided over: little of it is done after one frame and all of it 0.25 s later.
    // The step of 6 at the end is taken at once.
    EXPECT_LT(arrive(4), 2.5f);
    game.wait(0.25s);
    EXPECT_FLOAT_EQ(crate->position().x, 4);
    EXPECT_FLOAT_EQ(arrive(10), 10);
}

}  // namespace

}  // namespace qm
