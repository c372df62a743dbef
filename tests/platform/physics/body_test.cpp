/*
 * Runs small scenes through the physics and checks how forces, jumps, pushes, falls, stacks,
 * joints and sleep turn out. The tests load objects from text, change a body or its object,
 * advance the world and compare poses or speeds with figures that can be worked out by hand.
 * Physics goes in steps of 0.02 s while game.frames() draws at 60 a second, so some frames contain
 * no step. Bodies at rest fall asleep, and much here checks that they wake when something reaches
 * them and not otherwise.
 */
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "physics_fixture.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"

namespace qm {
namespace {

using Bodies = PhysicsTest;

// The capsule lies along Z with its centre 0.2 up and a radius of 0.2, so the dog's origin is at
// its feet: standing on the ground means y = 0.
constexpr const char* DOG = R"(
- {name: Dog, layer: Player, Body: {mass: 40, freeze: Rotation},
   CapsuleCollider: {radius: 0.2, height: 0.8, axis: Z, center: [0, 0.2, 0]}})";

TEST_F(Bodies, ForcesAddUpAndLastOneStep) {
    game.load("- {name: Ball, at: [0, 5, 0], Body: {mass: 2, gravity: false}, SphereCollider: 0.1}");
    body("Ball").addForce({200, 0, 0});
    // One millisecond is too short for a step, so the first force has to wait and join the second:
    // (200 + 250) / 2 * 0.02 = 4.5. If forces lasted longer than one step, the five steps below
    // would give more.
    runtime().frame(0.001);
    body("Ball").addForce({250, 0, 0});
    steps(5);
    EXPECT_THAT(body("Ball").velocity(), IsAbout(Vec3(4.5, 0, 0), 1e-4));

    body("Ball").setMass(4);
    // The blast is 1 to the right and pushes left: 100 / 4 * 0.02 = 0.5, which leaves 4.5 - 0.5 =
    // 4.
    body("Ball").addExplosionForce(100, body("Ball").position() + RIGHT);
    steps(1);
    EXPECT_THAT(body("Ball").velocity(), IsAbout(Vec3(4, 0, 0), 1e-4));
}

TEST_F(Bodies, AJumpPeaksWhereGravitySays) {
    game.load(DOG);
    steps(5);
    body("Dog").setVelocity({0, 5, 0});
    float peak = 0;
    for (int i = 0; i < 100; ++i, steps(1)) peak = std::max(peak, body("Dog").position().y);
    // v² / 2g = 25 / 19.62 = 1.27. The jump takes about one second of the two, which leaves time
    // to land and fall asleep.
    EXPECT_NEAR(peak, 1.27, 0.06);
    EXPECT_NEAR(objectNamed("Dog").position().y, 0, 0.005);
    EXPECT_TRUE(body("Dog").isSleeping());
}

TEST_F(Bodies, ARunnerMovesEvenlyBetweenStepsEvenWhileItIsTurned) {
    game.load(DOG);
    Object& dog = objectNamed("Dog");
    float last = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Keeps the vertical speed that the physics has given, here and in the other running
        // tests; a 0 in its place would cancel gravity in each frame.
        body("Dog").setVelocity({0, body("Dog").velocity().y, 6});
        dog.rotate({0, 1, 0});
        game.frames();
        if (frame > 3) {
            // At speed 6 a frame covers 6 / 60 = 0.1. Steps are longer than frames, so without
            // smoothing between them the dog would advance by 0.12 in some frames and by 0 in
            // others.
            EXPECT_NEAR(dog.position().z - last, 0.1, 0.004) << frame;
        }
        last = dog.position().z;
    }
    EXPECT_NEAR(dog.eulerAngles().y, 60, 0.01);
}

