/*
 * Sends the dog through a running level among animals, townsfolk and vehicles, and follows what
 * they do through their AI state, position, sounds and on-screen text. Town enters the level,
 * waits for the opening scene to end and offers helpers that hold keys until something has
 * happened. Many tests wait for a state or a text under a time limit instead of assuming how long
 * a walk takes. Where a duration matters, two short waits enclose it.
 */
#include <gtest/gtest.h>

#include "character/movement/move_state.h"
#include "flow/game_state.h"
#include "flow/scoring/combo.h"
#include "flow/scoring/point_controller.h"
#include "flow/scoring/points.h"
#include "platform/animation/animation.h"
#include "platform/render/particles.h"
#include "support/input_feed.h"
#include "support/level_visit.h"
#include "support/report_reader.h"
#include "world/interactions/interaction_controller.h"
#include "world/npc/npc_ai.h"
#include "world/quests/pot_interaction_controller.h"

namespace qm {
namespace {

using State = NPC_AI::AiState;

/// A level with the given prefabs, and the dog free at the origin, facing +z.
class Town : public LevelVisit {
public:
    explicit Town(const std::string& furniture) : LevelVisit(furniture) {
        enter("House_0_0");
        // The dog cannot be steered while the opening scene runs, so tests that press keys depend
        // on this wait.
        waitUntil("the dog is free", [] { return !GameState::Instance()->cinematicAcive; });
    }

