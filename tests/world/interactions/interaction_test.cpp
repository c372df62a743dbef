/*
 * Teleports a dog into trigger spots in a tiny level and drives the InteractionController through
 * offering, starting, stopping and finishing them. The fixture loads the level, hands the dog to
 * the controller and gives each test short helpers for moving, starting and reading results. Cut
 * scenes are Sequences with timed events, so tests wait to just before and just after an event to
 * pin down when its effect happens. Gold, points and stored completion counts show what a finished
 * spot has paid and remembered.
 */
#include "world/interactions/interaction.h"

#include <gtest/gtest.h>

#include "character/camera/camera_controller.h"
#include "character/movement/move_state.h"
#include "content/swap_shader_controller.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/scoring/point_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/sequencer/sequence.h"
#include "state/prefs_keys_interactions.h"
#include "support/sandbox.h"

namespace qm {
namespace {

// The dog starts at x = -9, well away from the spots around the origin, so nothing is offered
// until a test moves it. Its list of available interactions lacks bath, which tests use as the one
// it may not do.
constexpr const char* LEVEL = R"(
- {layer: Ground, at: [0, -0.5, 0], BoxCollider: {size: [99, 1, 99]}}
- {name: GameplayResources, GameplayResources: {}}
- name: Cameras
  at: [0, 2, -3]
  CameraController: {cameraCinematic: Cinematic}
  children: [{name: Cinematic, Camera: {}, MoveCameraCinematic: {}}]
- {name: MovementController, MovementController: {camController: Cameras}}
- {name: InteractionController, InteractionController: {moveController: MovementController}}
- name: Player
  layer: Player
  at: [-9, 0, 0]
  Body: {mass: 20, freeze: Rotation}
  SphereCollider: {radius: 0.2, center: [0, 0.2, 0]}
  InteractionStats: {interactionsAvailable: [start, eat, scratch], interaractionEatHandle: Mouth}
  children: [{name: Mouth, at: [0, 0, 0.4]}])";

// A trigger sphere of radius 1 that offers eat. Tests override single fields of Interaction, and
// the type stays eat unless they name another.
constexpr const char* SPOT =
    "spot: {layer: PlayerTriggers, SphereCollider: {radius: 1, trigger: true}, Interaction: eat}";

class Interactions : public testing::Test {
protected:
    Interactions() {
        GameState::setMultiplayerMode(false);
        game.definePrefabs(SPOT);
        game.load(LEVEL);
        // Needs the level loaded, because both the controller and the dog come from it.
        controller().setPlayer(dog());
        GameState::Instance()->timeChallenge = true;  // so that awards add up
        game.frames();
    }

    static InteractionController& controller() { return *InteractionController::Instance(); }
    static Object& dog() { return objectNamed("Player"); }
    static int gold() { return GameplayResources::Instance()->Gold(); }
    static int points() { return PointController::Instance()->Points(); }
    // Gives the name of the object that holds the active spot, or an empty string when there is
    // none, so tests can compare without checking for null.
    static std::string active() {
        return controller().activeInteraction ? controller().activeInteraction->object().name() : "";
    }

    // Jumps to the place instead of walking. The three frames let the triggers report who entered
    // and left before the caller checks.
    void walkTo(float x) {
        dog().setPosition({x, 0, 0});
        game.frames(3);
    }
    void walkInAndStart(float x = 0) {
        walkTo(x);
        controller().startActiveInteraction();
    }
    /// Plays events outside any spot, up to a time.
    void play(const std::string& children, double seconds = 0) {
        game.load("- Sequence: {}\n  children:" + children)->get<Sequence>()->play();
        game.wait(seconds);
    }

