/*
 * Puts NPC_AI through its states and its steering in small scenes and checks where it ends up.
 * Most tests build a `Field`, move the target or send a message, let simulated time pass, and then
 * read the state, the position or the number of doorbell sounds. Because the NPC starts at the
 * origin and the target moves along z, the target's z is also the distance between them at the
 * start. The path table and the audio table do without a `Field`: one asks a FakeTweenPath
 * directly for its points, the other plays a parsed StateAudio.
 */
#include "world/npc/npc_ai.h"

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "support/sandbox.h"
#include "world/npc/fake_tween_path.h"

namespace qm {
namespace {

using State = NPC_AI::AiState;

/// A character at the origin, its target 20 m ahead, and a lamp whose sound counts the messages `playSound`.
class Field : public Sandbox {
public:
    // `mind` is spliced into the open NPC_AI map after `speed: 2, `, so it must be bare flow-style
    // pairs without outer braces. `more` follows the closing brace on a new line, so it has to
    // consist of whole list items. The target still stands at 20 while the first frames run; a
    // test moves it afterwards.
    explicit Field(const std::string& mind, const std::string& more = "") {
        load(R"(
- {name: Floor, layer: Ground, BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}
- {name: Target, tag: Player, at: [0, 0, 20], Body: {kinematic: true}, SphereCollider: {radius: 0.3, center: [0, 0.3, 0]}}
- {name: Bell, PlaySimpleSound: {sound: doorbell, playOnStart: false}}
- {name: Route, FakeTweenPath: {}, children: [{places: [[0, 0, 0], [0, 0, 4], [4, 0, 4]]}]}
- name: Npc
  Body: {freeze: Rotation}
  SphereCollider: {radius: 0.3, center: [0, 0.3, 0]}
  NPC_AI: {speed: 2, )" +
             mind + "}\n" + more);
        frames();
    }

