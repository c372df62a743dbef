/*
 * Swaps materials on a group of props and reads the names in their renderer slots to see what
 * changed. The fixture's controller gathers members both from a list and from the objects below
 * it, and one frame is run so that its automatic swap is done before a test begins. SwapAll and
 * RevertAll then act on all members together.
 */
#include "content/swap_shader.h"

#include <gmock/gmock.h>

#include "content/swap_shader_controller.h"
#include "platform/render/renderer.h"
#include "support/sandbox.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Names come in slot order, so a test can tell which slot was touched.
std::vector<std::string> materialsOf(std::string_view object) {
    std::vector<std::string> names;
    for (const MaterialPtr& material : componentOn<Renderer>(object).materials()) names.push_back(material->name);
    return names;
}

class SwapShaderTest : public testing::Test {
protected:
    SwapShaderTest() {
        // Slots count from 0, so the first mapping replaces glass. The second points past the
        // three slots and the third has no renderer; both must do nothing.
        sandbox.definePrefabs(R"(
swapping_prop:
  Renderer: [standard, glass, glow]
  SwapShader:
    rendererMappings:
      - {targetRenderer: ., newMaterial: beam, materialToSwap: 1}
      - {targetRenderer: ., newMaterial: beam, materialToSwap: 3}
      - {newMaterial: beam}
)");
        sandbox.load(R"(
- name: Group
  SwapShaderController: {swapShaders: [Vase, ""], membersBelow: ., autoSwap: true}
  children:
    - {name: Lamp, prefab: swapping_prop}
    - {name: Fancy, prefab: swapping_prop, SwapShader: {minQualityToSwap: 1}}
- {name: Vase, prefab: swapping_prop}
- {name: Shards, prefab: swapping_prop}
)");
        sandbox.frames();
    }

    SwapShaderController& group() { return componentOn<SwapShaderController>("Group"); }

    Sandbox sandbox;
};

TEST_F(SwapShaderTest, OneSlotIsSwappedWhereTheQualityAllowsAndComesBackAfterTwoSwaps) {
    // The second swap, after the automatic one. The material remembered for the way back must
    // still be glass and not the beam that is already in the slot.
    group().SwapAll();
    EXPECT_TRUE(group().Swapped());
    EXPECT_THAT(materialsOf("Vase"), ElementsAre("standard", "beam", "glow"));
    EXPECT_THAT(materialsOf("Lamp"), ElementsAre("standard", "beam", "glow"));
    // This prop asks for at least quality 1, so it sits out the swap.
    EXPECT_THAT(materialsOf("Fancy"), ElementsAre("standard", "glass", "glow"));

    // A member that no longer exists must not keep the rest from being reverted.
    objectNamed("Lamp").destroy();
    sandbox.frames();
    group().RevertAll();
    EXPECT_FALSE(group().Swapped());
    EXPECT_THAT(materialsOf("Vase"), ElementsAre("standard", "glass", "glow"));
}

TEST_F(SwapShaderTest, AReplacementTakesOverAMembership) {
    // Undoes the automatic swap, so that the beam seen below comes from the new member and Vase
    // starts out clean.
    group().RevertAll();
    // Shards is neither listed nor below Group, so it becomes a member only by taking Vase's
    // place.
    componentOn<SwapShader>("Vase").swapInController(componentOn<SwapShader>("Shards"));
    group().SwapAll();
    EXPECT_EQ(materialsOf("Shards")[1], "beam");
    EXPECT_EQ(materialsOf("Vase")[1], "glass");
}

}  // namespace
}  // namespace qm
