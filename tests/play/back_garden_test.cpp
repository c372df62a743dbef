/*
 * Plays the back garden level with fed keys: the shed and its key, the two ladders and the slide.
 * A test starts its own game in the level, puts the dog before an object with standAt() and mostly
 * runs it forward with runUntil(). Success is read from where the dog ends up, from the state of
 * the objects, or from the reports sent.
 */
#include <gmock/gmock.h>

#include "character/camera/move_camera_3rd_person.h"
#include "flow/scoring/combo.h"
#include "platform/physics/body.h"
#include "support/input_feed.h"
#include "support/playthrough.h"
#include "support/report_reader.h"

namespace qm {
namespace {

constexpr const char* GARDEN = "Garden_0_0";

/// Stands the dog at a point in an object's own space, facing its +z, with the camera behind it.
void standAt(Playthrough& game, const Object& place, Vec3 offset) {
    // The offset turns with the object, so a negative z puts the dog on the near side, ready to
    // run along +z. The camera jumps there instead of being left to swing round.
    game.dog().setPose(place.pointToWorld(offset), place.rotation());
    Object::findFirst<MoveCamera3rdPerson>()->jumpBehindTarget();
    game.wait(0.3s);
}

// Runs forward for at most 8 s, then lets go, so what follows starts without input.
void runUntil(Playthrough& game, std::string_view what, const std::function<bool()>& condition) {
    feed::keyDown(Key::W);
    game.waitUntil(what, condition, 8s);
    feed::keyUp(Key::W);
}

TEST(BackGarden, TheShedIsShutUntilTheBulldogHasHisSteakAndTheKeyIsFetched) {
    Playthrough game = Playthrough::inLevel(GARDEN);
    const Object& door = objectNamed("ShedDoor");
    // Compares world z, while standAt() goes by the door's own axes; the two agree as long as the
    // door's +z points along the world's.
    const auto inShed = [&] { return game.dog().position().z > door.position().z + 0.5f; };
    standAt(game, door, {0, 0, -0.8f});
    // From 0.8 before the door the dog would need to gain 1.3 to count as inside, so the shut door
    // has to stop it.
    game.hold(Key::W, 1s);
    EXPECT_FALSE(inShed());

    standAt(game, objectNamed("Bait"), {0, 0, -0.7f});
    game.press(Key::F);
    // Found while still inactive; it becomes active only some time after the bait is used. The Ref
    // turns null once the key is gone, which the second wait looks for.
    const Ref<Object> key = objectNamed("Key");
    game.waitUntil(
            "the key", [&] { return key->activeSelf(); }, 20s)
        .wait(6s);
    standAt(game, objectNamed("KeySpawner"), {0, 0, -0.2f});
    game.waitUntil(
            "the key to be taken", [&] { return !key; }, 2s)
        .wait(1s);

    standAt(game, door, {0, 0, -0.8f});
    runUntil(game, "the inside of the shed", inShed);

    using testing::HasSubstr;
    // The six steps may come in any order, but a missing or extra report fails.
    EXPECT_THAT(ReportReader().take("web Specials|OpenShed"),
                testing::UnorderedElementsAre(HasSubstr("0openLevel"), HasSubstr("1NearShed"), HasSubstr("2NearDog"),
                                              HasSubstr("3DogFed"), HasSubstr("4KeyTaken"), HasSubstr("5ShedOpen")));
}

TEST(BackGarden, LaddersLeadOntoTheShedAndTheTreehouse) {
    Playthrough game = Playthrough::inLevel(GARDEN);
    for (const char* building : {"Shed", "Treehouse"}) {
        standAt(game, *objectNamed(building).findBelow("ladder"), {0, 0, -0.9f});
        runUntil(game, "the top", [&] { return game.dog().position().y > 2.3f; });
        // At 2.3 the dog may still be on the ladder. After 3 s without input it must be resting on
        // top, at about 2.4, and not have slid back.
        game.wait(3s);
        EXPECT_NEAR(game.dog().position().y, 2.4f, 0.1f) << building;
    }
}

TEST(BackGarden, AShoveDoesNotCarryAClimbingDogAway) {
    Playthrough game = Playthrough::inLevel(GARDEN);
    standAt(game, *objectNamed("Shed").findBelow("ladder"), {0, 0, -0.9f});
    // Once W is let go the dog hangs where it is, and after half a second that place is what the
    // sideways push must not change.
    runUntil(game, "the first rungs", [&] { return game.dog().position().y > 0.3f; });
    game.wait(0.5s);
    const Vec3 rung = game.dog().position();
    game.dog().get<Body>()->addForce({2600, 0, 0});
    game.wait(1s);
    EXPECT_LT(glm::distance(game.dog().position(), rung), 0.1f);
}

TEST(BackGarden, TheSlideEndsInTheBlocks) {
    Playthrough game = Playthrough::inLevel(GARDEN);
    // Starts 2.4 above the slide's origin and runs down; the combo completes only if the dog gets
    // as far as the blocks.
    standAt(game, objectNamed("Slide"), {0, 2.4f, -0.5f});
    runUntil(game, "the combo", [] { return componentOn<Combo>("Blocks").completed(); });
}

}  // namespace
}  // namespace qm
