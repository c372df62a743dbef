/*
 * Checks the scripts that act on an NPC from outside: replacing its model, handing it a state or
 * new parameters, and passing on clip events. Each test loads a short scene, triggers the script
 * with a message or simply lets frames run, and then reads the result from the NPC, its child
 * objects or the audio history.
 */
#include <gtest/gtest.h>

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/render/renderer.h"
#include "support/sandbox.h"
#include "world/npc/npc_ai.h"

namespace qm {
namespace {

TEST(NpcScripts, AReplacedModelPlaysTheFirstStateInTheOldMaterials) {
    Sandbox sandbox;
    sandbox.definePrefabs("detailed: {Model: dog_01}");
    const Ref<Object> npc = sandbox.load(R"(
- NPC_AI: {animation_: Rough, normalStats: {animationData: sit}}
  Replacer: {highPolyObject: detailed, objToReplace: Rough, rend: skin, ftstp: ~, cashedFTSTP: ~}
  children: [{name: Rough, Model: dog_00, scale: 2}])");
    // Taken before time runs, so that the later comparison is with the material of the old model
    // and not of the new one with itself.
    const MaterialPtr coat = npc->getInChildren<SkinnedRenderer>()->material();
    sandbox.wait(1s);
    // A count of one means that the old child is gone and not merely joined by the new one. The
    // scale check below relies on it, since it takes child 0 to be the replacement.
    ASSERT_EQ(npc->childCount(), 1);
    EXPECT_TRUE(componentOn<Animation>("detailed").isPlaying("sit"));
    EXPECT_EQ(npc->getInChildren<SkinnedRenderer>()->material(), coat);
    EXPECT_EQ(npc->child(0).localScale(), Vec3(2));
}

TEST(NpcScripts, FieldsThatScenesWriteButNothingReadsStillLoad) {
    Sandbox sandbox;
    for (const char* scene :
         {"- ChangeStateParams: {stateToSwitchTo: Idle, checkEnabled: true}", "- DieOnCollision: {playSound: false}"}) {
        EXPECT_NO_THROW(sandbox.load(scene)) << scene;
    }
    sandbox.frames(2);
}

// NPC_AI is loaded disabled, and `proceedChangeAll` both activates it and has the child Script
// hand it FreeRoam. The wanted velocity must still have the length 3 from `speed: 3`, so the
// speeds have to be in place before the state is entered.
TEST(NpcScripts, ACharacterThatIsGivenAStateBeforeItStartsHasItsSpeeds) {
    Sandbox sandbox;
    const Ref<Object> npc = sandbox.load(R"(
- NPC_AI: {enabled: false, speed: 3}
  ActivateNPC: {}
  ActivateNpcsAndRigidbodies: {activateNpcs: [.], changeStates: [Script]}
  children: [{name: Script, InvokeStateChange: {aiToChange: .., newState: FreeRoam}}])");
    sandbox.frames();
    npc->sendMessage("proceedChangeAll");
    sandbox.frames(2);
    EXPECT_EQ(npc->get<NPC_AI>()->state, NPC_AI::AiState::FreeRoam);
    EXPECT_FLOAT_EQ(glm::length(npc->get<NPC_AI>()->desiredVelocity), 3);
}

TEST(NpcScripts, ClipEventsSendTheirMessagesInTurnAndEachOnce) {
    Sandbox game;
    Object& model = *game.load(R"(
- AnimationEventSignals: {receiverData: [{receiver: Bell, method: playSound}, {receiver: Horn, method: playSound}]}
- {name: Bell, PlaySimpleSound: {sound: doorbell, playOnStart: false}}
- {name: Horn, PlaySimpleSound: {sound: howl, playOnStart: false}})");
    // Each message uses up one receiver in list order: the first rings Bell, the second Horn, and
    // the third and fourth find nobody left and must stay silent.
    for (int event = 0; event < 4; ++event) model.sendMessage("sendMessage");
    std::vector<std::string> heard;
    for (const PlayedSound& played : audio().history()) heard.push_back(played.clip);
    EXPECT_EQ(heard, (std::vector<std::string>{"doorbell", "howl"}));
}

TEST(NpcScripts, NewParametersReachOnlyTheNormalStateButEitherStateIsEntered) {
    Sandbox game;
    game.load(R"(
- name: Npc
  NPC_AI: {speed: 3}
  ChangeStateParams: {stateToModify: Normal, newStateParams: {speed: 5, turnSpeed: 2}, isFacing: true}
- {name: ToIdle, ChangeStateParams: {aiToChange: Npc, stateToModify: Idle, newStateParams: {speed: 7}}})");
    game.frames();
    NPC_AI& ai = componentOn<NPC_AI>("Npc");
    // Leaving Normal first makes the check after the message meaningful, as the NPC would
    // otherwise already be in the expected state.
    ai.changeState(NPC_AI::AiState::Idle);

    objectNamed("Npc").sendMessage("changeStateParams");
    EXPECT_EQ(ai.state, NPC_AI::AiState::Normal);
    EXPECT_EQ(ai.speed, 5);
    EXPECT_EQ(ai.normalStats.turnSpeed, 2);
    EXPECT_TRUE(ai.normalStats.isFacingPlayer);

    // Idle is entered, but the speed of 7 is dropped: the NPC returns to its own 3, while the
    // Normal record keeps the 5 it was given before.
    objectNamed("ToIdle").sendMessage("changeStateParams");
    EXPECT_EQ(ai.state, NPC_AI::AiState::Idle);
    EXPECT_EQ(ai.speed, 3) << "the idle record keeps the character's own speed";
    EXPECT_EQ(ai.normalStats.speed, 5);
}

}  // namespace
}  // namespace qm
