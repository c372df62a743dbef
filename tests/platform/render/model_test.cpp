/*
 * Exercises models from scene data down to the bytes of their files. The first tests load shipped
 * models through a sandbox and check what is shared: assets within an engine, meshes between
 * clones and equal keys between models. The later ones build a small binary glTF file in memory,
 * change one thing in its description or its bytes, write it to a temporary folder and read it
 * back with `Model::read`. Damage must end in a `DataError` whose text fits the case. A round trip
 * of a PNG closes the file.
 */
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
    // These look-ups by name come before the clone is made, while the dog's objects are the only
    // ones so named.
    EXPECT_EQ(objectNamed("Hat").parent()->name(), "HatGrip");
    // The layer was given to the dog itself, so it must have been passed on to the object below it
    // that draws the skin.
    EXPECT_EQ(objectNamed("skin").layer(), 15);
    EXPECT_TRUE(dog->get<Animation>()->isPlaying("walk"));

    const Ref<Object> clone = instantiate(*dog);
    const Ref<SkinnedRenderer> skin = clone->getInChildren<SkinnedRenderer>();
    // The mesh is shared with the clone, not copied, so the two pointers are equal.
    EXPECT_EQ(skin->mesh(), dog->getInChildren<Renderer>()->mesh());
    EXPECT_EQ(skin->material(), Material::find("glow"));
    // The bones, unlike the mesh, must be the clone's own: references left pointing at the dog's
    // bones would make the clone's skin move with the dog.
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
        // The tint is a material made from a bare colour, with no name to look it up by; parsing
        // the same colour twice must still give one material.
        return Found{Model::find("dog_00"), Clip::find("shake_top"), Material::find("tv_programme"),
                     detail::parseMaterial(Node::parse("'#ff8000'", "tint")), Texture::find("coat_beagle")};
    };
    // Weak pointers outlive the block below without keeping the assets alive, so they can tell
    // whether anything else still does.
    std::weak_ptr<const Model> model;
    std::weak_ptr<const Clip> clip;
    std::weak_ptr<Material> material, tint;
    std::weak_ptr<Texture> texture;
    {
        // Declared before the two findings, the sandbox is destroyed after them. What is still
        // held at the end of the block is therefore held by something that outlasts the engine.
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

    // A second engine must be able to load anew what ended with the first.
    const Sandbox next;
    EXPECT_TRUE(findAll().model);
}

TEST(Model, EqualKeysAreHeldOnceAcrossTracksAndModels) {
    const Sandbox sandbox;
    const ModelPtr cook = Model::find("person_cook"), boy = Model::find("person_boy");
    ASSERT_TRUE(cook && boy);
    // Finds the counterpart of a track in another model: a clip of the same name, and in it the
    // same target and property. Null if there is none.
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
            // Times are compared with those of the clip's first track: either both tracks hold the
            // same storage or their times differ. Equal times held twice would fail.
            EXPECT_TRUE(track.times.shares(clip->tracks.front().times) ||
                        !std::ranges::equal(track.times, clip->tracks.front().times));
            const Track* same = trackOf(*boy, *clip, track);
            ASSERT_TRUE(same) << clip->name << " " << track.target;
            // Values are compared as bits, since 0 and -0 are equal as floats but are not the same
            // key, and a NaN would not even equal itself.
            const bool equal = std::ranges::equal(same->values, track.values, [](Vec4 a, Vec4 b) {
                using Bits = std::array<std::uint32_t, 4>;
                return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
            });
            // Works both ways: equal values must share storage, and differing values must not.
            EXPECT_EQ(same->values.shares(track.values), equal) << clip->name << " " << track.target;
            shared += equal;
        }
    }
    // Without a good number of shared tracks, the comparison above could hold while nothing was
    // ever shared.
    EXPECT_GT(shared, 100);
}

TEST(Model, UnknownNamesAreMistakesInTheData) {
    Sandbox sandbox;
    // The same unknown word stands in turn for a model, a material, a material to be replaced and
    // a clip, so one check of the message serves all four.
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
    // The file is no picture at all, so this checks that the picture reader names the file too,
    // though with a more general exception.
    EXPECT_THAT([&] { Picture::load(file); }, ThrowsMessage<std::runtime_error>(HasSubstr("chewed.glb")));
}

/// The description of a model of one square, whose four corners have colours as 16-bit numbers.
constexpr std::string_view SQUARE =
    R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
    R"("meshes":[{"primitives":[{"attributes":{"POSITION":0,"COLOR_0":1},"indices":2}]}],)"
    R"("buffers":[{"byteLength":104}],"bufferViews":[{"buffer":0,"byteLength":48},)"
    R"({"buffer":0,"byteOffset":48,"byteLength":32},{"buffer":0,"byteOffset":80,"byteLength":24}],)"
    R"("accessors":[{"bufferView":0,"componentType":5126,"count":4,"type":"VEC3",)"
    R"("min":[0,0,0],"max":[1,1,0]},{"bufferView":1,"componentType":5123,"normalized":true,)"
    R"("count":4,"type":"VEC4"},{"bufferView":2,"componentType":5125,"count":6,"type":"SCALAR"}]})";

