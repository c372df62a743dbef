/*
 * Plays sequences of timed events and checks the calls each event gets and what the built-in
 * events do to the scene. TracedEvent writes its calls into one shared string, and after() runs a
 * single frame and takes what was written. The first test compares those calls exactly, including
 * a rewind; the second loads a small scene and looks at positions, angles and sounds at chosen
 * times.
 */
#include "platform/sequencer/sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "support/sandbox.h"

namespace qm {
namespace {

std::string calls;

class TracedEvent : public SequenceEvent {
public:
    // Inherits the described fields of the base, so that at and for can be given in the scene
    // text.
    static void describe(Type<TracedEvent>& type) { type.inherit<SequenceEvent>(); }

private:
    void trace(const std::string& call) { calls += object().name() + call + " "; }
    void fire() override { trace("+"); }
    void process(float elapsed) override { trace(fmt::format("{:.2f}", elapsed)); }
    void end() override { trace("-"); }
    void undo() override { trace("<"); }
};

class Sequences : public testing::Test {
protected:
    Sequences() { runtime().types().add<TracedEvent>(); }

    static std::string after(double seconds) {
        runtime().frame(seconds);
        return std::exchange(calls, {});
    }

    Sandbox game;
};

TEST_F(Sequences, OneFrameMaySpanWholeEventsWithoutLosingACallOrTheirOrder) {
    // The children are listed in reverse order of time, so the right result cannot come from their
    // order in the file.
    const Ref<Sequence> sequence = game.load(R"(
- Sequence: {}
  children:
    - {name: D, TracedEvent: {at: 0.08, for: 0.1}}
    - {name: C, TracedEvent: {at: 0.03}}
    - {name: B, TracedEvent: {at: 0.01, for: 0.02}}
    - {name: A, TracedEvent: {at: 0, for: 0.05}})")
                                       ->get<Sequence>();
    sequence->play();
    EXPECT_EQ(std::exchange(calls, {}), "A+ A0.00 ");
    // The frame covers 0 to 0.1. B ends at 0.03 before C begins there, C has no length but still
    // gets its three calls, and D, begun at 0.08, has run for 0.02.
    EXPECT_EQ(after(0.1), "B+ B0.02 B- C+ C0.00 C- A0.05 A- D+ D0.02 ");
    // Playing a sequence that is already playing does not restart it: D goes on to its end.
    sequence->play();
    EXPECT_EQ(after(0.1), "D0.10 D- ");
    EXPECT_FALSE(sequence->isPlaying());

    sequence->play();
    after(0.02);
    sequence->rewind();
    // Only A and B had begun by 0.02. They are ended and undone latest first, and the frame after
    // the rewind adds nothing.
    EXPECT_EQ(after(0.1), "B- B< A- A< ");
}

TEST_F(Sequences, BuiltInEventsMoveTurnAndCallInGameTime) {
    game.load(R"(
- {name: Camera, at: [0, 0, 0]}
- {name: Bowl, at: [4, 0, 9], yaw: 90}
- {name: Dog}
- {name: Steam, active: false}
- {name: Encore, Sequence: {}, TurnObject: {on: Steam, for: 1, by: [0, 720, 0], ease: linear}}
- name: Scene
  Sequence: {playOnStart: true}
  children:
    - AimObject: {on: Camera, for: 2, target: Bowl}
    - MoveObject: {on: Camera, for: 2, path: [[2, 1, 0], [4, 0, 0]]}
    - MatchObject: {on: Dog, at: 1, for: 1, objectToMatch: Bowl}
    - ActivateObject: {on: Steam, at: 2}
    - PlaySound: {at: 2, sound: gold_sound}
    - MessageObject: {on: Encore, at: 2, method: play})");
    game.frames();
    Time::setScale(1e-7f);
    // Hardly any game time passes here, so the positions checked next show that the events do not
    // follow real time.
    game.wait(1);
    Time::setScale(1);
    game.wait(1);
    // Halfway through the two seconds the camera is at the middle point of its path. From there
    // the bowl at (4, 0, 9) lies in the direction (2, -1, 9).
    EXPECT_NEAR(glm::distance(objectNamed("Camera").position(), Vec3(2, 1, 0)), 0, 1e-3);
    EXPECT_NEAR(angleBetween(objectNamed("Camera").forward(), Vec3(2, -1, 9)), 0, 0.1);
    EXPECT_FALSE(objectNamed("Steam").activeSelf());

    game.wait(1.25);
    EXPECT_EQ(objectNamed("Camera").position(), Vec3(4, 0, 0));
    EXPECT_EQ(objectNamed("Dog").position(), Vec3(4, 0, 9));
    EXPECT_NEAR(objectNamed("Dog").eulerAngles().y, 90, 0.01);
    EXPECT_TRUE(objectNamed("Steam").activeSelf());
    // Encore was told to play at 2, and a quarter of a second later a quarter of its 720 degrees
    // is done.
    EXPECT_NEAR(objectNamed("Steam").eulerAngles().y, 180, 0.1);
    EXPECT_EQ(audio().timesPlayed("gold_sound"), 1);

    componentOn<Sequence>("Scene").rewind();
    // Rewinding puts back the place and the active state from before the events.
    EXPECT_EQ(objectNamed("Dog").position(), Vec3(0));
    EXPECT_FALSE(objectNamed("Steam").activeSelf());
}

}  // namespace
}  // namespace qm
