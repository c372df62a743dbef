/*
 * Plays a farm and a fair level by putting the dog next to a prop, making a move or two and
 * checking what follows: an achievement, a sound, gold or a finished combo. Most tests place the
 * dog with standAt and ask isEarned about the deed. Where a deed takes several steps, it is also
 * checked before the end, so that an award given too early fails too.
 */
#include <gtest/gtest.h>

#include "economy/achievements_android.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/scoring/combo.h"
#include "platform/services/game_services.h"
#include "support/input_feed.h"
#include "support/playthrough.h"
#include "world/npc/npc_ai.h"

namespace qm {
namespace {

constexpr const char* FARM = "Garden_3_0";
constexpr const char* FAIR = "Garden_4_0";

using Deed = AchievementsController::AchievementId;

// The game services are asked by Android id, so the game's own id is translated first.
bool isEarned(Deed deed) {
    return gameServices().isUnlocked(std::string(AchievementsAndroid::GetAchiementAndroidId(deed)));
}

/// Stands the dog at a point in an object's own space, facing its +z, and lets the camera come round.
void standAt(Playthrough& game, const Object& place, Vec3 offset) {
    game.dog().setPose(place.pointToWorld(offset), place.rotation());
    game.wait(8s);
}

// The tank is held by a Ref, which turns false once the object is gone. Before each leg it must
// still be there, so three broken legs may not bring it down.
TEST(Farm, TheWaterTowerFallsWithItsLastLeg) {
    Playthrough game = Playthrough::inLevel(FARM);
    const Object& tower = objectNamed("WaterTower");
    const Ref<Object> tank = objectNamed("Tank");
    for (const Vec3 leg : {Vec3(1.2f, 0, -1.2f), Vec3(-1.2f, 0, -1.2f), Vec3(1.2f, 0, 1.2f), Vec3(-1.2f, 0, 1.2f)}) {
        // Stands the dog 0.9 short of the leg, facing it: the leg at (1.2, 0, -1.2) puts it at
        // (1.2, 0, -2.1). For the two legs at z 1.2 it stands at z 0.3, between the rows.
        standAt(game, tower, leg - Vec3(0, 0, 0.9f));
        ASSERT_TRUE(tank);
        EXPECT_FALSE(isEarned(Deed::DestroyTheWaterTower));
        // Both a swipe and a bump break a leg.
        leg.x > 0 ? game.press(Key::F).wait(0.5) : game.hold(Key::W, 0.5s);
    }
    game.wait(2s);
    EXPECT_FALSE(tank);
    EXPECT_GE(game.timesHeard("splash"), 1);
    EXPECT_TRUE(isEarned(Deed::DestroyTheWaterTower));
}

TEST(Farm, ADogThatKeepsBehindTheSheepDrivesThemAllIntoThePen) {
    Playthrough game = Playthrough::inLevel(FARM);
    Object& herd = objectNamed("Herd");
    // Left alone for a minute, the herd must not earn the deed by wandering in.
    game.wait(60s);
    EXPECT_FALSE(isEarned(Deed::ShepherdsDog));
    for (const Ref<NPC_AI>& sheep : herd.getAllInChildren<NPC_AI>()) {
        // The condition also steers: whenever it is checked, the dog is put 1.3 behind the sheep,
        // opposite to where it should go. A sheep off to the side is first sent to a point 4
        // before the herd's origin, then straight on. With the herd unturned at the origin, a
        // sheep at (3, 0, -6) has the way (-3, 0, 2), so the dog goes to about (4.08, 0, -6.72).
        game.waitUntil("the sheep is in", [&] {
            const Vec3 at = sheep->object().position();
            const bool isLinedUp = std::abs(at.x - herd.position().x) < 1.7f;
            const Vec3 way = herd.pointToWorld({0, 0, isLinedUp ? 0.f : -4.f}) - at;
            game.dog().setPosition(at - glm::normalize(way) * 1.3f);
            return sheep->state == NPC_AI::AiState::Follow;
        });
    }
    game.wait(1s);
    EXPECT_TRUE(isEarned(Deed::ShepherdsDog));
}

TEST(Fair, TheThirdBottleSetsThePotAlight) {
    Playthrough game = Playthrough::inLevel(FAIR);
    for (const char* bottle : {"Red", "Green", "Blue"}) {
        standAt(game, *objectNamed("CookOff").findBelow(bottle), {0, 0, -2.6f});
        // Asked before each bottle, so two of them must not be enough.
        EXPECT_FALSE(isEarned(Deed::Pyromaniac));
        game.press(Key::E).wait(1s);
        game.waitForPlay().wait(1s);
    }
    EXPECT_GE(game.timesHeard("fire_burst"), 1);
    EXPECT_TRUE(isEarned(Deed::Pyromaniac));
}

TEST(Fair, OneSwipeTopplesTheDominoes) {
    Playthrough game = Playthrough::inLevel(FAIR);
    const Object& row = objectNamed("Dominoes");
    // The place is in the row's own space but the half-turn is in the world's, so the dog faces
    // the row only while the row itself isn't turned.
    game.dog().setPose(row.pointToWorld({0, 0, 0.75f}), fromEuler({0, 180, 0}));
    game.wait(8s).press(Key::F).wait(6s);
    EXPECT_TRUE(row.get<Combo>()->completed());
}

TEST(Fair, TheLadderLeadsUpBehindTheStageToItsTreasure) {
    Playthrough game = Playthrough::inLevel(FAIR);
    standAt(game, objectNamed("ladder"), {0, 0, -1});
    feed::keyDown(Key::W);
    game.waitUntil(
        "the treasure is taken", [] { return GameplayResources::Instance()->Gold() >= 100; }, 10s);
    // The gold alone wouldn't show where the dog got it; the height shows that it climbed.
    EXPECT_GT(game.dog().position().y, 2.3f);
}

}  // namespace
}  // namespace qm