    NPC_AI& ai() const { return componentOn<NPC_AI>("Npc"); }
    Vec3 place() const { return ai().object().position(); }
    void putTarget(float z) const { objectNamed("Target").setPosition({0, 0, z}); }
};

// Neither fragment has outer braces, so they can be joined with ", " or put after a `state:`
// entry. The check is listed for Normal alone, which is why the row that starts in Idle with
// CHASES stays in Idle.
constexpr const char* RUNS =
    "runningStats: {runningAwayEnabled: true, runningAwayCheckEnabled: true, statesWhereCheck: [Normal]}";
constexpr const char* CHASES =
    "chasingStats: {chasingEnabled: true, chasingCheckEnabled: true, statesWhereCheck: [Normal]}";

TEST(NpcStates, EachCueLeadsToItsState) {
    struct Case {
        std::string mind;
        float targetAt;
        State expected;
    };
    // Pairs of rows sit on either side of a limit: 9.9 and 10.1 around the cue distance of 10, or
    // 11 and 9 around `maxDistance: 10`. With both cues on at 9, Run wins over Chase. FakeTween
    // without a path falls back to Idle. For the Chase rows, 1.2 s at speed 2 covers at most 2.4:
    // from 2.2 the two spheres (0.3 + 0.3) can touch, from 3.5 they cannot, so there only the row
    // with `isCatchOnCollision: false` counts as a catch.
    const Case cases[] = {
        {RUNS, 9.9f, State::Run},
        {RUNS, 10.1f, State::Normal},
        {CHASES, 9.9f, State::Chase},
        {CHASES, 10.1f, State::Normal},
        {std::string(RUNS) + ", " + CHASES, 9, State::Run},
        {std::string("state: Idle, ") + CHASES, 9, State::Idle},
        {"idleStats: {stopCheckEnabled: true, statesWhereCheck: [Normal], maxDistance: 10}", 11, State::Idle},
        {"idleStats: {stopCheckEnabled: true, statesWhereCheck: [Normal], maxDistance: 10}", 9, State::Normal},
        {"randomrunStats: {checkRandomrun: true, statesWhereCheck: [Normal], checkFrequency: 1}", 31, State::RandomRun},
        {"state: Attack, attackStats: {isAttackTimeLimited: true, stateToChangeAfterTime: FreeRoam}", 9,
         State::FreeRoam},
        {"state: FakeTween", 9, State::Idle},
        {"state: FakeTween, tweenStats: {fakePath: Route}", 9, State::FakeTween},
        {"state: Follow", 9, State::Follow},
        {"state: Chase", 2.2f, State::Idle},
        {"state: Chase, chasingStats: {isCatchOnCollision: false, stateToChangeAfterCatch: Dead}", 3.5f, State::Dead},
        {"state: Chase", 3.5f, State::Chase},
    };
    for (const Case& each : cases) {
        Field field(each.mind);
        field.putTarget(each.targetAt);
        field.wait(1.2);
        EXPECT_EQ(enumName(field.ai().state), enumName(each.expected)) << each.mind << " at " << each.targetAt;
    }
}

TEST(NpcStates, ScriptsSetItChasingOrDeadFromAnyState) {
    for (const char* from : {"Normal", "Run", "Attack", "Dead"}) {
        Field field(
            std::string("state: ") + from +
            ", chasingStats: {stateToChangeAfterCatch: Chase, catchReceiver: Bell, catchFunctionName: playSound}");
        // The gap between the spheres is 2.2 - 0.6 = 1.6, which takes about 0.8 s at speed 2, so
        // the catch falls within the 1.2 s wait below.
        field.putTarget(2.2f);
        field.ai().object().sendMessage("chaseObject");
        // No frame runs between the message and this check, so the state has to change inside the
        // call, even when coming from Dead.
        EXPECT_EQ(field.ai().state, State::Chase) << from;
        field.wait(1.2);
        // The NPC goes on chasing a target it already touches, so a count above 1 would mean that
        // the catch is reported again during lasting contact.
        EXPECT_EQ(field.timesHeard("doorbell"), 1) << "a catch that leads to Chase stays in Chase";
        EXPECT_EQ(field.ai().state, State::Chase) << from;
        field.ai().object().sendMessage("die");
        EXPECT_EQ(field.ai().state, State::Dead) << from;
    }
}

// Follow gives way to Idle at once when there is no target, while Run is entered but must not move
// the NPC, although `isRunRandom` is set. At speed 2 the four seconds would otherwise carry it up
// to 8 away.
TEST(NpcStates, WithoutATargetNobodyIsFollowedOrFled) {
    Field field("runningStats: {isRunRandom: true, runningAwayEnabled: true}");
    field.ai().setPlayerObject({});
    field.ai().changeState(State::Follow);
    EXPECT_EQ(field.ai().state, State::Idle);
    field.ai().changeState(State::Run);
    field.wait(4s);
    EXPECT_LT(glm::length(field.place()), 0.1f);
}

// The stop check is listed for Run and the target at 20 is far beyond `maxDistance: 1`, so the
// condition for Idle holds from the start and still must not end the run.
TEST(NpcStates, RunHasNoExit) {
    Field field(
        std::string("state: Run, idleStats: {stopCheckEnabled: true, statesWhereCheck: [Run], maxDistance: 1}, ") +
        RUNS);
    field.wait(6s);
    EXPECT_EQ(field.ai().state, State::Run);
    // The target is on the positive side of z, so fleeing leads to negative z. Six seconds at
    // speed 2 make 12 at most, and the limit of 8 leaves slack for turning and getting up to
    // speed.
    EXPECT_LT(field.place().z, -8);
}

TEST(NpcStates, AnAttackRepeatsUntilTheStateChanges) {
    Field field(
        "state: Attack, attackStats: {performAttackRecursively: true, attackReceiver: Bell, attackFunctionName: "
        "playSound}");
    field.wait(2.5s);
    // Three sounds in 2.5 s fit one attack on entry and one more after each full second. The same
    // count after `die` shows that no repeat is left pending once the state has changed.
    EXPECT_EQ(field.timesHeard("doorbell"), 3);
    field.ai().die();
    field.wait(3s);
    EXPECT_EQ(field.timesHeard("doorbell"), 3);
}

TEST(NpcSteering, APathIsWalkedThereAndBack) {
    Field field("state: FakeTween, tweenStats: {fakePath: Route}");
    // The NPC starts on point 0, so the first point it heads for is 1. Each leg is 4 long and
    // takes about 2 s at speed 2, well inside the 5 s limit.
    for (const int point : {1, 2, 1, 0, 1}) {
        field.waitUntil(
            "the next point", [&] { return field.ai().tweenStats.FakePathPoint() == point; }, 5s);
    }
}

TEST(NpcSteering, APathTurnsBackAtItsEndsOrGoesRound) {
    struct Case {
        std::string path;
        int from;
        std::vector<int> visits;
    };
    const Case cases[] = {
        {"{}", 0, {1, 2, 1, 0, 1}},
        {"{loop: true}", 0, {1, 2, 0, 1}},
        {"{moveDown: true}", 2, {1, 0, 1, 2, 1}},
        {"{moveDown: true, loop: true}", 0, {2, 1, 0, 2}},
    };
    for (const Case& each : cases) {
        Sandbox game;
        FakeTweenPath& path =
            *game.load("- FakeTweenPath: " + each.path + "\n  children: [{places: [[0, 0, 0], [0, 0, 4], [4, 0, 4]]}]")
                 ->get<FakeTweenPath>();
        std::vector<int> visits;
        // Each answer is fed back in as the next question. In the first row point 1 leads to 2 and
        // later to 0, so the path itself remembers its direction, and each case therefore needs a
        // fresh one.
        for (int point = each.from; visits.size() < each.visits.size();)
            visits.push_back(point = path.getNextPoint(point));
        EXPECT_EQ(visits, each.visits) << each.path;
        // The place (2, 0, 4) is 2 away from both point 1 and point 2, and the lower index wins.
        EXPECT_EQ(path.getNearestPoint({2, 0, 4}), 1) << "of two as near, the first";
    }
}

TEST(NpcStates, AStateSoundsItsFirstClipOrElseItsDescribedSound) {
    struct Case {
        std::string audio;
        std::vector<std::string> heard;
    };
    // Without `playAudio` nothing sounds, whatever else is set. A clip list takes precedence over
    // `stateSound`, and three plays give the first clip three times, so the list is neither
    // shuffled nor stepped through.
    const Case cases[] = {
        {"{audioClips: [howl], stateSound: doorbell}", {}},
        {"{playAudio: true, audioClips: [howl, doorbell], stateSound: doorbell}", {"howl", "howl", "howl"}},
        {"{playAudio: true, stateSound: doorbell}", {"doorbell", "doorbell", "doorbell"}},
    };
    for (const Case& each : cases) {
        Sandbox game;
        const auto sound = readValue<StateAudio>(Node::parse(each.audio, "audio.yaml"));
        for (int time = 0; time < 3; ++time) sound.playStateAudio(Vec3(0));
        std::vector<std::string> heard;
        for (const PlayedSound& played : audio().history()) {
            heard.push_back(played.clip);
            // Clips from the list are capped under "AI" and the described sound under
            // "gameSounds", so the two count against different limits.
            EXPECT_EQ(played.capId, each.audio.find("audioClips") != std::string::npos ? "AI" : "gameSounds");
        }
        EXPECT_EQ(heard, each.heard) << each.audio;
    }
}

TEST(NpcSteering, AChaserSlowsForASharpTurnOnlyNearItsPrey) {
    // Squared distances of 4 and 9 on either side of twice the catch distance of 4, the prey square to the right.
    for (const float away : {2.0f, 3.0f}) {
        Field field("state: Chase");
        Object& npc = field.ai().object();
        const Vec3 wanted = glm::normalize(Vec3(1, 0, 0.01f));
        objectNamed("Target").setPosition(npc.position() + wanted * away);
        field.frames();
        const float stillToTurn = angleBetween(npc.forward(), wanted);
        // Beyond 45 degrees the slowed speed is below 2 * 0.71 = 1.41, far enough from the full
        // speed of 2 for the tolerance of 0.05 to tell the two apart.
        ASSERT_GT(stillToTurn, 45);
        // The near chaser keeps only the share of its speed that points at the prey: with 60
        // degrees still to turn it would want 2 * 0.5 = 1. The angle is measured after the frame,
        // because the NPC has already turned a little by then.
        const float expected = away < 2.5f ? 2 * std::cos(glm::radians(stillToTurn)) : 2;
        EXPECT_NEAR(glm::length(field.ai().desiredVelocity), expected, 0.05f) << away;
    }
}

// The wall is 2 wide and stands across the straight line from the NPC to its target at 20. A catch
// leads to Idle by default, and the spheres touch at a distance of 0.6, so a catch from the near
// side ends at about z = 19.4.
TEST(NpcSteering, AChaserGoesRoundAWall) {
    Field field("state: Chase, raycastData: {navigationMask: [Walls]}",
                "- {layer: Walls, at: [0, 0, 5], BoxCollider: {size: [2, 2, 0.4]}}");
    field.waitUntil("the catch", [&] { return field.ai().state == State::Idle; });
    EXPECT_GT(field.place().z, 19);
}

}  // namespace
}  // namespace qm