/// A binary glTF file of a description and its buffer.
std::string glbOf(std::string json, const std::string& bin) {
    // glTF wants chunks to end on a multiple of four bytes and JSON to be filled up with spaces:
    // 601 characters become 604, while 604 stay as they are. The buffer gets no filling, as its
    // 104 bytes already fit.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    std::string glb;
    const auto word = [&glb](std::uint32_t value) { glb.append(reinterpret_cast<const char*>(&value), 4); };
    glb += "glTF";
    word(2);
    // The whole length counts the header of 12 bytes and the 8 bytes of length and kind before
    // each chunk. A description of 600 bytes with the square's buffer gives 12 + 8 + 600 + 8 + 104
    // = 732.
    word(std::uint32_t(12 + 8 + json.size() + 8 + bin.size()));
    word(std::uint32_t(json.size()));
    glb += "JSON" + json;
    word(std::uint32_t(bin.size()));
    // The length is given because the chunk's kind ends in a zero byte, at which a plain literal
    // would stop and leave three bytes for four.
    glb += std::string("BIN\0", 4) + bin;
    return glb;
}

/// The buffer of the square, whose four corners have the colours `corners`, linear.
std::string squareBuffer(const std::array<std::array<std::uint16_t, 4>, 4>& corners) {
    std::string bin;
    // Appends the bytes of a value as they lie in memory, so the type of the argument decides how
    // many are written.
    const auto put = [&bin](const auto& value) { bin.append(reinterpret_cast<const char*>(&value), sizeof value); };
    for (const std::array<float, 3> corner : {std::array{0.f, 0.f, 0.f}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}) put(corner);
    for (const auto& color : corners) put(color);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) put(index);
    return bin;
}

std::string squareWithColors(const std::array<std::array<std::uint16_t, 4>, 4>& corners) {
    return glbOf(std::string(SQUARE), squareBuffer(corners));
}

TEST(Model, EachVertexKeepsItsOwnColor) {
    constexpr std::uint16_t FULL = 65535;
    const std::array<std::uint16_t, 4> red{FULL, 0, 0, FULL}, green{0, FULL, 0, FULL}, clear{0, 0, 0, 0};
    const TemporaryFolder folder;
    const auto file = folder.path() / "square.glb";
    // The first set has one corner unlike the rest, so a colour taken from a neighbour or averaged
    // over the triangle would show. The second adds corners whose alpha is 0. Both go to the same
    // path, and the second reading must see the new bytes.
    for (const auto& corners : {std::array{red, red, green, red}, std::array{clear, red, red, clear}}) {
        ASSERT_TRUE(writeFile(file, squareWithColors(corners)));
        const Model model = Model::read(file);
        ASSERT_TRUE(model.nodes.at(0).mesh);
        const std::vector<Vertex>& vertices = model.nodes[0].mesh->vertices;
        ASSERT_EQ(vertices.size(), 4u);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const auto& [r, g, b, a] = corners[corner];
            // 65535 is 255 x 257, so dividing by 257 takes the full 16-bit value to exactly 255.
            const Pixel expected{std::uint8_t(r / 257), std::uint8_t(g / 257), std::uint8_t(b / 257),
                                 std::uint8_t(a / 257)};
            EXPECT_EQ(vertices[corner].color, expected) << "corner " << corner;
        }
    }
}

/// The square's description with `from` replaced by `to`.
std::string squareWith(std::string_view from, std::string_view to) {
    std::string json(SQUARE);
    const std::size_t at = json.find(from);
    if (at == std::string::npos) throw std::logic_error(fmt::format("the square has no {}", from));
    return json.replace(at, from.size(), to);
}

/// `glb` with the 32-bit word at `at` replaced.
std::string withWord(std::string glb, std::size_t at, std::uint32_t word) {
    std::memcpy(glb.data() + at, &word, sizeof word);
    return glb;
}

