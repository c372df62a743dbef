/*
 * Checks how Animation blends, times and ends clips, when it fires their events, and in how many
 * frames it poses a body that is far away or out of sight. The clips move one object along x in a
 * straight line, so its position tells both the time within a clip and the weight of a fade.
 * AnimationTest advances the animation by hand for exact times, while the AnimationRate tests run
 * whole frames, because there the camera and the frame count matter.
 */
#include "platform/animation/animation.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace qm {
namespace {

/// Carries the object "Arm" from one x to another in a second.
ClipPtr slide(float from, float to, bool loop, std::vector<ClipEvent> events = {}) {
    // Two keys a second apart: the arm is at from + (to - from) * t, so slide(0, 4) has it at 1
    // after a quarter of a second.
    const Track track{"Arm", Track::Property::Position, false, {0, 1}, {Vec4(from, 0, 0, 0), Vec4(to, 0, 0, 0)}};
    return std::make_shared<Clip>(Clip{"", 1, loop, {track}, std::move(events)});
}

class StepCounter : public Component {
public:
    // Clip events call methods by name, so the method has to be registered under the "step" that
    // the clips use.
    static void describe(Type<StepCounter>& type) { type.method("step", &StepCounter::step); }
    void step() { ++steps; }

    int steps = 0;
};

class AnimationTest : public testing::Test {
protected:
    // "rest" holds the arm at 0 and "raised" at 10, so in a fade between them x / 10 is the weight
    // of "raised". "reach" is the one clip that ends, and "walk" fires twice a round.
    AnimationTest() {
        animation.addClip(slide(0, 0, true), "rest");
        animation.addClip(slide(10, 10, true, {{0.5f, "step"}}), "raised");
        animation.addClip(slide(0, 4, false), "reach");
        animation.addClip(slide(0, 1, true, {{0, "step"}, {0.5f, "step"}}), "walk");
    }

    float armAfter(double seconds) {
        // Advancing moves this animation alone, without a frame of the sandbox; zero seconds
        // applies the pose without moving time on.
        animation.advance(seconds);
        return objectNamed("Arm").localPosition().x;
    }