TEST_F(Bodies, SeamsRugsAndKerbsDoNotThrowARunnerIntoTheAir) {
    game.load(DOG);
    // The tiles lie flush with the ground, so only their seams could trip the dog. The rug rises
    // 0.02 and the kerb, from z = 16 on, 0.08.
    game.load(R"(
- {name: Tile, at: [0, -0.5, 1], BoxCollider: {size: [4, 1, 1]}, repeat: {count: 10, step: [0, 0, 1]}}
- {name: Rug, at: [0, 0.01, 13], BoxCollider: {size: [4, 0.02, 2]}}
- {name: Kerb, at: [0, 0.04, 26], BoxCollider: {size: [4, 0.08, 20]}})");
    for (float speed : {2.0f, 5.0f, 11.6f}) {
        objectNamed("Dog").setPosition(Vec3(0));
        float highest = 0;
        // Each run lasts as long as 20 units take at its speed, so all three end upon the kerb.
        for (int frame = 0; frame * Sandbox::FRAME < 20 / speed; ++frame, game.frames()) {
            body("Dog").setVelocity({0, body("Dog").velocity().y, speed});
            highest = std::max(highest, body("Dog").position().y);
        }
        // The highest point has to be the kerb's own top: less means that the dog never climbed
        // it, more that it hopped.
        EXPECT_NEAR(highest, 0.08, 0.01) << speed;
        EXPECT_GT(body("Dog").position().z, 18.5) << speed;
    }
}

TEST_F(Bodies, PropsComeToRestOnAMesh) {
    game.load(R"(
- {name: Table, at: [0, 0.5, 0], scale: [12, 1, 12], MeshCollider: {}}
- {at: [-2, 1.5, 0], rotation: [20, 30, 40], Model: example_vase, Body: 1, HullCollider: {}, repeat: {count: 5, step: [1, 0, 0]}}
- {at: [0, 1.5, -2], rotation: [20, 30, 40], Body: 0.25, CylinderCollider: {radius: 0.05, height: 0.14}}
- {name: Standing, at: [0, 1, 4], Model: example_vase, Body: 1, HullCollider: {}})");
    // Waking the vase in each of 250 steps keeps it from simply sleeping in place, so that any
    // creeping or tipping would show in its position.
    for (int i = 0; i < 250; ++i, steps(1)) body("Standing").wake();
    steps(100);
    EXPECT_THAT(body("Standing").position(), IsAbout(Vec3(0, 1, 4), 0.02));
    for (const Ref<Body>& prop : Object::findAll<Body>()) {
        EXPECT_TRUE(prop->isSleeping());
        EXPECT_NEAR(prop->position().y, 1.05, 0.1);
    }
}

TEST_F(Bodies, SettingsChangeAtRunTime) {
    game.load("- {name: Box, at: [0, 3, 0], Body: {kinematic: true}, BoxCollider: 1}");
    Body& box = body("Box");
    box.addForce({100, 0, 0});
    steps(10);
    // A kinematic body ignores forces and gravity. The push must not be stored either, or the box
    // would drift along x once it is released below.
    EXPECT_EQ(box.position(), Vec3(0, 3, 0));

    box.setKinematic(false);
    box.setConstraints(Freeze::All);
    steps(50);
    // Compared exactly: one second of free fall would have taken the box down by about 4.9.
    EXPECT_EQ(box.position(), Vec3(0, 3, 0));

    box.setConstraints(Freeze::Rotation);
    steps(100);
    EXPECT_THAT(box.position(), IsAbout(Vec3(0, 0.5, 0), 0.005));

    box.object().setLocalScale(Vec3(0.5));
    steps(100);
    // The half-sized box has to notice that its support is now 0.25 lower, although it had come to
    // rest before.
    EXPECT_THAT(box.position(), IsAbout(Vec3(0, 0.25, 0), 0.005));

    box.setUsesGravity(false);
    // The change of layer takes the ground away from the box. Without gravity it hovers at 0.25;
    // with gravity back, a second of falling takes it well below -3.
    box.object().setLayer(6);
    steps(50);
    EXPECT_NEAR(box.position().y, 0.25, 0.005);
    box.setUsesGravity(true);
    steps(50);
    EXPECT_LT(box.position().y, -3);
}