    Sandbox game;
};

// Allows 5 mm of error and names the object in the message, since several calls often follow one
// another.
void expectAt(std::string_view name, Vec3 position) {
    EXPECT_NEAR(glm::distance(objectNamed(name).position(), position), 0, 0.005) << name;
}

TEST_F(Interactions, OneSpotAtATimeIsOfferedToADogThatMayDoIt) {
    game.load(R"(
- {prefab: spot, name: Meal}
- {prefab: spot, name: Post, at: [1.5, 0, 0], Interaction: scratch}
- {prefab: spot, name: Bath, at: [6, 0, 0], Interaction: bath}
- {prefab: spot, name: Hidden, at: [9, 0, 0], Interaction: {ignoreCollision: true}})");
    walkTo(0);
    // At 0.75 the dog is inside both Meal, which reaches to 1, and Post, which begins at 0.5.
    // Stepping in and out of Post must not take the offer away from Meal.
    walkTo(0.75);
    walkTo(0);
    EXPECT_EQ(active(), "Meal");
    EXPECT_TRUE(controller().InteractionButtonVisible());

    // The spot at 6 wants an interaction the dog does not have, and the one at 9 ignores
    // collisions.
    for (float x : {6, 9}) {
        walkTo(x);
        EXPECT_EQ(active(), "") << x;
        EXPECT_FALSE(controller().InteractionButtonVisible());
    }
    // Meal was offered at this very place before, so the flag alone makes the difference.
    GameState::Instance()->parentSwitched = true;
    walkTo(0);
    EXPECT_EQ(active(), "");
}

TEST_F(Interactions, ACutSceneCarriesDogAndCameraThenFreesPaysAndRemembers) {
    game.load(R"(
- {name: Food}
- prefab: spot
  name: Meal
  Interaction: {playerHandle: Carrier, cameraHandle: Eye, cinematicFirstTime: true, objectToDisappear: Food,
                pointsForCompletion: 35, rewardFirstTime: {type: Money, gold: 999}}
  Sequence: {}
  children:
    - {name: Carrier}
    - {name: Eye}
    - {name: Place, at: [3, 1, 0], rotation: [20, 90, 0]}
    - MatchObject: {on: Carrier, for: 1, objectToMatch: Place}
    - MoveObject: {on: Eye, for: 1, path: [[0, 5, 0]]}
    - CustomEndSequence: {at: 2})");
    walkInAndStart(0.5);
    // The handle has jumped to where the camera stands, so the move towards (0, 5, 0) starts
    // without a cut.
    expectAt("Eye", {0, 2, -3});
    // Both moves are done after one second and the end comes at two, so this moment shows dog and
    // camera at their goals with nothing paid yet.
    game.wait(1.9);
    EXPECT_TRUE(GameState::Instance()->cinematicAcive);
    expectAt("Player", {3, 1, 0});
    expectAt("Cinematic", {0, 5, 0});
    EXPECT_EQ(gold(), 0);

    game.wait(1.5);
    EXPECT_FALSE(GameState::Instance()->cinematicAcive || controller().InteractionActive());
    EXPECT_FALSE(componentOn<CameraController>("Cameras").cameraCinematicActive);
    EXPECT_FALSE(dog().parent() || Object::find("Food"));
    // Place is at height 1, so the dog has to be let go and drop to the ground.
    expectAt("Player", {3, 0, 0});
    // Place is pitched by 20 degrees and turned by 90. The dog keeps the turn but must stand level
    // again.
    EXPECT_NEAR(angleBetween(dog().forward(), RIGHT), 0, 0.1);
    // The spot names 999 gold while 300 is expected to arrive, so the reward does not reach the
    // wallet in full.
    EXPECT_EQ(gold(), 300);
    EXPECT_EQ(points(), 35);
    EXPECT_EQ(PrefsKeysInteractions::getCompletedCount("eat"), 1);

    // The spot is done, so coming back to it brings no new offer.
    walkTo(0);
    EXPECT_EQ(active(), "");
}

TEST_F(Interactions, WithoutACutSceneASpotPaysAtOnceAndLessOnALaterVisit) {
    const char* meal = R"(
- prefab: spot
  Interaction: {startAutomatically: true, rewardFirstTime: {type: Money, gold: 100}, rewardNextTime: {type: Money, gold: 7}})";
    game.load(meal);
    walkTo(0);
    EXPECT_EQ(gold(), 100);
    // A second copy of the spot appears around the waiting dog and starts by itself. The stored
    // count makes it a later visit, so it adds 7 to the 100.
    game.load(meal);
    game.frames(3);
    EXPECT_EQ(gold(), 107);
    EXPECT_EQ(PrefsKeysInteractions::getCompletedCount("eat"), 2);
}

TEST_F(Interactions, ASpotOfOneLevelIsStoredForThatLevelAndHighlightedUntilDone) {
    game.load("- {name: Levels, Levels: {}}");
    // Leaves its spot in the scene at the origin. The eat spot made by the second call is
    // therefore the one that walkInAndStart begins further down.
    const auto isHighlighted = [this](std::string_view type) {
        // Doubled braces come out of fmt as single ones; the lone pair takes the type.
        const Ref<Object> spot = game.load(fmt::format(
            "- {{prefab: spot, Interaction: {{type: {}, isLevelExlusive: true}}, SwapShaderController: {{}}}}", type));
        spot->get<Interaction>()->onLevelSet();
        return spot->get<SwapShaderController>()->Swapped();
    };
    EXPECT_FALSE(isHighlighted("bath"));
    EXPECT_TRUE(isHighlighted("eat"));
    walkInAndStart();
    EXPECT_EQ(PrefsKeysInteractions::getCompletedCount("eat", Levels::Instance()->getActiveLevel()), 1);
    // The completion is stored under the level, so the entry that holds for the whole game has to
    // stay unset.
    EXPECT_FALSE(PrefsKeysInteractions::getInteractionFinished("eat"));
    EXPECT_FALSE(isHighlighted("eat"));
}

