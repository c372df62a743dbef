#include <gtest/gtest.h>

#include "platform/animation/animation.h"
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
  Replacer: {highPolyObject: detailed, objToReplace: Rough, rend: skin}
  children: [{name: Rough, Model: dog_00, scale: 2}])");
    const MaterialPtr coat = npc->getInChildren<SkinnedRenderer>()->material();
    sandbox.wait(1s);
    ASSERT_EQ(npc->childCount(), 1);
    EXPECT_TRUE(componentOn<Animation>("detailed").isPlaying("sit"));
    EXPECT_EQ(npc->getInChildren<SkinnedRenderer>()->material(), coat);
    EXPECT_EQ(npc->child(0).localScale(), Vec3(2));
}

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

}  // namespace
}  // namespace qm