TEST_F(Bodies, AFrozenBodyRidesOnItsParent) {
    game.load(DOG);
    const Ref<Object> handle = Object::create("Handle");
    body("Dog").setConstraints(Freeze::All);
    objectNamed("Dog").setParent(handle);
    for (int frame = 1; frame <= 20; ++frame) {
        handle->setPose({0.1f * frame, 1, 0}, fromEuler({10, 3 * frame, 0}));
        game.frames();
        // The handle moves and turns in each frame, and the dog has to follow within that same
        // frame, not one step later. The check after the loop asks the same of the body: 0.1 * 20
        // = 2.
        ASSERT_THAT(objectNamed("Dog").localPosition(), IsAbout(Vec3(0), 1e-4));
    }
    EXPECT_THAT(body("Dog").position(), IsAbout(Vec3(2, 1, 0), 1e-4));
}

TEST_F(Bodies, AKinematicBodyPushesSleepersAside) {
    game.load(R"(
- {name: Mower, at: [0, 0.25, 0], Body: {kinematic: true}, BoxCollider: 0.5}
- {name: Can, at: [0, 0.1, 1], Body: {}, BoxCollider: 0.2})");
    for (int frame = 0; frame < 120; ++frame, game.frames()) objectNamed("Mower").setPosition({0, 0.25, frame / 60.0});
    // The mower ends at z = 119 / 60 = 1.98 with its front face at 2.23, so a can of half-width
    // 0.1 that was pushed and not passed through lies at 2.33 or beyond.
    EXPECT_GT(body("Can").position().z, 2.3);
}

// Every piece is placed exactly on the one below or on the ground, so nothing has to settle. Each
// book sticks out by 0.005 more than the one beneath it, 0.035 at the top, which the stack can
// bear.
constexpr const char* STACKS = R"(
- {name: Crate, at: [0, 0.2, 0], Body: 3, BoxCollider: 0.4, repeat: {count: 6, step: [0, 0.4, 0]}}
- {name: Book, at: [2, 0.02, 0], Body: 0.3, BoxCollider: {size: [0.2, 0.04, 0.3]}, repeat: {count: 8, step: [0.005, 0.04, 0]}}
- {name: Can, at: [4, 0.07, 0], Body: 0.25, CylinderCollider: {radius: 0.05, height: 0.14}, repeat: {count: [3, 5, 1], step: [0.11, 0.14, 0]}}
- {name: Bottle, at: [6, 0.15, 0], Body: 0.5, CylinderCollider: {radius: 0.035, height: 0.3}}
- {name: Ball, at: [8, 0.1, 0], Body: 0.5, SphereCollider: 0.1})";

TEST_F(Bodies, StacksPutDownAtRestSleepAndStandWhenWoken) {
    game.load(STACKS);
    const auto all = Object::findAll<Body>();
    std::vector<Vec3> start;
    start.reserve(all.size());
    for (const Ref<Body>& prop : all) start.push_back(prop->position());
    // Compares each prop with the place where it started, by index, so `all` and `start` must keep
    // the same order.
    const auto expectStill = [&](double tolerance) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(all[i]->isSleeping()) << all[i]->object().name();
            EXPECT_THAT(all[i]->object().position(), IsAbout(start[i], tolerance)) << all[i]->object().name();
        }
    };
    steps(2);
    expectStill(1e-6);

    // Ten seconds without sleep: the stacks now have to stand by their contacts alone. A small
    // drift is allowed, a collapse is not.
    for (int i = 0; i < 500; ++i, steps(1)) {
        for (const Ref<Body>& prop : all) prop->wake();
    }
    steps(50);
    expectStill(0.015);
}

