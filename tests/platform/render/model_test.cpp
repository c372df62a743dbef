#include "platform/render/model.h"

#include <array>
#include <bit>

#include <gmock/gmock.h>

#include "platform/animation/animation.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/render/asset_codecs.h"
#include "platform/render/renderer.h"
#include "support/sandbox.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Model, DataCanReferToItsBonesAndACloneHasItsOwn) {
    Sandbox sandbox;
    const Ref<Object> dog = sandbox.load(R"(
- layer: 15
  Model: {name: dog_00, material: glow}
  Animation: walk
  set: {HatGrip: {children: [{name: Hat}]}}
)");
    EXPECT_EQ(objectNamed("Hat").parent()->name(), "HatGrip");
    EXPECT_EQ(objectNamed("skin").layer(), 15);
    EXPECT_TRUE(dog->get<Animation>()->isPlaying("walk"));

    const Ref<Object> clone = instantiate(*dog);
    const Ref<SkinnedRenderer> skin = clone->getInChildren<SkinnedRenderer>();
    EXPECT_EQ(skin->mesh(), dog->getInChildren<Renderer>()->mesh());
    EXPECT_EQ(skin->material(), Material::find("glow"));
    for (const Ref<Object>& bone : skin->bones) EXPECT_TRUE(bone->isSelfOrBelow(*clone));
}

TEST(LoadedAssets, AreSharedWithinAnEngineAndEndWithIt) {
    struct Found {
        ModelPtr model;
        ClipPtr clip;
        MaterialPtr material, tint;
        TexturePtr texture;
    };
    const auto findAll = [] {
        return Found{Model::find("dog_00"), Clip::find("shake_top"), Material::find("tv_programme"),
                     detail::parseMaterial(Node::parse("'#ff8000'", "tint")), Texture::find("coat_beagle")};
    };
    std::weak_ptr<const Model> model;
    std::weak_ptr<const Clip> clip;
    std::weak_ptr<Material> material, tint;
    std::weak_ptr<Texture> texture;
    {
        const Sandbox sandbox;
        const Found first = findAll();
        const Found again = findAll();
        ASSERT_TRUE(first.model && first.clip && first.material && first.tint && first.texture);
        EXPECT_EQ(again.model, first.model);
        EXPECT_EQ(again.clip, first.clip);
        EXPECT_EQ(again.material, first.material);
        EXPECT_EQ(again.tint, first.tint);
        EXPECT_EQ(again.texture, first.texture);
        model = first.model, clip = first.clip, material = first.material, tint = first.tint, texture = first.texture;
    }
    EXPECT_TRUE(model.expired() && clip.expired() && material.expired() && tint.expired() && texture.expired());

    const Sandbox next;
    EXPECT_TRUE(findAll().model);
}

TEST(Model, EqualKeysAreHeldOnceAcrossTracksAndModels) {
    const Sandbox sandbox;
    const ModelPtr cook = Model::find("person_cook"), boy = Model::find("person_boy");
    ASSERT_TRUE(cook && boy);
    const auto trackOf = [](const Model& model, const Clip& like, const Track& track) -> const Track* {
        for (const ClipPtr& clip : model.clips) {
            if (clip->name != like.name) continue;
            for (const Track& other : clip->tracks) {
                if (other.target == track.target && other.property == track.property) return &other;
            }
        }
        return nullptr;
    };
    int shared = 0;
    for (const ClipPtr& clip : cook->clips) {
        for (const Track& track : clip->tracks) {
            EXPECT_TRUE(track.times.shares(clip->tracks.front().times) ||
                        !std::ranges::equal(track.times, clip->tracks.front().times));
            const Track* same = trackOf(*boy, *clip, track);
            ASSERT_TRUE(same) << clip->name << " " << track.target;
            const bool equal = std::ranges::equal(same->values, track.values, [](Vec4 a, Vec4 b) {
                using Bits = std::array<std::uint32_t, 4>;
                return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
            });
            EXPECT_EQ(same->values.shares(track.values), equal) << clip->name << " " << track.target;
            shared += equal;
        }
    }
    EXPECT_GT(shared, 100);
}