TEST(Model, ADamagedDescriptionOrBufferIsRefused) {
    const std::string bin = squareBuffer({});
    const std::string whole = glbOf(std::string(SQUARE), bin);
    // Each case spoils one thing. The first 30 bytes end 10 bytes into the description, which
    // starts at byte 20. The word at 12 is the description's length and the word at 4 the version.
    // Seven indices need 28 bytes where the view has 24, and a stride of 6 is less than the 12
    // bytes of a position. The million open brackets must end in a refusal too, not in an
    // exhausted stack.
    const struct {
        std::string glb;
        std::string_view problem;
    } cases[] = {
        {whole.substr(0, 30), "cut short"},
        {withWord(whole, 12, std::uint32_t(whole.size())), "cut short"},
        {withWord(whole, 4, 1), "unknown glTF version"},
        {glbOf(std::string(SQUARE.substr(0, SQUARE.size() - 1)), bin), "damaged"},
        {glbOf(squareWith(R"("scene":0)", R"("scene":0,)"), bin), "damaged"},
        {glbOf(squareWith(R"("scene":0)", R"("scene":"x")"), bin), "damaged"},
        {glbOf(squareWith(R"({"mesh":0})", R"({"mesh":0,"translation":[nan,0,0]})"), bin), "damaged"},
        {glbOf(squareWith(R"("version")", R"("vers\q")"), bin), "damaged"},
        {glbOf(std::string(SQUARE) + "{}", bin), "damaged"},
        {glbOf(squareWith(R"({"mesh":0})", R"({"mesh":0,"extras":)" + std::string(1'000'000, '[')), bin), "damaged"},
        {glbOf(squareWith(R"("asset":{"version":"2.0"},)", ""), bin), "does not say what it is"},
        {glbOf(squareWith(R"("indices":2)", R"("indices":7)"), bin), "damaged.glb"},
        {glbOf(squareWith(R"("count":6,)", R"("count":7,)"), bin), "runs past its buffer"},
        {glbOf(squareWith(R"("count":6,)", ""), bin), "lacks its type or count"},
        {glbOf(squareWith(R"("type":"SCALAR")", R"("type":"VEC5")"), bin), "unknown type"},
        {glbOf(squareWith(R"(5125,"count":6)", R"(5126,"count":6)"), bin), "unsigned whole numbers"},
        {glbOf(squareWith(R"(5126,"count":4)", R"(5124,"count":4)"), bin), "unknown number type"},
        {glbOf(squareWith(R"(5126,"count":4)", R"(5127,"count":4)"), bin), "unknown number type"},
        {glbOf(squareWith(R"({"buffer":0,"byteLength":48})", R"({"buffer":0,"byteLength":48,"byteStride":6})"), bin),
         "bad accessor"},
        {glbOf(squareWith(R"({"byteLength":104})", R"({"byteLength":108})"), bin), "shorter than its buffer"},
        {glbOf(squareWith(R"({"byteLength":104})", R"({"byteLength":104,"uri":"/etc/passwd"})"), bin),
         "must lie in its file"},
        {glbOf(squareWith(R"("indices":2)", R"("indices":2,"mode":1)"), bin), "not indexed triangles"},
    };
    const TemporaryFolder folder;
    const auto file = folder.path() / "damaged.glb";
    for (const auto& [glb, problem] : cases) {
        ASSERT_TRUE(writeFile(file, glb));
        EXPECT_THAT([&] { Model::read(file); }, ThrowsMessage<DataError>(HasSubstr(problem))) << problem;
    }
}

TEST(Model, NamesAndKeysMayHoldEscapesAndUnknownFieldsAreSkipped) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "square.glb";
    const std::string json =
        squareWith(R"("nodes":[{"mesh":0}])", R"("nodes":[{"extras":{"a":[1,{"b":null}],"c":"\""},"mesh":0,)"
                                              R"("n\u0061me":"caf\u00e9 \ud83d\udc36\t\"q\""}])");
    ASSERT_TRUE(writeFile(file, glbOf(json, squareBuffer({}))));
    const Model model = Model::read(file);
    ASSERT_EQ(model.nodes.size(), 1u);
    // The two escapes d83d and dc36 are halves of one character, 1f436, which takes four bytes in
    // UTF-8; turned into text one by one they would give six.
    EXPECT_EQ(model.nodes[0].name, "caf\xc3\xa9 \xf0\x9f\x90\xb6\t\"q\"");
    ASSERT_TRUE(model.nodes[0].mesh);
    EXPECT_EQ(model.nodes[0].mesh->vertices.size(), 4u);
}

TEST(Picture, SurvivesAPngAndRefusesHalfOfOne) {
    Picture picture(30, 20, {10, 20, 30, 40});
    // The one odd pixel lies in the last column of the second row, so swapped axes or shifted rows
    // would not compare equal.
    picture.at(29, 1) = {255, 0, 128, 255};
    const std::vector<std::uint8_t> png = picture.encodePng();
    EXPECT_EQ(Picture::decode(png), picture);
    // Half a file gives no picture, not one that is filled in part, and so do no bytes at all.
    EXPECT_FALSE(Picture::decode(std::span(png).first(png.size() / 2)));
    EXPECT_FALSE(Picture::decode({}));
}

}  // namespace
}  // namespace qm