TEST_F(Interactions, TheEndOfAStartSpotLetsTheDogWalk) {
    game.load(R"(
- prefab: spot
  name: Start
  Interaction: {type: start, savePrefsOnStart: true, ignoreCollision: true}
  SetAutomaticAndStartInteraction: .
  Sequence: {}
  CustomEndSequence: {at: 1})")
        ->sendMessage("proceed");
    // Finished is stored at the start already, before the event at one second ends the sequence,
    // while the count below is checked after the end.
    EXPECT_TRUE(PrefsKeysInteractions::getInteractionFinished("start"));
    EXPECT_EQ(MoveState::Instance()->currentMoveState, MoveState::moveState::None);
    game.wait(1.1);
    EXPECT_EQ(MoveState::Instance()->currentMoveState, MoveState::moveState::Walk);
    EXPECT_EQ(PrefsKeysInteractions::getCompletedCount("start"), 1);
}

TEST_F(Interactions, LeavingATwinSpotDoesNotStrandTheDogInARunningOne) {
    game.load(R"(
- {prefab: spot, name: Meal, Sequence: {}, CustomEndSequence: {at: 1}}
- {prefab: spot, name: Twin})");
    walkInAndStart();
    // The dog leaves both spots at once. The exit from Twin must not clear Meal, or nobody would
    // be left to end its sequence and release the dog.
    walkTo(5);
    EXPECT_EQ(active(), "Meal");
    // Together with the three frames of walkTo this passes the end event at one second.
    game.wait(1);
    EXPECT_EQ(dog().get<Body>()->constraints(), Freeze::Rotation);
}

TEST_F(Interactions, TheCutSceneOfAStoppedSpotNeitherEndsNorPaysTheNext) {
    game.load(R"(
- prefab: spot
  Sequence: {}
  children:
    - PartialResourcesAndProgress: {at: 1, for: 1}
    - FinishInteractionOnly: {at: 1}
    - CustomEndSequence: {at: 2}
- {prefab: spot, name: Next, at: [5, 0, 0], Interaction: {objectToDisappear: .}, Sequence: {}, CustomEndSequence: {at: 9}})");
    walkInAndStart();
    // Stopped at once, before any of the events at one and two seconds is due.
    controller().stopActiveInteraction();
    walkInAndStart(5);
    // Three seconds cover the whole schedule of the stopped spot, while Next runs until nine. Any
    // end or payment seen now would have come from the wrong sequence.
    game.wait(3);
    EXPECT_EQ(active(), "Next");
    EXPECT_TRUE(controller().InteractionActive());
    EXPECT_EQ(points(), 0);
}

TEST_F(Interactions, FinishingOnlyKeepsTheObjectUntilTheEventEnds) {
    const Ref<Object> meal = game.load(R"(
- {prefab: spot, Interaction: {objectToDisappear: ., playerHandle: .}, Sequence: {}, FinishInteractionOnly: {at: 1, for: 1}})");
    walkInAndStart();
    // The event lasts from second 1 to second 2. At 1.5 the interaction is over but the object
    // still stands; at 2.5 the object is gone.
    game.wait(1.5);
    EXPECT_FALSE(controller().InteractionActive());
    EXPECT_TRUE(meal);
    game.wait(1);
    EXPECT_FALSE(meal);
    // The spot was also the dog's handle, so the dog must have been detached before the spot was
    // destroyed.
    EXPECT_TRUE(Object::find("Player"));
}

TEST_F(Interactions, PartialPaymentsComeInWholeInstalments) {
    struct Case {
        int seconds, points, gold;
    };
    // In 10 s: 3 points every 0.3 s, and 4 gold every 1.33 s. In 5 s: 5 points every 0.25 s, and 7 gold every 1.17 s.
    for (const Case& expected : {Case{10, 99, 28}, Case{5, 100, 28}}) {
        // Totals carry over from the first case to the second, so the checks compare differences.
        const int pointsBefore = points();
        const int goldBefore = gold();
        const Ref<Object> meal = game.load(fmt::format(R"(
- prefab: spot
  Interaction: {{givePartialResourcesFirstTime: true, rewardFirstTime: {{type: Money, gold: 30, gems: 5}}, saveToPrefs: false}}
  Sequence: {{}}
  PartialResourcesAndProgress: {{for: {}, giveResources: true}})",
                                                       expected.seconds));
        walkInAndStart();
        const int gems = GameplayResources::Instance()->Gems();
        // Dividing by 2.0 keeps the fraction: half of 5 is 2.5, where integer division would give
        // 2.
        game.wait(expected.seconds / 2.0);
        EXPECT_NEAR(meal->get<Interaction>()->fractionCompleted, 0.5, 0.01);
        EXPECT_NEAR(points() - pointsBefore, 50, 5);
        game.wait(expected.seconds);
        EXPECT_EQ(meal->get<Interaction>()->fractionCompleted, 1);
        EXPECT_EQ(points() - pointsBefore, expected.points);
        EXPECT_EQ(gold() - goldBefore, expected.gold);
        // The reward names 5 gems, but the partial payment covers points and gold and leaves the
        // gems alone.
        EXPECT_EQ(GameplayResources::Instance()->Gems(), gems);
        // Frees the controller so that the spot of the next case can become active.
        controller().stopActiveInteraction();
    }
}