// A stack that fell into place lies in its contacts: one woken crate wakes all that it rests on or bears, however
// many crates away, and nothing else.
TEST_F(Bodies, WakingTheTopOfAFallenStackWakesTheWholeStackAndNothingElse) {
    game.load(R"(
- {name: Crate, at: [0, 0.25, 0], Body: 3, BoxCollider: 0.4, repeat: {count: 5, step: [0, 0.45, 0]}}
- {name: Apart, at: [2, 0.25, 0], Body: 3, BoxCollider: 0.4})");
    std::vector<Ref<Body>> crates;
    for (const Ref<Body>& prop : Object::findAll<Body>()) {
        if (prop->object().name() != "Apart") crates.push_back(prop);
    }
    ASSERT_EQ(crates.size(), 5U);
    steps(300);
    for (const Ref<Body>& crate : crates) ASSERT_TRUE(crate->isSleeping()) << crate->position().y;
    // The crates start with gaps of 0.05, the lowest at 0.25. A height of 0.2 shows that they
    // really fell into contact and were not left asleep where they were put.
    ASSERT_NEAR(crates[0]->position().y, 0.2, 0.01);

    const auto top = std::ranges::max_element(crates, {}, [](const Ref<Body>& crate) { return crate->position().y; });
    (*top)->wake();
    steps(1);
    for (const Ref<Body>& crate : crates) EXPECT_FALSE(crate->isSleeping()) << crate->position().y;
    EXPECT_TRUE(body("Apart").isSleeping());
    steps(100);
    for (const Ref<Body>& crate : crates) EXPECT_TRUE(crate->isSleeping()) << crate->position().y;
    // Five crates of 0.4 put the centre of the top one at 0.2 + 4 * 0.4 = 1.8.
    EXPECT_NEAR((*top)->position().y, 1.8, 0.02);
}

TEST_F(Bodies, WhatLiesStillBesideSomethingAwakeSleepsUntilItIsTouched) {
    game.load(DOG);
    // Near enough to the dog that their boxes overlap, too far for them to touch.
    game.load("- {name: Crate, at: [0.46, 0.2, 0], Body: 3, BoxCollider: 0.4}");
    for (int frame = 0; frame < 120; ++frame, game.frames()) {
        // Swaying at 0.3 for half a second each way keeps the dog awake but takes it only 0.15
        // along z, with a gap of 0.06 to the crate: 0.46 - 0.2 - 0.2.
        body("Dog").setVelocity({0, body("Dog").velocity().y, frame % 60 < 30 ? 0.3f : -0.3f});
        ASSERT_FALSE(body("Dog").isSleeping()) << frame;
    }
    EXPECT_TRUE(body("Crate").isSleeping());
    EXPECT_THAT(body("Crate").position(), IsAbout(Vec3(0.46, 0.2, 0), 1e-6));

    // Now the dog runs straight at the crate; for half a second at speed 2 it covers about 1, far
    // more than the gap.
    for (int frame = 0; frame < 30; ++frame, game.frames()) body("Dog").setVelocity({2, body("Dog").velocity().y, 0});
    EXPECT_GT(body("Crate").position().x, 0.8);
}

TEST_F(Bodies, WhatHasNoSupportOrLosesItFalls) {
    game.load(R"(
- {name: Shelf, at: [0, 1, 0], BoxCollider: {size: [1, 0.1, 1]}}
- {name: OnShelf, at: [0, 1.15, 0], Body: {}, BoxCollider: 0.2}
- {name: BesideShelf, at: [0.61, 1.1, 0], Body: {}, BoxCollider: 0.2})");
    steps(100);
    // This box starts 0.01 away from the shelf's edge with nothing beneath it. Being near a
    // collider must not count as support.
    EXPECT_NEAR(body("BesideShelf").position().y, 0.1, 0.01);
    EXPECT_NEAR(body("OnShelf").position().y, 1.15, 0.002);
    objectNamed("Shelf").destroy();
    steps(100);
    EXPECT_NEAR(body("OnShelf").position().y, 0.1, 0.01);
}

