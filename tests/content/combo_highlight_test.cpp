/*
 * Plays a level with a small combo in the dog's path and watches the pulse of its props' materials
 * before the combo, after it and on a second visit.
 */
#include <gtest/gtest.h>

#include "flow/scoring/combo.h"
#include "platform/render/renderer.h"
#include "support/level_visit.h"

namespace qm {
namespace {

const Material& lookOf(const char* prop) {
    return *componentOn<Renderer>(prop).material();
}

TEST(ComboHighlight, GoesWhenTheComboIsDoneAndDoesNotComeBack) {
    LevelVisit game(R"(
- prefab: combo
  name: Vases
  with: {id: vases, label: Vases, hits: 3}
  children:
    - {prefab: crashing_prop, with: {model: example_vase}, at: [0, 0, 1], repeat: {count: 4, step: [0, 0, 0.35]}}
    - {prefab: scoring_prop, name: Plain, with: {model: example_chair}, at: [9, 0, 0]}
    - {prefab: scoring_prop, name: Tinted, Model: {name: example_chair, material: "#ff0000"}, at: [9, 0, 2]}
- {prefab: scoring_prop, name: Outsider, with: {model: example_chair}, at: [9, 0, 4]}
)");
    game.enter("House_0_0");
    game.wait(3s);
    EXPECT_GT(lookOf("Plain").pulse, 0);
    EXPECT_GT(lookOf("Tinted").pulse, 0);
    // The pulse must not cost a prop its own tint.
    EXPECT_EQ(lookOf("Tinted").color, (Color{1, 0, 0}));
    EXPECT_EQ(lookOf("Outsider").pulse, 0);

    game.hold(Key::W, 1s).wait(1s);
    ASSERT_TRUE(componentOn<Combo>("Vases").completed());
    EXPECT_EQ(lookOf("Plain").pulse, 0);
    EXPECT_EQ(lookOf("Tinted").pulse, 0);

    game.enter("House_0_0");
    EXPECT_EQ(lookOf("Plain").pulse, 0);
}

}  // namespace
}  // namespace qm
