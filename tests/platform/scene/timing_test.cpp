/*
 * Drives timed calls, routines and physics steps with frames of chosen length and reads the order
 * of what ran from Probe's journal. Each test sets up its calls, advances the sandbox and compares
 * the entries, often with a hook that cancels or repeats something from inside a call. A sandbox
 * frame lasts a sixtieth of a second.
 */
#include "platform/scene/probe.h"

namespace qm {
namespace {

using Timing = SceneTest;

// Writes a number, then waits, so the first entry appears as soon as the routine starts. The
// arguments are taken by value because they must outlive the caller's statement. From 0 it ends
// without waiting.
Routine countDown(Ref<Probe> probe, Wait wait, int from) {
    for (int count = from; count > 0; --count) {
        probe->note(std::to_string(count));
        co_await wait;
    }
}

TEST_F(Timing, TimedCallsStackAndRunByDueTime) {
    Probe& probe = startedProbe();
    probe.invoke(&Probe::ping, 2);
    probe.invoke(&Probe::pong, 1);
    probe.invoke(&Probe::ping, 1);
    sandbox.frames(59);
    EXPECT_EQ(Probe::takeJournal(), "");
    sandbox.frames();
    // Both were due at 1 and run in the order in which they were asked for. The ping due at 2 is
    // still waiting.
    EXPECT_EQ(Probe::takeJournal(), "A.pong A.ping");

    probe.invoke(&Probe::pong, 1);
    // Takes back the ping from the start, which would otherwise fall into the wait below.
    probe.cancelInvoke(&Probe::ping);
    sandbox.wait(2);
    EXPECT_EQ(Probe::takeJournal(), "A.pong");
}

TEST_F(Timing, ARepeatingCallCanCancelItselfAndOthersDueInTheSameFrame) {
    Probe& probe = startedProbe();
    Probe::hook = [](Probe& self, const std::string&) {
        if (++self.number == 3) self.cancelInvoke();
    };
    probe.invokeRepeating(&Probe::ping, 0.5, 0.25);
    probe.invoke(&Probe::pong, 1.0001);
    sandbox.wait(0.9);
    runtime().frame(0.05);
    // The clock goes from 0.95 to 1.04, so the third ping, due at 1.0, and the pong, due at
    // 1.0001, share this frame. The ping runs first and its hook cancels both the repetition and
    // the pong.
    runtime().frame(0.09);
    sandbox.wait(2);
    EXPECT_EQ(Probe::takeJournal(), "A.ping A.ping A.ping");
    EXPECT_FALSE(probe.isInvoking());
}

TEST_F(Timing, ZeroDelaysAndPeriodsMakeOneCallAFrame) {
    Probe& probe = startedProbe();
    Probe::hook = [](Probe& self, const std::string& what) {
        // A call asked for during a frame has to wait for the next one; otherwise this would loop
        // without end within a single frame.
        if (what == "ping") self.invoke(&Probe::ping, 0);
    };
    probe.invoke(&Probe::ping, 0);
    probe.invokeRepeating(&Probe::pong, 0, 0);
    EXPECT_EQ(Probe::takeJournal(), "");
    sandbox.frames(2);
    EXPECT_EQ(Probe::takeJournal(), "A.ping A.pong A.ping A.pong");
}

class StepCounter : public Component {
public:
    int frames = 0;
    int physicsSteps = 0;

private:
    void onFrame() override { ++frames; }
    void onPhysicsStep() override { ++physicsSteps; }
};

TEST_F(Timing, ATinyTimeScaleStallsGameTimeOnly) {
    Probe& probe = startedProbe();
    const StepCounter& counter = *probe.object().add<StepCounter>();
    probe.invoke(&Probe::ping, 1);
    probe.startRoutine(countDown(probe, seconds(1), 9));
    probe.startRoutine(countDown(probe, realSeconds(1), 3));
    Time::setScale(1e-7f);
    // Ten real seconds make only a millionth of a second of game time, so nothing timed by the
    // game falls due, while frames and the real-time countdown go on.
    sandbox.wait(10);
    EXPECT_EQ(Probe::takeJournal(), "A.9 A.3 A.2 A.1");
    EXPECT_EQ(counter.frames, 600);
    EXPECT_EQ(counter.physicsSteps, 0);

    Time::setScale(1);
    sandbox.wait(1);
    EXPECT_EQ(Probe::takeJournal(), "A.ping A.8");
    // One second of game time holds 50 physics steps of 0.02 each.
    EXPECT_EQ(counter.physicsSteps, 50);
}

TEST_F(Timing, ALongFrameOwesOnlyAFewPhysicsSteps) {
    const StepCounter& counter = *Object::create("A")->add<StepCounter>();
    runtime().frame(30);
    // At 0.02 a step, 30 seconds would owe 1500 steps; the rest is dropped, though the real clock
    // still advances in full.
    EXPECT_EQ(counter.physicsSteps, 5);
    EXPECT_EQ(Time::real(), 30);
}

TEST_F(Timing, ARoutineThatStopsItselfRunsToItsNextWaitOnly) {
    Probe& probe = startedProbe();
    Probe::hook = [](Probe& self, const std::string& what) {
        // This runs inside the routine that it stops. The routine goes on to its co_await and is
        // not resumed, so 1 is not written.
        if (what == "2") self.stopAllRoutines();
    };
    const RoutineId id = probe.startRoutine(countDown(probe, nextFrame(), 3));
    EXPECT_EQ(Probe::takeJournal(), "A.3");
    EXPECT_TRUE(probe.isRoutineRunning(id));
    sandbox.frames(5);
    EXPECT_EQ(Probe::takeJournal(), "A.2");
    EXPECT_FALSE(probe.isRoutineRunning(id));
}

Routine countTwiceThenFail(Ref<Probe> probe) {
    co_await countDown(probe, nextFrame(), 2);
    co_await countDown(probe, nextFrame(), 0);
    co_await countDown(probe, endOfFrame(), 1);
    probe->target->destroy();
}

TEST_F(Timing, RoutinesNestAndReportTheirFailures) {
    Probe& probe = startedProbe();
    const LogCapture log;
    probe.startRoutine(countTwiceThenFail(probe));
    // The start writes 2 and the first frame 1. In the second, the empty countdown passes at once,
    // the last one writes 1, and the failure follows at the end of that same frame.
    sandbox.frames(2);
    EXPECT_EQ(Probe::takeJournal(), "A.2 A.1 A.1");
    EXPECT_THAT(log.text(), testing::HasSubstr("empty reference"));
}

TEST_F(Timing, DeactivationEndsRoutinesButNotTimedCalls) {
    Probe& probe = startedProbe();
    probe.startRoutine(countDown(probe, nextFrame(), 5));
    probe.invoke(&Probe::ping, 0.1);
    probe.object().setActive(false);
    sandbox.wait(0.2);
    probe.object().setActive(true);
    sandbox.wait(0.2);
    // The missing A.4 shows that the routine ended with the deactivation and did not resume, while
    // the ping came through on the inactive object.
    EXPECT_EQ(Probe::takeJournal(), "A.5 A.disable A.ping A.enable");
}

}  // namespace
}  // namespace qm