// A kinematic body may move in many frames between two steps, and only the step wakes what it left.
TEST_F(Bodies, WhatAKinematicBodyTakesItsSupportFromFalls) {
    game.load(R"(
- {name: Tray, at: [0, 1, 0], Body: {kinematic: true}, BoxCollider: {size: [1, 0.1, 1]}}
- {name: Cup, at: [0, 1.1, 0], Body: {}, BoxCollider: 0.1})");
    steps(50);
    ASSERT_TRUE(body("Cup").isSleeping());
    // The first two moves leave the tray under the cup and the last takes it away. All three
    // frames together last 0.003 s, less than a step, so the step sees only the final place.
    for (const float x : {0.1f, 0.2f, 5.0f}) {
        objectNamed("Tray").setPosition({x, 1, 0});
        runtime().frame(0.001);
    }
    steps(50);
    EXPECT_NEAR(body("Cup").position().y, 0.05, 0.01);
}

/// Steps once, and fails if a body that reads as asleep still has a speed, or one that slept through the step moved:
/// either would be a body that the step forgot to wake or to bring to rest.
void stepAndExpectRestOnlyAsleep(std::span<const Ref<Body>> all, int step) {
    // Remembers place and sleep before the step, because what was asleep and what fell asleep
    // during the step are judged differently.
    std::vector<std::pair<Vec3, bool>> before;
    before.reserve(all.size());
    for (const Ref<Body>& prop : all) before.emplace_back(prop->position(), prop->isSleeping());
    runtime().frame(0.02);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Body& prop = *all[i];
        if (!prop.isSleeping()) continue;
        EXPECT_EQ(prop.velocity(), Vec3(0)) << prop.object().name() << " at step " << step;
        // A body that fell asleep in this very step may still have moved in it; one that was
        // asleep before must be in exactly the same place, hence no tolerance.
        if (before[i].second) {
            EXPECT_EQ(prop.position(), before[i].first) << prop.object().name() << " at step " << step;
        }
    }
}

// What sleeps in the middle of a change, a body turned dynamic under it, teleported, or landed upon, wakes in the
// step that the change reaches, and only what is at rest reads as asleep.
TEST_F(Bodies, WhatAChangeReachesWakesAndOnlyWhatRestsSleeps) {
    game.load(R"(
- {name: Tray, at: [0, 1, 0], Body: {kinematic: true}, BoxCollider: {size: [1, 0.1, 1]}}
- {name: Cup, at: [0, 1.1, 0], Body: {}, BoxCollider: 0.1}
- {name: Crate, at: [3, 0.2, 0], Body: 3, BoxCollider: 0.4, repeat: {count: 3, step: [0, 0.4, 0]}}
- {name: Lone, at: [-3, 0.1, 0], Body: {}, BoxCollider: 0.2}
- {name: Drop, at: [3, 3, 0], Body: {}, BoxCollider: 0.2, active: false})");
    // The list also holds the inactive Drop, which is why the check after the first run skips it.
    const auto all = Object::findAll<Body>();
    int step = 0;
    const auto run = [&](int count) {
        for (int i = 0; i < count; ++i) stepAndExpectRestOnlyAsleep(all, ++step);
    };
    run(60);
    for (const Ref<Body>& prop : all) {
        if (prop->object().activeInHierarchy()) {
            ASSERT_TRUE(prop->isSleeping()) << prop->object().name();
        }
    }

    body("Tray").setKinematic(false);
    run(60);
    EXPECT_NEAR(body("Tray").position().y, 0.05, 0.01);
    // Tray and cup come down together: the tray is 0.1 thick and the cup's centre is 0.05 above
    // its top, 0.15 in all.
    EXPECT_NEAR(body("Cup").position().y, 0.15, 0.02);

    body("Lone").setPosition({-3, 2, 0});
    run(1);
    // One step after the teleport it must already be awake, not hang in the air asleep.
    EXPECT_FALSE(body("Lone").isSleeping());
    run(60);
    EXPECT_NEAR(body("Lone").position().y, 0.1, 0.01);

    objectNamed("Drop").setActive(true);
    run(120);
    // The three crates reach up to 1.2, so a centre above that means that Drop came to rest upon
    // the stack and did not fall beside it.
    EXPECT_GT(body("Drop").position().y, 1.2);
    for (const Ref<Body>& prop : all) EXPECT_TRUE(prop->isSleeping()) << prop->object().name();
}

