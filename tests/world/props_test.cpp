/*
 * Checks props by what they do to bodies, renderers, the score and the dog. Props that react to
 * the dog are tested in a `Playground`, where held keys or a direct placement bring about the
 * touch; the others get a bare `Sandbox` and a message. Results are read after a stretch of
 * simulated time, since forces, falls and delays need physics steps to show.
 */
#include "platform/audio/audio.h"
#include "platform/render/renderer.h"
#include "support/input_feed.h"
#include "world/playground.h"
#include "world/props/balloon_factory.h"

namespace qm {
namespace {

TEST(HangingProp, FallsAtATouchOrASwipeAndHangsAgainAfterARound) {
    Playground game("- {prefab: hanging_prop, name: Sign, with: {model: example_vase}, at: [0, 0.15, 1]}");
    Body& sign = componentOn<Body>("Sign");
    // W walks the dog into the sign and F swipes at it. The second pass also proves the reset,
    // because it starts by expecting the sign to be kinematic again.
    for (const Key key : {Key::W, Key::F}) {
        EXPECT_TRUE(sign.isKinematic());
        game.hold(key, 0.5s).wait(1s);
        EXPECT_FALSE(sign.isKinematic());
        EXPECT_TRUE(sign.usesGravity());
        // The total is 20 after the second fall too, so that fall adds nothing to it.
        EXPECT_EQ(game.points(), 20);

        // The dog goes back to the origin before the sign is hung up again at z = 1, as it could
        // otherwise touch the sign straight away.
        game.putDog(Vec3(0));
        sign.object().sendMessage("reset");
        sign.object().setPose({0, 0.15f, 1}, NO_ROTATION);
        game.wait(0.5s);
    }
}

TEST(HangingProp, OnlyAFastPropKnocksItDown) {
    Playground game("- {prefab: hanging_prop, name: Sign, with: {model: example_vase}, at: [5, 1, 0]}");
    // The two speeds lie on either side of the limit of 3. The slow ball has to come first,
    // because once the sign has been knocked down it would no longer be kinematic for the other
    // one. In 0.6 s the balls could cover 1.68 and 1.92, enough for the distance of 1.
    for (const float speed : {2.8f, 3.2f}) {
        const Ref<Object> ball =
            game.load("- {layer: Props, Body: {gravity: false}, SphereCollider: {radius: 0.1}, at: [5, 1.1, -1]}");
        ball->get<Body>()->setVelocity(FORWARD * speed);
        game.wait(0.6s);
        EXPECT_EQ(componentOn<Body>("Sign").isKinematic(), speed < 3);
        // Removed so that it is not in the way of the next ball, which starts from the same place.
        ball->destroy();
    }
}

TEST(Broom, ThrowsTheDogBackAndDazesItForASecond) {
    Playground game("- {prefab: broom, at: [0, 0, 1.5]}");
    feed::keyDown(Key::W);
    game.waitUntil(
        "the broom hits", [&] { return !game.dogIsFree(); }, 2s);
    const float hitAt = game.dog().position().z;
    // W stays down during the daze, so the dog must end up more than 1.5 behind the point of
    // impact in spite of the input. It is still dazed at 0.9 s and free at 1.1 s, which brackets
    // the one second.
    game.wait(0.9s);
    feed::keyUp(Key::W);
    EXPECT_FALSE(game.dogIsFree());
    EXPECT_LT(game.dog().position().z, hitAt - 1.5f);
    game.wait(0.2s);
    EXPECT_TRUE(game.dogIsFree() && MoveState::Instance()->CanWalk());
}

TEST(BalloonPump, BlowsUpTenBalloonsThatPopForPoints) {
    Playground game("- {prefab: balloon_pump, at: [5, 0, 0]}");
    const Object& nozzle = objectNamed("Nozzle");
    // The pump stands where the dog is put, and the first balloon already hangs on the nozzle
    // after the short wait in `putDog`.
    game.putDog({5, 0, 0});
    ASSERT_EQ(nozzle.childCount(), 1);
    Object& first = nozzle.child(0);
    game.wait(1s);
    // The balloon stays at almost no size for the first second and has reached full scale a little
    // over a second later, still close to the nozzle.
    EXPECT_LT(first.localScale().x, 0.01f);
    game.wait(1.3s);
    EXPECT_NEAR(first.localScale().x, 1, 0.01f);
    EXPECT_LT(glm::distance(first.position(), nozzle.position()), 0.5f);

    game.wait(30s);
    // There is one pump sound for each balloon, and 30 s is long enough to reach the cap, so a
    // higher count would mean that the pump went on past it.
    EXPECT_EQ(game.timesHeard("balloon_pump"), BalloonFactory::SPAWN_CAP);

    // The score is read again and the sound history cleared here, so that only the pop caused by
    // the next line counts.
    const int before = game.points();
    audio().clearHistory();
    game.putDog(nozzle.child(0).position() + UP * 0.2f);
    EXPECT_GT(game.points(), before);
    EXPECT_GT(game.timesHeard("BalloonPop"), 0);
}

// Each body shows one rule. Pushed is released and takes both force and velocity; Skipped comes
// after the gap in its list and stays kinematic; Held is made kinematic and so ignores the
// velocity; Guided is released by the extended script but does not take the velocity.
TEST(ChangeRigidbodyProperties, PushesOnlyReleasedBodiesAndStopsAtAGap) {
    Sandbox game;
    Object& all = *game.load(R"(
- ChangeRigidbodyProperties:
    - {rigidbodies: [Pushed, "", Skipped], useGravity: false, addForce: true, forceVector: [50, 0, 0], setVelocity: true,
       velocityVector: [0, 0, 2]}
    - {rigidbodies: [Held], isKinematic: true, setVelocity: true, velocityVector: [0, 0, 2]}
  ChangeRigidbodyPropertiesExtended: {rigidbodies: [Guided], constraints: PositionY, setVelocity: true, velocityVector: [0, 0, 2]}
  children:
    - {name: Pushed, Body: {kinematic: true}, BoxCollider: {}}
    - {name: Skipped, Body: {kinematic: true}, BoxCollider: {}, at: [-3, 0, 0]}
    - {name: Held, Body: 1, BoxCollider: {}, at: [-6, 0, 0]}
    - {name: Guided, Body: {kinematic: true}, BoxCollider: {}, at: [-9, 0, 0]}
)");
    all.sendMessage("changeRigidbodyProperties");
    game.wait(0.5s);
    // The z of 2 is the velocity that was set, and the x of 1 comes from the force. Acting for the
    // whole 0.5 s, a force of 50 would bring a unit mass to 25, so it is applied as one short
    // push.
    EXPECT_LT(glm::distance(componentOn<Body>("Pushed").velocity(), Vec3(1, 0, 2)), 0.01f);
    EXPECT_TRUE(componentOn<Body>("Skipped").isKinematic());
    EXPECT_EQ(objectNamed("Held").position(), Vec3(-6, 0, 0));
    EXPECT_FALSE(componentOn<Body>("Guided").isKinematic());
    // `PositionY` keeps the released body from falling, and a velocity of 2 would have carried it
    // 1 along z in this time.
    EXPECT_EQ(objectNamed("Guided").position(), Vec3(-9, 0, 0));
}

TEST(ChangeRendererProperties, HidesAndRepaintsItsOwnRenderer) {
    Sandbox game;
    Object& lamp = *game.load("- {Model: example_vase, ChangeRendererProperties: {enabled: false, newMaterial: glow}}");
    lamp.sendMessage("changeRenderers");
    // One message makes both changes, so the new material has to be set even though the renderer
    // is switched off.
    EXPECT_FALSE(lamp.get<Renderer>()->enabled());
    EXPECT_EQ(lamp.get<Renderer>()->material(), Material::find("glow"));
}

TEST(Wind, BlowsWhileItIsOn) {
    Sandbox game;
    Object& wind = *game.load(R"(
- {prefab: wind, with: {force: 2}}
- {name: Leaf, layer: Props, Body: {gravity: false}, SphereCollider: {radius: 0.1}}
)");
    game.wait(0.5s);
    wind.sendMessage("deactivateCollisionHandling");
    game.wait(0.5s);
    // A force of 2 for 0.5 s gives a unit mass a speed of 1. Had the wind gone on blowing after
    // the message, the second half would have brought it to 2.
    EXPECT_NEAR(componentOn<Body>("Leaf").velocity().z, -1, 0.1f);
}

TEST(DisableKinematic, ReleasesItsBodyAtNightOnly) {
    Playground game("- {name: Lantern, at: [5, 1, 0], Body: {kinematic: true}, BoxCollider: {}, DisableKinematic: {}}");
    EXPECT_TRUE(componentOn<Body>("Lantern").isKinematic());
    // The constructor entered House_0_0, where the body stays held; House_1000_0 serves as the
    // night level here.
    game.visit("House_1000_0");
    EXPECT_FALSE(componentOn<Body>("Lantern").isKinematic());
}

TEST(Markers, FaceTheFollowCameraAndGrowWithDistance) {
    Sandbox game;
    game.load(R"(
- {name: 3rdPersonCamera, Camera: {}}
- {name: CutSceneCamera, at: [0, 0, -30], Camera: {priority: 1}}
- {name: Text, at: [3, 4, 0], LookAtCamera: {}}
- {name: Sign, at: [3, 4, 0], LookAtCameraAdvanced: {}}
- {name: Marker, scale: 0.1, ScaleWithDistance: {}}
)");
    // The scale goes up in steps with the distance from 3rdPersonCamera at the origin.
    // CutSceneCamera has the higher priority but must not be used: seen from its place 30 behind,
    // the first marker would be 35 away and show 0.2 instead of 0.1.
    for (const auto& [distance, scale] : {std::pair{5.0f, 0.1f}, {35, 0.2f}, {60, 0.3f}, {200, 0.4f}}) {
        objectNamed("Marker").setPosition(FORWARD * distance);
        game.wait(1.2s);
        EXPECT_NEAR(objectNamed("Marker").localScale().y, scale, 1e-5) << distance;
    }
    // Text looks away from the camera, along the full line from the origin through (3, 4, 0). Sign
    // looks towards the camera and stays level: the height of 4 is left out, so only the -x
    // direction remains.
    EXPECT_LT(angleBetween(objectNamed("Text").forward(), {3, 4, 0}), 0.1f);
    EXPECT_LT(angleBetween(objectNamed("Sign").forward(), -RIGHT), 0.1f);
}

TEST(SetRigidbodyOnCollisionExtended, ChangesParentAndTellsOthersAndTheResetPutsItAway) {
    Playground game(R"(
- {name: Elsewhere}
- {name: Rope, CustomDestroy: {}}
- name: Crate
  layer: Props
  at: [0, 0.25, 1]
  BoxCollider: {size: [0.5, 0.5, 0.5]}
  Body: {kinematic: true}
  MoveObjectAndSetOnReset: {}
  SetRigidbodyOnCollisionExtended:
    {instantPointsMask: [Player], changeParent: true, newParent: Elsewhere, callObjects: [{receiver: Rope, method: destroyObjects}]}
)");
    Object& crate = objectNamed("Crate");
    // The walk brings the dog against the crate, and that touch has to release the body, move it
    // under Elsewhere and have Rope destroyed by the message.
    game.hold(Key::W, 0.5s);
    EXPECT_FALSE(crate.get<Body>()->isKinematic());
    EXPECT_EQ(crate.parent()->name(), "Elsewhere");
    EXPECT_FALSE(Object::find("Rope"));

    crate.sendMessage("reset");
    game.wait(0.5s);
    // The crate is put far away at (1000, 1000, 1000) and has to stay there: in 0.5 s a free body
    // would fall more than 1, well beyond the tolerance.
    EXPECT_LT(glm::distance(crate.position(), Vec3(1000)), 0.01f);
}

}  // namespace
}  // namespace qm
