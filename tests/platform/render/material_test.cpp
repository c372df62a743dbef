/*
 * Reads a material from YAML text and compares it field by field, then does the same for an empty
 * description to pin the defaults, and last checks that unknown keys raise a `DataError`.
 */
#include "platform/render/material.h"

#include <gmock/gmock.h>

#include "platform/core/node.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Material, ReadsEachKeyIntoItsFieldAndRefusesOthers) {
    const Node node = Node::parse(R"(
color: [0.5, 0.25, 1, 0.5]
emission: "#ff0000"
rim: [0, 1, 0]
pulse: 2
textureOffset: [0.5, 0.25]
textureScale: 3
vertexColors: false
unlit: true
blended: true
additive: true
doubleSided: true
sky: {zenith: [0, 0, 1], horizon: [1, 1, 0], cloudColor: [1, 0, 1], clouds: 3, stars: 40,
      lightFromAbove: [1, 2, 3], lightFromBelow: 0.5, paleness: 0.75}
)",
                                  "dusk.yaml");
    // The name comes from the first argument; the text has no key for it.
    const Material dusk = Material::read("dusk", node);
    EXPECT_EQ(dusk.name, "dusk");
    EXPECT_EQ(dusk.color, (Color{0.5f, 0.25f, 1, 0.5f}));
    // A colour may be text or a list, and without a fourth number its alpha is 1.
    EXPECT_EQ(dusk.emission, (Color{1, 0, 0, 1}));
    EXPECT_EQ(dusk.rim, (Color{0, 1, 0, 1}));
    EXPECT_EQ(dusk.pulse, 2);
    EXPECT_EQ(dusk.textureOffset, Vec2(0.5f, 0.25f));
    // A single number fills both axes here, as it fills all three parts of `lightFromBelow`.
    EXPECT_EQ(dusk.textureScale, Vec2(3));
    EXPECT_FALSE(dusk.vertexColors);
    EXPECT_TRUE(dusk.unlit && dusk.blended && dusk.additive && dusk.doubleSided);
    EXPECT_EQ(dusk.sky.zenith, (Color{0, 0, 1, 1}));
    EXPECT_EQ(dusk.sky.horizon, (Color{1, 1, 0, 1}));
    EXPECT_EQ(dusk.sky.cloudColor, (Color{1, 0, 1, 1}));
    EXPECT_EQ(dusk.sky.clouds, 3);
    EXPECT_EQ(dusk.sky.stars, 40);
    EXPECT_EQ(dusk.sky.lightFromAbove, Vec3(1, 2, 3));
    EXPECT_EQ(dusk.sky.lightFromBelow, Vec3(0.5f));
    EXPECT_EQ(dusk.sky.paleness, 0.75f);

    // Vertex colours are on by default, so the `false` above shows that the key is really read.
    const Material plain = Material::read("plain", Node::parse("{}", "plain.yaml"));
    EXPECT_EQ(plain.color, Color::white());
    EXPECT_TRUE(plain.vertexColors);
    EXPECT_EQ(plain.sky.clouds, 0);

    // The message gives file and line, then the known keys in order; a key put before `rim` would
    // change the expected text.
    EXPECT_THAT([] { Material::read("x", Node::parse("{colour: [1, 0, 0]}", "x.yaml")); },
                ThrowsMessage<DataError>(HasSubstr("x.yaml:1: unknown key 'colour' (known: color, emission, rim")));
    // The nested map is checked against its own list of keys, so a near miss such as `cloud` is
    // not passed over.
    EXPECT_THAT([] { Material::read("x", Node::parse("{sky: {cloud: 2}}", "x.yaml")); },
                ThrowsMessage<DataError>(HasSubstr("unknown key 'cloud' (known: zenith, horizon, cloudColor")));
}

}  // namespace
}  // namespace qm