// The step in which a sleeper is struck wakes it, and what the blow gave it is its speed from then on, not lost for
// want of a step in which it was already awake. Rolling balls keep their spin, so less than half goes across.
TEST_F(Bodies, ASleeperStruckKeepsWhatTheBlowGaveIt) {
    game.load(R"(
- {name: Struck, at: [1, 0.1, 0], Body: 0.5, SphereCollider: 0.1}
- {name: Striker, at: [0, 0.1, 0], Body: 0.5, SphereCollider: 0.1})");
    steps(60);
    ASSERT_TRUE(body("Struck").isSleeping());
    body("Striker").setVelocity({4, 0, 0});
    float before = 0;
    for (int step = 0; step < 30 && body("Struck").isSleeping(); ++step) {
        // Taken before each step, so that after the loop it holds the striker's speed just ahead
        // of the blow.
        before = body("Striker").velocity().x;
        steps(1);
    }
    ASSERT_FALSE(body("Struck").isSleeping());
    EXPECT_GT(body("Struck").velocity().x, before / 4);
    steps(10);
    EXPECT_GT(body("Struck").position().x, 1.15);
}

TEST_F(Bodies, NothingFastPassesAThinWall) {
    game.load(DOG);
    game.load(R"(
- {name: Fence, at: [0, 2, 5], BoxCollider: {size: [60, 4, 0.05]}}
- {name: Cup, at: [20, 0.04, 0], Body: 0.25, CylinderCollider: {radius: 0.04, height: 0.08}})");
    Random random(3);
    // At speed 40 a body covers 0.8 in a step, 16 times the thickness of the fence, so testing
    // only the place at the end of each step would miss it. The random start, turn and sideways
    // speed vary how it arrives, and the fixed seed repeats the same shots.
    for (int shot = 0; shot < 40; ++shot) {
        for (const auto& [name, x] : {std::pair("Dog", 0.0f), std::pair("Cup", 20.0f)}) {
            objectNamed(name).setPose({x, 0.3f, random.range(0.0f, 1.0f)}, fromEuler({0, random.range(0, 360), 0}));
            body(name).setVelocity({random.range(-10.0f, 10.0f), random.range(-5.0f, 2.0f), 40});
        }
        steps(25);
        for (const char* name : {"Dog", "Cup"}) {
            // Ends at once on the first body beyond the fence or below the ground; the number in
            // the message tells which shot it was.
            ASSERT_LT(body(name).position().z, 5) << name << shot;
            ASSERT_GT(body(name).position().y, -0.05) << name << shot;
        }
    }
}

TEST_F(Bodies, KnockedPropsTumbleAndComeToRest) {
    game.load(R"(
- {name: Table, at: [0, 0.4, 0], BoxCollider: {size: [9, 0.8, 1]}}
- {name: Box, at: [-2, 0.9, 0], Body: 0.5, BoxCollider: 0.2}
- {name: Bottle, at: [0, 0.95, 0], Body: 0.5, CylinderCollider: {radius: 0.05, height: 0.3}}
- {name: Ball, at: [2, 0.9, 0], Body: 0.5, SphereCollider: {radius: 0.1, bounce: 0.6}})");
    std::map<std::string, float> fastestSpin{{"Box", 0}, {"Bottle", 0}, {"Ball", 0}};
    // The push lasts one step and gives 100 / 0.5 * 0.02 = 4 along z, enough to carry each prop
    // over the table's edge.
    for (const auto& [name, spin] : fastestSpin) body(name).addForce({0, 10, 100});
    for (int i = 0; i < 500; ++i, steps(1)) {
        for (auto& [name, spin] : fastestSpin) spin = std::max(spin, glm::length(body(name).angularVelocity()));
    }
    for (const auto& [name, spin] : fastestSpin) {
        EXPECT_GT(spin, 3) << name;
        EXPECT_TRUE(body(name).isSleeping()) << name;
        // The range covers each way to lie on the floor: box and ball at 0.1, the bottle at 0.05
        // on its side or 0.15 upright.
        EXPECT_NEAR(body(name).position().y, 0.1, 0.06) << name;
    }
}

