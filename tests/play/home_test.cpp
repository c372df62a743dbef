/*
 * Plays the home level: breaking things, combos, meals and other cut-scenes, climbing, the puppy,
 * the vacuum cleaner and a long random romp. The tests place the dog by standAt or by a pose, move
 * it with keys or pad and read the outcome from the score, the wallet and GameState. Things that
 * may break or be replaced are held by Ref, which turns false when its object is gone. Gains are
 * mostly taken as differences, so what was there before doesn't matter.
 */
#include <gtest/gtest.h>

#include "economy/wallet/gameplay_resources.h"
#include "flow/game_state.h"
#include "flow/scoring/point_controller.h"
#include "flow/scoring/points.h"
#include "platform/animation/animation.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "support/input_feed.h"
#include "support/playthrough.h"
#include "support/separate_run.h"
#include "world/npc/npc_ai.h"

namespace qm {
namespace {

constexpr const char* HOME = "House_0_0";
constexpr int WALLS_LAYER = 2;
constexpr int CHUNKS_LAYER = 11;

int score() {
    return PointController::Instance()->Points();
}

/// Stands the dog at a point in an object's own space, facing its +z, and lets the camera come round.
void standAt(Playthrough& game, std::string_view name, Vec3 offset) {
    const Object& place = objectNamed(name);
    game.dog().setPose(place.pointToWorld(offset), place.rotation());
    game.wait(8s);
}

TEST(Home, EverythingRestsUntilTheDogComes) {
    Playthrough game = Playthrough::inChallenge(HOME);
    // Collected before the wait, so a prop that breaks leaves an empty Ref behind and is noticed.
    // A search afterwards would simply not return it.
    const std::vector<Ref<Points>> props = Object::findAll<Points>();
    game.wait(110s);
    for (const Ref<Points>& prop : props) {
        ASSERT_TRUE(prop) << "something broke";
        EXPECT_LT(glm::distance(prop->object().position(), prop->StartPosition()), 0.03f) << prop->object().path();
    }
    EXPECT_EQ(score(), 0);
}

TEST(Home, ASwipeCrashesAVaseWhichScoresOnceAndLeavesChunks) {
    Playthrough game = Playthrough::inChallenge(HOME);
    const Ref<Object> vase = objectNamed("Vases").child(0);
    // Its chunks would set off whatever stands near.
    for (const Ref<Points>& prop : Object::findAll<Points>()) prop->object().setActive(&prop->object() == vase.get());
    standAt(game, "Vases", {0, 0, -1.1f});
    // Makes sure that placing the dog hasn't already broken the vase, or the swipe would prove
    // nothing.
    ASSERT_TRUE(vase);

    game.press(Key::F).wait(1s);
    EXPECT_FALSE(vase);
    EXPECT_EQ(game.timesHeard("CeramicCrash"), 1);
    const auto isChunk = [](const Ref<Body>& body) { return body->object().layer() == CHUNKS_LAYER; };
    EXPECT_GE(std::ranges::count_if(Object::findAll<Body>(), isChunk), 6);
    // A second swipe among the chunks must add nothing: the score has to be 50 for the one vase,
    // even after 3 s for late points.
    game.press(Key::F).wait(3s);
    EXPECT_EQ(score(), 50);
}

TEST(Home, TheVasesComboPaysWellOnceAndLittleOnTheNextVisit) {
    const TemporaryFolder folder;
    // Walks the dog through the vases and compares the wallet before and after. The bounds of the
    // two visits don't overlap: 100 to 300 gold with a gem the first time, 15 to 99 without one
    // the next. Both use the same folder, so the second knows of the first.
    const auto visit = [&](int leastGold, int mostGold, int gems) {
        Playthrough game = Playthrough::inLevel(HOME, {.dataFolder = folder.path()});
        const GameplayResources& wallet = *GameplayResources::Instance();
        const int goldBefore = wallet.Gold(), gemsBefore = wallet.Gems();
        standAt(game, "Vases", {0, 0, -1.6f});
        game.hold(Key::W, 0.85s).wait(2s);
        EXPECT_GE(wallet.Gold() - goldBefore, leastGold);
        EXPECT_LE(wallet.Gold() - goldBefore, mostGold);
        EXPECT_EQ(wallet.Gems() - gemsBefore, gems);
    };
    separateRun([&] { visit(100, 300, 1); });
    separateRun([&] { visit(15, 99, 0); });
}

TEST(Home, AMealPlaysItsCutSceneAndPays) {
    Playthrough game = Playthrough::inChallenge(HOME);
    standAt(game, "Meal", {0, 0, -1});
    // Kept so that the test can tell that the cut-scene switches to another camera and that the
    // very same one is back afterwards.
    const Ref<Camera> followCamera = Camera::main();
    const int gold = GameplayResources::Instance()->Gold();

    game.press(Key::E).wait(2s);
    EXPECT_TRUE(GameState::Instance()->cinematicAcive);
    EXPECT_NE(Camera::main(), followCamera);
    EXPECT_GE(game.timesHeard("eat"), 1);

    game.waitForPlay();
    EXPECT_EQ(Camera::main(), followCamera);
    // The kibble is switched off and not destroyed, so it can still be looked up.
    EXPECT_FALSE(objectNamed("Kibble").activeSelf());
    EXPECT_EQ(GameplayResources::Instance()->Gold(), gold + 50);
    EXPECT_NEAR(score(), 400, 10);
}

TEST(Home, EverySpotIsOfferedOnWalkingUpAndLeavesTheDogFreeToGo) {
    Playthrough game = Playthrough::inChallenge(HOME);
    for (const char* spot : {"FridgeRaid", "Bath", "Nap", "Scratching", "Flush"}) {
        SCOPED_TRACE(spot);
        // Stands the dog a little way off, so that the spot has to be offered on walking up and
        // not because the dog appeared on it.
        standAt(game, spot, {0, 0, -1.75f});
        const int before = score();
        game.hold(Key::W, 0.25s).wait(0.3).press(Key::E).wait(1s);
        // Stops the test here if no cut-scene began, as the wait for play below would then have
        // nothing to wait for.
        ASSERT_TRUE(GameState::Instance()->cinematicAcive);
        game.waitForPlay().wait(0.5);
        EXPECT_GE(score() - before, 290);

        const Vec3 freedAt = game.dog().position();
        // Backs away from the spot; a dog still held by it would not get the 0.3.
        game.hold(Key::S, 0.6s);
        EXPECT_GT(glm::distance(game.dog().position(), freedAt), 0.3f);
    }
}

TEST(Home, TheStarterDogClimbsTheFurnitureToTheTreasureOnTheWardrobe) {
    Playthrough game = Playthrough::inLevel(HOME);
    // The yaw of -90 heads the dog along -x. W stays down over all four jumps, so it keeps running
    // on from one piece of furniture to the next.
    game.dog().setPose({-2.4f, 0, 0.5f}, fromEuler({0, -90, 0}));
    game.wait(10s);
    feed::keyDown(Key::W);
    for (int jump = 0; jump < 4; ++jump) game.press(Key::Space).wait(1s);
    EXPECT_GT(game.dog().position().y, 1.6f);
    EXPECT_GE(GameplayResources::Instance()->Gold(), 100);
}

TEST(Home, TheDogCanShoveThePuppysSteakAlong) {
    Playthrough game = Playthrough::inLevel(HOME);
    const Object& steak = objectNamed("pet_steak");
    const Vec3 from = steak.position();
    // Puts the dog 0.7 short of the steak and facing +z, so the push goes along z, the one axis
    // measured below.
    game.dog().setPose(from - FORWARD * 0.7f, NO_ROTATION);
    game.wait(8s).hold(Key::W, 0.6s).wait(1s);
    EXPECT_GT(steak.position().z - from.z, 0.8f);
}

// Goes through a whole feeding twice: the puppy is caught, begs, sulks over the carrot, is caught
// again and falls asleep on the steak. Each stage waits for the state or text that the one before
// leads to, so the order matters.
TEST(Home, ThePuppyInTheKitchenTurnsUpItsNoseAtGreensAndSleepsOnMeat) {
    using State = NPC_AI::AiState;
    Playthrough game = Playthrough::inLevel(HOME);
    const NPC_AI& puppy = componentOn<NPC_AI>("Puppy");
    const auto chase = [&] {
        feed::keyDown(Key::W);
        game.waitUntil(
            "the puppy is caught",
            [&] {
                const Vec3 at = puppy.object().position();
                // The puppy keeps moving, so the heading is corrected whenever the condition is
                // checked. Looking at the dog's own height keeps it from tilting.
                game.dog().lookAt({at.x, game.dog().position().y, at.z});
                return puppy.state == State::Idle;
            },
            10s);
        feed::keyUp(Key::W);
    };
    // The dog swipes a food from just behind it, as it would after shoving it over.
    const auto serve = [&](std::string_view food) {
        const Vec3 pet = puppy.object().position();
        Vec3 away = game.dog().position() - pet;
        // Flattened before normalising, so a difference in height doesn't shorten the distances
        // below. A dog at (3, 0.5, 0) from the puppy gives (1, 0, 0): the food lands 0.6 from the
        // puppy and the dog 1.25, which leaves 0.65 between dog and food on one line.
        away = normalized(Vec3(away.x, 0, away.z));
        objectNamed(food).setPosition(pet + away * 0.6f + UP * 0.02f);
        game.dog().setPosition(pet + away * 1.25f);
        game.dog().lookAt({pet.x, game.dog().position().y, pet.z});
        game.frames(2).press(Key::H);
    };

    standAt(game, "Puppy", {0, 0, -1.5f});
    chase();
    game.waitUntil(
        "the plea", [&] { return game.screenText().find("I'm hungry!") != std::string::npos; }, 5s);
    serve("pet_carrot");
    game.waitUntil(
        "the sulk", [&] { return puppy.state == State::FreeRoam; }, 5s);
    // Taken away so that only the steak is there for the second meal.
    objectNamed("pet_carrot").destroy();

    game.wait(10s);
    chase();
    // Noted after the chase, so points made on the way to the puppy don't count towards the meal.
    const int before = score();
    serve("pet_steak");
    game.waitUntil(
        "the label", [&] { return game.screenText().find("Puppy fed !") != std::string::npos; }, 8s);
    EXPECT_EQ(puppy.state, State::Normal);
    EXPECT_GT(componentOn<Animation>("Puppy").weight("sleep"), 0.9f);
    // Uses find, as here the steak is expected to be gone.
    EXPECT_FALSE(Object::find("pet_steak"));
    EXPECT_GE(score() - before, PointController::Instance()->multiplied(1000));
}

TEST(Home, TheVacuumCleanerInTheLivingRoomGivesTheDogARide) {
    Playthrough game = Playthrough::inLevel(HOME);
    const Object& cleaner = objectNamed("Vacuum");
    const auto rides = [] { return GameState::Instance()->parentSwitched; };
    // It roams, and would come for a dog that waits.
    game.dog().setPose(cleaner.pointToWorld({0, 0, -2}), cleaner.rotation());
    game.wait(0.3s);
    // The ride must come from walking up to the cleaner and not from the place the dog was put in.
    ASSERT_FALSE(rides());
    feed::keyDown(Key::W);
    game.waitUntil(
        "the ride",
        [&] {
            game.dog().lookAt({cleaner.position().x, game.dog().position().y, cleaner.position().z});
            return rides();
        },
        8s);
    feed::keyUp(Key::W);
    // Measured after the key is let go, so the metre that follows is the cleaner's doing and not
    // the dog's own run.
    const Vec3 boardedAt = game.dog().position();
    game.waitUntil(
        "a metre's ride", [&] { return glm::distance(game.dog().position(), boardedAt) > 1; }, 10s);
    EXPECT_TRUE(rides());

    // Walking backwards has to end the ride and leave the dog clear of the cleaner.
    game.hold(Key::S, 1s);
    EXPECT_FALSE(rides());
    EXPECT_GT(glm::distance(game.dog().position(), cleaner.position()), 0.5f);
}

TEST(Home, ARompScoresAndNoWallEverHidesTheDog) {
    Playthrough game = Playthrough::inChallenge(HOME);
    // A locked door would stop the game with its popup.
    for (const char* door : {"FrontDoor", "BackDoor"}) objectNamed(door).setActive(false);
    feed::VirtualPad pad;
    Random whim;
    for (int move = 0; move < 220; ++move) {
        // Every second move picks a new direction, and the range from -0.4 to 1 favours running
        // forward, so the dog gets about instead of backing into a corner.
        if (move % 2 == 0) pad.leftStick({whim.range(-1.0f, 1.0f), whim.range(-0.4f, 1.0f)});
        game.press(move % 3 == 0 ? Key::Space : Key::F);
        for (int frame = 0; frame < 28; ++frame) {
            game.frames();
            const Vec3 dog = game.dog().position() + UP * 0.5f;
            const Vec3 toCamera = Camera::main()->object().position() - dog;
            // Looks from 0.5 above the dog's position to the camera after every one of the 28
            // frames. The ray ends at the camera, so walls beyond it don't count, and of the hits
            // on the walls layer only those that belong to the house fail.
            const auto hit = physics().castRay(dog, toCamera, glm::length(toCamera), LayerMask::of({WALLS_LAYER}));
            ASSERT_FALSE(hit && hit->collider->object().isSelfOrBelow(objectNamed("House"))) << "in move " << move;
        }
    }
    EXPECT_GT(score(), 2000);
}

}  // namespace
}  // namespace qm