    // Found by its tag at each call, so no reference to the dog is stored in the fixture.
    Object& dog() const { return *Object::findWithTag("Player"); }
    State stateOf(std::string_view name) const { return componentOn<NPC_AI>(name).state; }
    void waitFor(std::string_view name, State state) {
        waitUntil(
            enumName(state), [&] { return stateOf(name) == state; }, 12s);
    }
    bool says(std::string_view text) const { return screenText().find(text) != std::string::npos; }
    void waitForText(std::string_view text) {
        waitUntil(
            text, [&] { return says(text); }, 10s);
    }
    // Holds the forward key while time passes and lets go once the condition is met. The dog keeps
    // its heading unless the condition itself turns it, as runAt does.
    void runUntil(std::string_view what, const std::function<bool()>& arrived) {
        feed::keyDown(Key::W);
        waitUntil(what, arrived, 10s);
        feed::keyUp(Key::W);
    }
    /// Steers the dog at something, as a player would.
    void runAt(Ref<Object> goal, const std::function<bool()>& arrived) {
        runUntil(goal->name(), [&] {
            // The goal may vanish during the run, as a key does when it is taken, so it is checked
            // before use. Aiming at the dog's own height keeps it from tilting up or down.
            if (goal) dog().lookAt({goal->position().x, dog().position().y, goal->position().z});
            return arrived();
        });
    }
    /// Lays the food a little way off the pet, and has the dog swipe it there.
    void serve(std::string_view food, std::string_view pet, float distance) {
        const Vec3 place = objectNamed(pet).position();
        // With the pet at z = 0 and a distance of 1.2, the food lies at z = -1.2 and the dog
        // stands at -1.85, facing both along +z. The swipe then sends the food towards the pet.
        objectNamed(food).setPosition(place + Vec3(0, 0.02f, -distance));
        dog().setPose(place + Vec3(0, 0, -distance - 0.65f), NO_ROTATION);
        frames(2).press(Key::H);
    }
    /// Walks up to a spot from the front and sits through it.
    void use(const Object& spot) {
        // Two units behind the spot in its own space and turned like it, so plain forward running
        // reaches it whichever way the spot faces.
        dog().setPose(spot.pointToWorld({0, 0, -2}), spot.rotation());
        runUntil("the offer", [] { return InteractionController::Instance()->InteractionButtonVisible(); });
        press(Key::E);
        wait(4.3s);
    }
};

// Above 0.9 the clip has all but finished blending in, so a clip that is just starting does not
// count.
bool plays(std::string_view name, std::string_view clip) {
    return componentOn<Animation>(name).weight(clip) > 0.9f;
}

TEST(PuppyQuest, OnlyMeatPutsItToSleep) {
    Town town(R"(
- {prefab: puppy_quest, at: [0, 0, -6]}
- {prefab: pet_carrot, at: [9, 0, 0]}
- {prefab: pet_steak, at: [9, 0, 2]})");
    const auto isCaught = [&] { return town.stateOf("Puppy") == State::Idle; };
    town.runAt(objectNamed("Puppy"), isCaught);
    town.waitForText("I'm hungry!");

    town.serve("pet_carrot", "Puppy", 1.2f);
    town.waitFor("Puppy", State::FreeRoam);
    // Takes the refused food out of the scene, so that the second attempt depends on the steak
    // alone.
    objectNamed("pet_carrot").destroy();
    town.wait(10s);

    town.runAt(objectNamed("Puppy"), isCaught);
    town.serve("pet_steak", "Puppy", 1.2f);
    town.waitFor("Puppy", State::Normal);
    town.wait(3s);
    // Read after the steak is eaten but before the message, so the difference holds the quest's
    // reward and not the points earned on the way.
    const int before = PointController::Instance()->Points();
    town.waitForText("Puppy fed !");
    EXPECT_TRUE(plays("Puppy", "sleep"));
    EXPECT_FALSE(Object::find("pet_steak"));
    // One entry for each stage of the quest, in order, including the wrong food, and none
    // repeated.
    EXPECT_EQ(ReportReader().take("web Specials"),
              (Reports{"web Specials|PuppyFood|0openLevel|0", "web Specials|PuppyFood|1puppyMet|0",
                       "web Specials|PuppyFood|2wrongFood|0", "web Specials|PuppyFood|3puppyFed|0"}));
    EXPECT_EQ(PointController::Instance()->Points() - before, PointController::Instance()->multiplied(1000));

    // Puts the dog 0.7 in front of the sleeping puppy, facing it, within reach of a swipe.
    town.dog().setPose(objectNamed("Puppy").position() - FORWARD * 0.7f, NO_ROTATION);
    town.press(Key::H).wait(1s);
    EXPECT_TRUE(plays("Puppy", "sleep")) << "a swipe starts the quest again";
}

TEST(BulldogQuest, ItThrowsTheDogUntilItIsFedAndThenTheKeyOpensTheShed) {
    Town town(R"(
- {prefab: bulldog_quest, with: {opens: Shed}, at: [0, 0, 8], yaw: 180}
- {name: Shed, prefab: hinged_door, at: [-8, 0, 0]}
- {prefab: pet_sausage, at: [9, 0, 0]})");
    town.runUntil("the chase", [&] { return town.stateOf("Bulldog") == State::Chase; });
    town.waitUntil(
        "the throw", [] { return !MoveState::Instance()->CanWalk(); }, 5s);
    const Vec3 caughtAt = town.dog().position();
    // The throw holds the dog for one second: it is still held at 0.9 and free at 1.05.
    town.wait(0.9s);
    EXPECT_FALSE(MoveState::Instance()->CanWalk());
    town.wait(0.15s);
    EXPECT_TRUE(MoveState::Instance()->CanWalk());
    EXPECT_GT(glm::distance(town.dog().position(), caughtAt), 1.5f);

    town.serve("pet_sausage", "Bulldog", 1.4f);
    town.waitForText("Get that key !");
    town.wait(0.5s);
    EXPECT_TRUE(plays("Bulldog", "sleep"));
    EXPECT_LT(glm::distance(objectNamed("Bulldog").position(), objectNamed("Bowl").position()), 1);

    // The same leaf is measured twice. It is shut now, within one degree, and must have swung past
    // 90 once the key is taken.
    const Object& leaf = *objectNamed("Shed").findBelow("Leaf");
    EXPECT_LT(angleBetween(leaf.forward(), FORWARD), 1);
    town.dog().setPosition({2, 0, 6});
    const Ref<Object> key = objectNamed("Key");
    // The key disappears when the dog takes it, which turns the Ref false and ends the run.
    town.runAt(key, [&] { return !key; });
    town.wait(1s);
    EXPECT_GT(angleBetween(leaf.forward(), FORWARD), 90);
}

TEST(BulldogQuest, ACatchWithNobodyToThrowStillFreesTheDogAfterASecond) {
    Town town("- {prefab: bulldog_quest, at: [0, 0, 8], yaw: 180}");
    // An empty reference leaves the bulldog without anyone to throw, while the catch is still
    // announced by message. The release after a second must therefore not depend on having a
    // target.
    componentOn<NPC_AI>("Bulldog").setPlayerObject({});
    objectNamed("Jaws").sendMessage("attackCat");
    EXPECT_FALSE(MoveState::Instance()->CanWalk());
    town.wait(0.9s);
    EXPECT_FALSE(MoveState::Instance()->CanWalk());
    town.wait(0.15s);
    EXPECT_TRUE(MoveState::Instance()->CanWalk());
}

TEST(Key, OneOnTheGroundOpensItsDoorWhenTheDogTakesIt) {
    Town town(R"(
- {prefab: key, with: {opens: Shed}, at: [0, 0, 3]}
- {name: Shed, prefab: hinged_door, at: [-8, 0, 0]})");
    const Object& leaf = *objectNamed("Shed").findBelow("Leaf");
    const Ref<Object> key = objectNamed("Key");
    town.runAt(key, [&] { return !key; });
    town.wait(1s);
    EXPECT_EQ(town.timesHeard("key_jingle"), 1);
    EXPECT_GT(angleBetween(leaf.forward(), FORWARD), 90);
}

TEST(CookingPot, TwoBottlesTintTheSteamAndTheThirdLightsTheFire) {
    Town town("- {prefab: cooking_pot, at: [10, 0, 0]}");
    const Particles& steam = componentOn<Particles>("Steam");
    const Particles& fire = componentOn<Particles>("Fire");
    // The spot to sit through is the first child of the bottle.
    town.use(objectNamed("Red").child(0));
    town.use(objectNamed("Green").child(0));
    // Red and green mix to their average, (0.5, 0.5, 0), held as a single colour.
    EXPECT_EQ(steam.colors, (std::vector<Color>{{0.5f, 0.5f, 0}}));
    EXPECT_FALSE(fire.isPlaying());

    town.use(objectNamed("Blue").child(0));
    EXPECT_TRUE(fire.isPlaying());
    EXPECT_FALSE(steam.isPlaying());
    EXPECT_TRUE(componentOn<Combo>("Pot").completed());
    // Taken once everything is paid. The two messages that follow repeat the trigger on a finished
    // pot, and neither points nor sounds may increase.
    const int paid = PointController::Instance()->Points();
    objectNamed("Pot").sendMessage("changeSteamColorBlue");
    objectNamed("Pot").sendMessage("test");
    town.wait(1s);
    EXPECT_EQ(PointController::Instance()->Points(), paid);
    EXPECT_EQ(town.timesHeard("fire_burst"), 1);
    EXPECT_EQ(town.timesHeard("ascending"), 1);

    town.waitFor("Chef", State::Chase);
    town.waitUntil("the fire is out", [&] { return !fire.isPlaying(); });
}

TEST(CookingPot, ItsFireDiesDownInStepsThatComeOnTheFrameTheyAreDue) {
    Town town("- {prefab: cooking_pot, at: [10, 0, 0]}");
    const Particles& fire = componentOn<Particles>("Fire");
    float expected = fire.size;
    objectNamed("Pot").sendMessage("putOutFire");
    town.frames(66);  // 1.1 s: the first step after a second, then one each 0.025 s
    // Steps fall at 1, 1.025, 1.05, 1.075 and 1.1 seconds, which makes five. A step lasts one and
    // a half frames, so some frames have to apply two. Multiplying in a loop mirrors the repeated
    // shrinking.
    for (int step = 0; step < 5; ++step) expected *= 1 - PotInteractionController::EMITTER_ENERGY_DECREASE_RATE;
    EXPECT_FLOAT_EQ(fire.size, expected);
}

TEST(Riding, TheDogClimbsALadderToItsExit) {
    Town town(R"(
- {prefab: ladder, at: [0, 0, 2]}
- {layer: Ground, at: [0, 1.2, 4.05], BoxCollider: {size: [3, 2.4, 4]}})");
    town.runUntil("the ladder", [] { return MoveState::Instance()->isClimbing; });
    town.runUntil("the top", [] { return !MoveState::Instance()->isClimbing; });
    town.wait(0.5s);
    // The platform is 2.4 high and centred at 1.2, so its top lies at 2.4. It starts at z = 2.05,
    // and the dog should end up a little way onto it.
    EXPECT_NEAR(town.dog().position().y, 2.4f, 0.05f);
    EXPECT_NEAR(town.dog().position().z, 2.6f, 0.4f);
}

TEST(Riding, TheVacuumCleanerCarriesTheDogUntilThePlayerMoves) {
    Town town("- {prefab: vacuum_cleaner, at: [0, 0, -7]}");
    const auto rides = [] { return GameState::Instance()->parentSwitched; };
    // Riding changes the layer, so the original is kept to check that getting off restores it.
    const int ownLayer = town.dog().layer();
    town.runAt(objectNamed("vacuum_cleaner"), rides);
    // The player is likely to be pressing forward still when boarding, and that must not end the
    // ride at once.
    town.press(Key::W);
    EXPECT_TRUE(rides()) << "the dog got off at once";

    const Vec3 boardedAt = town.dog().position();
    town.waitUntil(
        "a metre's ride", [&] { return glm::distance(town.dog().position(), boardedAt) > 1; }, 8s);
    // After a metre the dog must still sit on the seat, so it moved with the vehicle and not by
    // itself.
    EXPECT_LT(glm::distance(town.dog().position(), objectNamed("Seat").position()), 0.05f);
    EXPECT_TRUE(componentOn<Combo>("FirstRide").completed());
    town.waitForText("Move or jump");

    town.hold(Key::W, 1s);
    EXPECT_FALSE(rides());
    EXPECT_EQ(town.dog().layer(), ownLayer);
    EXPECT_GT(glm::distance(town.dog().position(), objectNamed("Seat").position()), 1);
}

TEST(Townsfolk, APorterDropsTheParcelAndWalksOn) {
    Town town("- {prefab: porter, at: [4, 0, 0]}");
    const Ref<Object> parcel = objectNamed("Parcel");
    // A hit porter is Dead for a while and then gets up again, which the next wait checks.
    town.runAt(objectNamed("Person"), [&] { return town.stateOf("Person") == State::Dead; });
    town.waitFor("Person", State::FreeRoam);
    EXPECT_LT(parcel->position().y, 0.3f);
    EXPECT_TRUE(parcel->get<Points>()->hasScored());
}

TEST(Townsfolk, MoversWanderOffWhenTheirMirrorBreaks) {
    Town town("- {prefab: movers, at: [0, 0, 2]}");
    town.runUntil("the crash", [&] { return town.timesHeard("GlassCrash") > 0; });
    town.waitForText("bad luck");
    town.waitFor("Second", State::FreeRoam);
}

TEST(Townsfolk, ARagdollFallsAndStaysInOnePiece) {
    Town town("- {prefab: ragdoll_person, at: [0, 0, 2]}");
    const Object& person = objectNamed("ragdoll_person");
    // The collapse switches the animation off, which leaves the pose to the physics.
    town.runUntil("the collapse", [&] { return !person.get<Animation>()->enabled(); });
    town.hold(Key::S, 0.5s).wait(3s);
    EXPECT_LT(person.findBelow("Head")->position().y, 0.5f);
    // Head and shin staying within a unit of each other shows that the joints held.
    EXPECT_LT(glm::distance(person.findBelow("Head")->position(), person.findBelow("ShinL")->position()), 1);
}

TEST(Riding, TheLawnmowerRunsOnceItIsStarted) {
    Town town("- {prefab: lawnmower, at: [6, 0, 0]}");
    EXPECT_EQ(town.timesHeard("lawnmower_loop"), 0);
    town.use(objectNamed("Starter"));
    EXPECT_EQ(town.timesHeard("lawnmower_loop"), 1);
    town.runAt(objectNamed("Mower"), [] { return GameState::Instance()->parentSwitched; });
}

TEST(Animals, CatchingAllTheMiceCompletesTheirCombo) {
    // The loop below looks for another mouse after each catch and ends when none is left, so it
    // does not depend on how many the prefab holds.
    Town town("- {prefab: mice, at: [0, 0, -6]}");
    while (const Ref<Object> mouse = Object::find("Mouse")) town.runAt(mouse, [&] { return !mouse; });
    EXPECT_TRUE(componentOn<Combo>("mice").completed());
}

TEST(Riding, ADoorOpensForTheDogAndShutsAgain) {
    Town town("- {prefab: automatic_door, at: [0, 0, 3]}");
    // The door stands at z = 3, so beyond 6 the dog is well clear and the door may close behind
    // it.
    town.runUntil("the other side", [&] { return town.dog().position().z > 6; });
    town.wait(5s);
    EXPECT_EQ(town.timesHeard("door_close"), 1);
    EXPECT_LT(angleBetween(objectNamed("Leaf").forward(), FORWARD), 1);
}

TEST(Townsfolk, ABumpedLadderBringsItsWorkerDown) {
    Town town("- {prefab: person_on_ladder, at: [0, 0, 3]}");
    town.runUntil("the bump", [&] { return town.stateOf("Person") == State::Idle; });
    // Backs away first, so that the dog is not under the ladder when it comes down.
    town.hold(Key::S, 0.5s);
    town.waitForText("Timber!");
    town.waitFor("Person", State::FreeRoam);
    EXPECT_LT(objectNamed("Person").position().y, 0.1f);
}

TEST(Townsfolk, ALadderThatNobodyStandsOnStillPaysWhenItFalls) {
    Town town("- {prefab: person_on_ladder, at: [0, 0, 3], ChangeStateAndMoveLadder: {aiToChange: \"\"}}");
    const int before = PointController::Instance()->Points();
    // Starts the fall by message, without a bump from the dog, so the points measured are those
    // for the fall.
    objectNamed("person_on_ladder").sendMessage("proceed");
    town.waitForText("Timber!");
    EXPECT_EQ(PointController::Instance()->Points() - before, PointController::Instance()->multiplied(500));
    EXPECT_EQ(town.stateOf("Person"), State::Normal);
}

TEST(Townsfolk, ADinerOverturnsTheTableAndGivesChase) {
    Town town("- {prefab: diner, at: [0, 0, 3], yaw: 90}");
    town.runUntil("the protest", [&] { return town.timesHeard("ManAngry") > 0; });
    town.waitUntil(
        "the table flies", [] { return objectNamed("Table").position().y > 0.05f; }, 2s);
    town.waitFor("Person", State::Attack);
}

TEST(Animals, StartledBirdsFlyARoundAndLand) {
    // The birds have a single landing place at the centre of their group, so they must return to
    // where they started. The offset of 0.55 lets the dog run past beside them.
    Town town("- {prefab: birds, with: {places: [[0, 0, 0]]}, at: [0.55, 0, 3]}");
    const Object& bird = objectNamed("Bird");
    town.runUntil("the take-off", [&] { return bird.position().y > 1.5f; });
    town.waitFor("Bird", State::Normal);
    town.wait(1s);
    EXPECT_LT(glm::distance(bird.position(), objectNamed("birds").position()), 1.5f);
}

TEST(Animals, TheHerdIsCompleteWithItsFifthSheep) {
    Town town("- {prefab: sheep_herd, at: [12, 0, 0]}");
    const Combo& herd = componentOn<Combo>("sheep_herd");
    for (const Ref<NPC_AI>& sheep : herd.object().getAllInChildren<NPC_AI>()) {
        // Checked before the skip, so it holds ahead of each sheep, including those already in the
        // fold.
        EXPECT_FALSE(herd.completed());
        if (sheep->state == State::Follow) continue;
        sheep->object().setPose({12, 0, -3.5f}, NO_ROTATION);
        // The dog starts behind the sheep and runs towards +z, which drives the sheep to the fold
        // at z = 0.
        town.dog().setPose({12, 0, -6}, NO_ROTATION);
        town.runUntil("the sheep is in", [&] { return sheep->state == State::Follow; });
        // Moves the dog twelve units away, so that it does not disturb the sheep while they
        // settle.
        town.dog().setPosition(Vec3(0));
        town.wait(4s);
    }
    EXPECT_TRUE(herd.completed());
}

TEST(Animals, ASheepThatLeavesTheFoldAndComesBackCountsOnce) {
    Town town("- {prefab: sheep_herd, at: [12, 0, 0]}");
    const Combo& herd = componentOn<Combo>("sheep_herd");
    Object& sheep = herd.object().getInChildren<NPC_AI>()->object();
    // Five entries match the size of the herd, so counting entries instead of different sheep
    // would wrongly complete the combo. Each round moves the sheep in at z = 0 and out at z = -4.
    for (int entry = 0; entry < 5; ++entry) {
        for (const float z : {0.0f, -4.0f}) {
            sheep.setPosition({12, 0, z});
            town.wait(0.3s);
        }
    }
    EXPECT_EQ(sheep.get<NPC_AI>()->state, State::Follow);
    EXPECT_EQ(town.timesHeard("Sheep_1"), 1);
    EXPECT_FALSE(herd.completed());
}

}  // namespace
}  // namespace qm