    // The order of these members matters: each is initialised from the one before it, and the
    // references hold as long as the body lives.
    Sandbox sandbox;
    Ref<Object> body = sandbox.load("- {name: Body, Animation: {}, children: [{name: Arm}]}");
    Animation& animation = *body->get<Animation>();
    StepCounter& counter = *body->add<StepCounter>();
};

// A fade of 0.4 s gains a quarter of its weight every 0.1 s: 2.5, 5, 7.5, 10, and then stays. If
// each call started the fade afresh, it would never get there.
TEST_F(AnimationTest, AFadeThatIsAskedForEveryFrameTakesItsTimeOnce) {
    animation.play("rest");
    for (int tenth = 1; tenth <= 5; ++tenth) {
        animation.crossFade("raised", 0.4f);
        EXPECT_NEAR(armAfter(0.1), std::min(2.5f * tenth, 10.0f), 1e-4f);
    }
    EXPECT_FALSE(animation.isPlaying("rest"));
    EXPECT_NEAR(animation.time("raised"), 0.5f, 1e-5f);
}

// The new fade starts from the weights as they stand, so x is still 5 at the turn; halfway through
// its 0.2 s, half of that is left.
TEST_F(AnimationTest, AFadeTurnedRoundMidwayDoesNotJump) {
    animation.play("rest");
    animation.crossFade("raised", 1);
    EXPECT_FLOAT_EQ(armAfter(0.5), 5);
    animation.crossFade("rest", 0.2f);
    EXPECT_FLOAT_EQ(armAfter(0), 5);
    EXPECT_NEAR(armAfter(0.1), 2.5f, 1e-4f);
}

TEST_F(AnimationTest, AClipThatEndsKeepsItsPoseToFadeFromAndThenStartsOver) {
    animation.play("reach");
    EXPECT_FLOAT_EQ(armAfter(3), 4);
    EXPECT_FALSE(animation.isPlaying());

    // The finished clip no longer counts as playing, but its last pose of 4 is still what the fade
    // starts from: a quarter of the way to 0 leaves 3.
    animation.crossFade("rest", 1);
    EXPECT_FLOAT_EQ(armAfter(0.25), 3);
    animation.play("reach");
    EXPECT_FLOAT_EQ(armAfter(0.25), 1);
}

// The speed is set before stop() and play() and survives both. Backwards, the clip starts at its
// end, so 0.25 s later it stands at 0.75 s, where x is 3. At speed zero it holds that pose and
// still counts as playing.
TEST_F(AnimationTest, SpeedLastsAndMayBeZeroOrNegative) {
    animation.setSpeed("reach", -1);
    animation.stop();
    animation.play("reach");
    EXPECT_FLOAT_EQ(armAfter(0.25), 3);

    animation.setSpeed("reach", 0);
    EXPECT_FLOAT_EQ(armAfter(5), 3);
    EXPECT_TRUE(animation.isPlaying("reach"));
}

// The time scale and the speed cancel out: 30 frames of 1/60 s make half a second, which puts the
// arm halfway to 4. Whole frames are run because the scale applies to them.
TEST_F(AnimationTest, AHugeSpeedPlaysInRealTimeThroughAPause) {
    Time::setScale(1e-7f);
    animation.setSpeed("reach", 1e7f);
    animation.play("reach");
    sandbox.frames(30);
    EXPECT_NEAR(armAfter(0), 2, 1e-3f);
}

TEST_F(AnimationTest, EventsComeOnceEachRoundAndNotFromAClipThatIsFadingOut) {
    animation.play("walk");
    // Two seconds in quarters are two rounds with two events each; the seam between the rounds
    // must not count its event twice.
    for (int quarter = 0; quarter < 8; ++quarter) animation.advance(0.25);
    EXPECT_EQ(counter.steps, 4);

    // Within these 0.75 s both clips pass an event at 0.5, and only that of "raised" counts.
    animation.crossFade("raised", 1);
    animation.advance(0.75);
    EXPECT_EQ(counter.steps, 5);
    // One large step over a thousand rounds fires the event once, not a thousand times.
    animation.advance(1000);
    EXPECT_EQ(counter.steps, 6);
}

// If the clone still pointed at the objects of its model, its own arm would stay at 0 and the
// model's would move. The model is told to play before it is disabled, so its arm stays put
// because of that alone.
TEST_F(AnimationTest, ACloneMovesItsOwnObjectsAndADisabledOneNothing) {
    const Ref<Object> clone = instantiate(*body);
    clone->get<Animation>()->play("raised");
    animation.play("raised");
    animation.setEnabled(false);
    sandbox.frames(2);
    EXPECT_FLOAT_EQ(clone->findBelow("Arm")->localPosition().x, 10);
    EXPECT_EQ(body->findBelow("Arm")->localPosition().x, 0);
}

/// How many of a second's frames move "Arm" of a body that walks at `place`, seen by a camera at the origin that looks
/// along z; and where the arm is once a clip that does not loop has ended.
struct Posed {
    int frames;
    float atTheEnd;
};

Posed posedFramesAt(const std::string& place, const std::string& arm, const std::string& skin) {
    Sandbox sandbox;
    sandbox.load("- Camera: {}");
    Ref<Object> body = sandbox.load(
        fmt::format("- {{name: Body, at: {}, Animation: {{}}, children: [{{name: Arm, {}}}, {{name: Skin, {}}}]}}",
                    place, arm, skin));
    Animation& animation = *body->get<Animation>();
    animation.addClip(slide(0, 1, true), "walk");
    animation.addClip(slide(0, 4, false), "reach");
    animation.play("walk");
    Object& moved = *body->findBelow("Arm");
    Posed posed{0, 0};
    for (int frame = 0; frame < 60; ++frame) {
        const float before = moved.localPosition().x;
        sandbox.frames(1);
        // The walk changes x at every moment, so a frame that leaves it unchanged is one in which
        // no pose was applied.
        posed.frames += moved.localPosition().x != before;
    }
    animation.play("reach");
    // 80 frames are a third of a second more than the clip lasts, so it has ended even if poses
    // are skipped.
    sandbox.frames(80);
    posed.atTheEnd = moved.localPosition().x;
    return posed;
}

// At 30 away every second frame is posed, and at 60 away or behind the camera every third: 60 / 2
// = 30 and 60 / 3 = 20. The end is checked in every case, because a clip may run out in a frame
// that would have been skipped.
TEST(AnimationRate, FarOrOutOfSightASkinIsPosedInFewerFramesButClipsEndWhereTheyWould) {
    const std::string skin = "SkinnedRenderer: {}";
    const struct {
        std::string place, arm, skin;
        int fewest, most;
    } cases[] = {
        {"[0, 0, 5]", "", skin, 60, 60},
        // The first frame is posed whatever the turn.
        {"[0, 0, 30]", "", skin, 30, 31},
        {"[0, 0, 60]", "", skin, 20, 21},
        {"[0, 0, -10]", "", skin, 20, 21},
        {"[2, 0, -2]", "", skin, 60, 60},  // beside the camera, where a part of it may be in sight
        // A collider follows the arm in every frame.
        {"[0, 0, 60]", "BoxCollider: {size: [1, 1, 1]}", skin, 60, 60},
        // Without a skin, the body may be a large machine.
        {"[0, 0, 60]", "", "", 60, 60},
    };
    for (const auto& [place, arm, skinned, fewest, most] : cases) {
        const Posed posed = posedFramesAt(place, arm, skinned);
        EXPECT_GE(posed.frames, fewest) << place << " " << arm << " " << skinned;
        EXPECT_LE(posed.frames, most) << place << " " << arm << " " << skinned;
        EXPECT_FLOAT_EQ(posed.atTheEnd, 4) << place << " " << arm << " " << skinned;
    }
}

// Whether frames may be skipped depends on the clips that play, so it has to be decided again when
// one is added. At a third of the rate, the hand would stand still in some of the three frames
// checked.
TEST(AnimationRate, AClipThatComesToMoveAColliderPosesItFromItsFirstFrame) {
    Sandbox sandbox;
    sandbox.load("- Camera: {}");
    Ref<Object> body = sandbox.load(
        "- {name: Body, at: [0, 0, 60], Animation: {}, children: [{name: Arm}, "
        "{name: Hand, BoxCollider: {size: [1, 1, 1]}}, {name: Skin, SkinnedRenderer: {}}]}");
    Animation& animation = *body->get<Animation>();
    animation.addClip(slide(0, 1, true), "walk");
    const Track grab{"Hand", Track::Property::Position, false, {0, 1}, {Vec4(0, 0, 0, 0), Vec4(0, 4, 0, 0)}};
    animation.addClip(std::make_shared<Clip>(Clip{"", 1, false, {grab}, {}}), "grab");
    animation.play("walk");
    sandbox.frames(30);
    // Far away, the walk moves no collider and skips frames; the grab moves one, whose every frame counts.
    Object& hand = *body->findBelow("Hand");
    animation.play("grab");
    for (int frame = 0; frame < 3; ++frame) {
        const float before = hand.localPosition().y;
        sandbox.frames(1);
        EXPECT_GT(hand.localPosition().y, before) << "frame " << frame;
    }
}

}  // namespace
}  // namespace qm