TEST(Model, UnknownNamesAreMistakesInTheData) {
    Sandbox sandbox;
    for (const char* yaml :
         {"- Model: nonesuch", "- Model: {name: dog_00, material: nonesuch}",
          "- Model: {name: dog_00, materials: {nonesuch: glow}}", "- Animation: {clips: [nonesuch]}"}) {
        EXPECT_THAT([&] { sandbox.load(yaml); }, ThrowsMessage<DataError>(HasSubstr("nonesuch"))) << yaml;
    }
}

TEST(Model, ADamagedFileIsNamed) {
    const TemporaryFolder folder;
    const std::string whole = readFile(assetPath("models/dog_00.glb")).value();
    const auto file = folder.path() / "chewed.glb";
    ASSERT_TRUE(writeFile(file, whole.substr(0, whole.size() / 2)));

    EXPECT_THAT([&] { Model::load(file); }, ThrowsMessage<DataError>(HasSubstr("chewed.glb")));
    EXPECT_THAT([&] { Picture::load(file); }, ThrowsMessage<std::runtime_error>(HasSubstr("chewed.glb")));
}

/// A binary model of one square whose four corners have the colours `corners`, linear and as 16-bit numbers.
std::string squareWithColors(const std::array<std::array<std::uint16_t, 4>, 4>& corners) {
    std::string json = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
                       R"("meshes":[{"primitives":[{"attributes":{"POSITION":0,"COLOR_0":1},"indices":2}]}],)"
                       R"("buffers":[{"byteLength":104}],"bufferViews":[{"buffer":0,"byteLength":48},)"
                       R"({"buffer":0,"byteOffset":48,"byteLength":32},{"buffer":0,"byteOffset":80,"byteLength":24}],)"
                       R"("accessors":[{"bufferView":0,"componentType":5126,"count":4,"type":"VEC3",)"
                       R"("min":[0,0,0],"max":[1,1,0]},{"bufferView":1,"componentType":5123,"normalized":true,)"
                       R"("count":4,"type":"VEC4"},{"bufferView":2,"componentType":5125,"count":6,"type":"SCALAR"}]})";
    json.resize((json.size() + 3) / 4 * 4, ' ');
    std::string bin;
    const auto put = [&bin](const auto& value) { bin.append(reinterpret_cast<const char*>(&value), sizeof value); };
    for (const std::array<float, 3> corner : {std::array{0.f, 0.f, 0.f}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}) put(corner);
    for (const auto& color : corners) put(color);
    for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) put(index);

    std::string glb;
    const auto word = [&glb](std::uint32_t value) { glb.append(reinterpret_cast<const char*>(&value), 4); };
    glb += "glTF";
    word(2);
    word(std::uint32_t(12 + 8 + json.size() + 8 + bin.size()));
    word(std::uint32_t(json.size()));
    glb += "JSON" + json;
    word(std::uint32_t(bin.size()));
    glb += std::string("BIN\0", 4) + bin;
    return glb;
}

TEST(Model, EachVertexKeepsItsOwnColor) {
    constexpr std::uint16_t FULL = 65535;
    const std::array<std::uint16_t, 4> red{FULL, 0, 0, FULL}, green{0, FULL, 0, FULL}, clear{0, 0, 0, 0};
    const TemporaryFolder folder;
    const auto file = folder.path() / "square.glb";
    for (const auto& corners : {std::array{red, red, green, red}, std::array{clear, red, red, clear}}) {
        ASSERT_TRUE(writeFile(file, squareWithColors(corners)));
        const Model model = Model::read(file);
        ASSERT_TRUE(model.nodes.at(0).mesh);
        const std::vector<Vertex>& vertices = model.nodes[0].mesh->vertices;
        ASSERT_EQ(vertices.size(), 4u);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const auto& [r, g, b, a] = corners[corner];
            const Pixel expected{std::uint8_t(r / 257), std::uint8_t(g / 257), std::uint8_t(b / 257),
                                 std::uint8_t(a / 257)};
            EXPECT_EQ(vertices[corner].color, expected) << "corner " << corner;
        }
    }
}

TEST(Picture, SurvivesAPngAndRefusesHalfOfOne) {
    Picture picture(30, 20, {10, 20, 30, 40});
    picture.at(29, 1) = {255, 0, 128, 255};
    const std::vector<std::uint8_t> png = picture.encodePng();
    EXPECT_EQ(Picture::decode(png), picture);
    EXPECT_FALSE(Picture::decode(std::span(png).first(png.size() / 2)));
    EXPECT_FALSE(Picture::decode({}));
}

}  // namespace
}  // namespace qm