// Bullet lets a body that moves slowly go on for a while before it sleeps. One that lies still, as a settled piece
// does, need not wait so long; a runner that stops may well run on at once, and keeps the whole wait.
TEST_F(Bodies, WhatLiesStillSleepsSoon) {
    game.load(R"(
- {name: Box, at: [0, 0.3, 0], Body: 1, BoxCollider: 0.2}
- {name: Runner, at: [2, 0.55, 0], Body: {freeze: Rotation}, CapsuleCollider: {radius: 0.25, height: 1}})");
    struct Watch {
        const char* name;
        int stillFrom = -1;
        int asleepFrom = -1;
    };
    std::array<Watch, 2> watches{Watch{"Box"}, Watch{"Runner"}};
    for (int step = 0; step < 100; ++step, steps(1)) {
        for (Watch& watch : watches) {
            const Body& prop = body(watch.name);
            const bool still = glm::length(prop.velocity()) < 0.01f && glm::length(prop.angularVelocity()) < 0.05f;
            // Any movement starts the count anew, so `stillFrom` ends up as the first step of the
            // last rest, while `asleepFrom` keeps the first step asleep. Both props seem still
            // before they begin to fall, and this line discards that.
            if (!still) watch.stillFrom = -1;
            if (still && watch.stillFrom < 0) watch.stillFrom = step;
            if (prop.isSleeping() && watch.asleepFrom < 0) watch.asleepFrom = step;
        }
    }
    for (const Watch& watch : watches) ASSERT_GE(watch.asleepFrom, 0) << watch.name;
    // The box may wait at most 8 steps, or 0.16 s; the runner, known by its frozen rotation, at
    // least 20, or 0.4 s.
    EXPECT_LE(watches[0].asleepFrom - watches[0].stillFrom, 8);
    EXPECT_GE(watches[1].asleepFrom - watches[1].stillFrom, 20);
}

TEST_F(Bodies, ABallReboundsByItsBounce) {
    game.load("- {name: Ball, at: [0, 2.2, 0], Body: {}, SphereCollider: {radius: 0.2, bounce: 0.5}}");
    float fastestRise = 0;
    for (int i = 0; i < 50; ++i, steps(1)) fastestRise = std::max(fastestRise, body("Ball").velocity().y);
    // The ball's lowest point starts 2 above the ground, so it lands at about 6.26 and should
    // leave at half of that, 3.13.
    EXPECT_NEAR(fastestRise, 0.5 * std::sqrt(2 * 9.81 * 2), 0.3);
}

TEST_F(Bodies, CollidersWithoutMeasuresFitTheModel) {
    Mesh mesh = Mesh::box({0.4, 0.6, 0.4});
    for (Vertex& vertex : mesh.vertices) vertex.position.y += 0.3f;
    // The vertices have moved up by 0.3, but the bounds would still be those of the centred box.
    mesh.recalculateBounds();
    for (const char* kind : {"Box", "Sphere", "Capsule", "Cylinder", "Hull", "Mesh"}) {
        // The mirrored x scale must not turn the shape inside out or upset its size. The mesh is
        // set only after the collider exists, so the collider has to fit itself then.
        const Ref<Object> prop = game.load(fmt::format("- {{scale: [-2, 2, 2], {}Collider: {{}}}}", kind));
        prop->add<Renderer>()->setMesh(std::make_shared<Mesh>(mesh));
        const auto top = physics().castRay({0, 5, 0}, -UP, 10);
        ASSERT_TRUE(top) << kind;
        // The mesh now reaches from 0 to 0.6, and a scale of 2 puts its top at 1.2.
        EXPECT_NEAR(top->point.y, 1.2, 0.005) << kind;
        // Takes this prop out of the way of the next ray.
        prop->setActive(false);
    }
}