TEST_F(Interactions, EventsPlacePointsNamedDirectlyOrByTheHub) {
    play(R"(
    - {name: Hub, InteractionHub: {interactionPositions: [Bowl, Facing]}}
    - {name: Bowl, at: [0, 0, 5]}
    - {name: Facing, at: [4, 3, 0], yaw: 90}
    - {name: Exit}
    - {name: Turn}
    - {name: Home}
    - {name: Carrier}
    - CorrectCatInteractionPoint: {hub: Hub, goToPointIndex: 0, goFromPointIndex: 1, gotoPoint: Exit, interactionType: eat}
    - CorrectEndPoint: {hub: Hub, goToPointIndex: 2, goToPoint: Exit, goFromPoint: Facing}
    - SetRotateToPoint: {pointToSet: Turn, customHandler: Bowl, rotateTowards: Facing}
    - MatchFinalCameraPointWithActiveCamera: {finalCameraPoint: Home, for: 0.1}
    - MatchObjectExtended: {on: Carrier, hub: Hub, matchObjectIndex: 1})",
         0.2);
    // Points for eating back off by 0.4, which is how far the Mouth sits in front of the dog. Bowl
    // moves from z = 5 to 4.6 and takes its yaw of 90 from Facing.
    expectAt("Bowl", {0, 0, 4.6});
    EXPECT_NEAR(objectNamed("Bowl").eulerAngles().y, 90, 0.01);
    // Facing looks along +x from (4, 3, 0), so stepping back 0.4 gives x = 3.6 at the same height.
    expectAt("Exit", {3.6, 3, 0});
    expectAt("Turn", {0, 0, 4.6});
    // Turn sits on the corrected Bowl, and the direction to Facing is flattened: its height of 3
    // is ignored, which leaves (4, 0, -4.6).
    EXPECT_NEAR(angleBetween(objectNamed("Turn").forward(), {4, 0, -4.6}), 0, 0.1);
    expectAt("Home", {0, 2, -3});
    EXPECT_EQ(objectNamed("Home").parent(), objectNamed("Hub").parent());
    expectAt("Carrier", {4, 3, 0});
}

TEST_F(Interactions, ALookTurnsHoldsAndIsTakenBack) {
    play(R"(
    - {name: Head}
    - {name: Bird, at: [1, 0, 0]}
    - LookatEvent: {on: Head, for: 3.6, objectToLookAt: Bird, revertRotationAfterFinished: true})");
    // The waits add up to 0.5, 2.5, 3.5 and 3.7 seconds. The head is halfway to the bird at first,
    // then holds at 90, is halfway back, and faces ahead again once the event has ended at 3.6.
    for (const auto& [seconds, yaw] : {std::pair(0.5, 45), {2, 90}, {1, 45}, {0.2, 0}}) {
        game.wait(seconds);
        EXPECT_NEAR(objectNamed("Head").eulerAngles().y, yaw, 0.5);
    }
}

TEST_F(Interactions, EventsSendMessagesAndEndTheirLoops) {
    play(R"(
    - {name: Hub, InteractionHub: {eventReceivers: [{receiver: Bell, method: play}]}}
    - {name: Bell, Sequence: {}, PlaySound: {sound: gold_sound}}
    - {name: Tap, AudioSource: {}}
    - CallCustomMethod: {hub: Hub, sendMessageIndex: 1, eventReceiver: Bell, methodName: play}
    - CallCustomMethod: {hub: Hub, sendMessageIndex: 0}
    - CallCustomMethod: {eventReceiver: Bell, methodName: play}
    - PlaySoundEffect: {for: 5, sound: collectible_2, soundAudioSource: Tap, isLoop: true, endLoopOnEnd: true})",
         4.9);
    // Three events ask Bell to play and the sound is expected twice, so the count is not one for
    // each event.
    EXPECT_EQ(audio().timesPlayed("gold_sound"), 2);
    EXPECT_EQ(audio().countPlaying("collectible_2"), 1);
    // Passes the end of the event at 5 seconds, where the loop has to stop by itself.
    game.wait(0.2);
    EXPECT_EQ(audio().countPlaying("collectible_2"), 0);
}

}  // namespace
}  // namespace qm