TEST_F(Bodies, ARagdollFallsInOnePiece) {
    game.load(R"(
- name: Hips
  at: [0, 1.2, 0]
  rotation: [5, 0, 10]
  Body: {mass: 10, kinematic: true}
  BoxCollider: 0.3
  children:
    - name: Thigh
      at: [0, -0.15, 0]
      Body: {mass: 4, kinematic: true}
      CapsuleCollider: {radius: 0.07, height: 0.4, center: [0, -0.2, 0]}
      LimbJoint: {swingLimit: 60}
      children:
        - name: Shin
          at: [0, -0.4, 0]
          Body: {mass: 3, kinematic: true}
          CapsuleCollider: {radius: 0.06, height: 0.4, center: [0, -0.2, 0]}
          LimbJoint: {swingLimit: 30})");
    steps(2);
    // The limbs are held in their pose while the joints are set up and then released together, as
    // a game would do when a character drops.
    for (const Ref<Body>& limb : Object::findAll<Body>()) limb->setKinematic(false);
    game.wait(6);
    EXPECT_LT(objectNamed("Hips").position().y, 0.25);
    // A limb that keeps its offset from its parent shows that its joint has held through the whole
    // fall.
    EXPECT_THAT(objectNamed("Thigh").localPosition(), IsAbout(Vec3(0, -0.15, 0), 0.01));
    EXPECT_THAT(objectNamed("Shin").localPosition(), IsAbout(Vec3(0, -0.4, 0), 0.01));
    // The shin's swing limit is 30 degrees, with 5 to spare for the give of the joint.
    EXPECT_LT(angleBetween(objectNamed("Shin").up(), objectNamed("Thigh").up()), 35);
    EXPECT_THAT(objectNamed("Shin").position(), IsAbout(body("Shin").position(), 0.005));

    // The thigh has a joint on either side. Taking its body away must leave nothing that the
    // following steps could stumble over.
    body("Thigh").destroy();
    steps(5);
}

// Each call builds its own world, with its own ground, and takes it down again, so nothing carries
// over from one run to the next. A heavy ball ploughs along x through the whole row, and the
// result is where each body is once the clock has reached 3 seconds.
std::vector<Vec3> smashTheStacks(double frameSeconds) {
    Sandbox game;
    game.load("- {at: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}");
    game.load(STACKS);
    game.load("- {name: Shot, at: [-2, 0.3, 0.02], Body: 60, SphereCollider: 0.3}");
    componentOn<Body>("Shot").setVelocity({12, 0, 0});
    while (!Time::reached(Time::now(), 3)) runtime().frame(frameSeconds);
    std::vector<Vec3> positions;
    for (const Ref<Body>& prop : Object::findAll<Body>()) positions.push_back(prop->position());
    return positions;
}

TEST(PhysicsDeterminism, ACrashEndsTheSameEveryTimeAndAtAnyFrameRate) {
    const std::vector<Vec3> first = smashTheStacks(1.0 / 60);
    EXPECT_LT(first[5].y, 1);  // the top crate has come down
    // Compared without tolerance: the slightest difference in the order or size of the steps would
    // grow in such a crash.
    EXPECT_EQ(smashTheStacks(1.0 / 60), first);
    // A frame of 1/20 s contains two or three steps and one of 1/60 s at most one, yet the steps
    // themselves have to come out the same.
    EXPECT_EQ(smashTheStacks(1.0 / 20), first);
}

}  // namespace
}  // namespace qm
