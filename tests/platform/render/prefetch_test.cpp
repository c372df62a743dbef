/*
 * Follows files that are read before anyone needs them, from the announcement of a scene to the
 * moment they are taken or dropped. Reading is set off by `loadScene`, `expectScene`,
 * `sceneComing` or `readForLater`, and `takeModel` and `takePicture` hand over the result, or
 * nothing if there is none. The tests compare what was read ahead with the same file read on the
 * spot. They also pin how long untaken results are kept, which depends on scenes and frames, so
 * the order of the calls matters.
 */
#include "platform/render/prefetch.h"

#include <cstring>

#include <gmock/gmock.h>

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/render/detail/simplify.h"
#include "support/sandbox.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The sizes are compared first, which keeps `memcmp` within both arrays. Vertices must agree to
// the bit, not just nearly.
bool sameVertices(const Mesh& one, const Mesh& other) {
    return one.vertices.size() == other.vertices.size() &&
           std::memcmp(one.vertices.data(), other.vertices.data(), one.vertices.size() * sizeof(Vertex)) == 0 &&
           one.parts == other.parts;
}

TEST(Prefetch, AScenesModelsReadAheadAreThoseOfTheFilesWithTheSharedMaterials) {
    Sandbox sandbox;
    // A prefab's parameter names the second model, as most of the levels' props do.
    sandbox.definePrefabs("toy: {params: {model: none}, Model: $model}");
    // The second model's name appears only as a prefab's argument, so it can't be found by looking
    // for `Model` keys in the scene's text alone.
    runtime().library().addScene("Ahead", Node::parse("- {name: Dog, Model: dog_00}\n"
                                                      "- {prefab: toy, with: {model: vase_tall}}",
                                                      "ahead.yaml"));
    runtime().loadScene("Ahead");
    sandbox.waitForScene("Ahead");

    for (const char* name : {"dog_00", "vase_tall"}) {
        SCOPED_TRACE(name);
        const ModelPtr ahead = Model::find(name);
        // Read straight from the file, as the measure for the model that came with the scene.
        const Model onTheSpot = Model::read(assetPath(fmt::format("models/{}.glb", name)));
        ASSERT_TRUE(ahead);
        ASSERT_EQ(ahead->nodes.size(), onTheSpot.nodes.size());
        EXPECT_EQ(ahead->clips.size(), onTheSpot.clips.size());
        for (std::size_t index = 0; index < ahead->nodes.size(); ++index) {
            const ModelNode& node = ahead->nodes[index];
            // The `!` makes this a comparison of whether there is a mesh; the pointers themselves
            // differ between two readings.
            ASSERT_EQ(!node.mesh, !onTheSpot.nodes[index].mesh);
            if (node.mesh) {
                EXPECT_TRUE(sameVertices(*node.mesh, *onTheSpot.nodes[index].mesh));
            }
            for (const MaterialPtr& material : node.materials) {
                // The standard material is left out of the look-up by name. Any other must be the
                // very object that `Material::find` gives, not an equal copy.
                if (material != Material::standard()) {
                    EXPECT_EQ(material, Material::find(material->name));
                }
            }
        }
    }
}

TEST(Prefetch, AModelAndItsChunksComeWithTheVersionsOfTheirMeshes) {
    Sandbox sandbox;
    // Names the vase alone; its chunks must be read ahead without being asked for.
    Prefetch::get().sceneComing("Ahead", Node::parse("[{Model: vase_tall}]", "ahead.yaml"));
    for (const char* name : {"vase_tall", "vase_tall_chunks"}) {
        SCOPED_TRACE(name);
        const std::optional<Model> model = Prefetch::takeModel(assetPath(fmt::format("models/{}.glb", name)));
        ASSERT_TRUE(model);
        int meshes = 0;
        for (const ModelNode& node : model->nodes) {
            if (!node.mesh) continue;
            ++meshes;
            ASSERT_TRUE(node.mesh->levelsAhead.levels);
            // All but the first, which is the mesh itself.
            const std::vector<DetailLevel> onTheSpot = buildDetailLevels(*node.mesh);
            const std::vector<DetailLevel>& ahead = *node.mesh->levelsAhead.levels;
            // The two lists are one apart: if four levels are built on the spot, three lie ahead,
            // and `ahead[0]` matches `onTheSpot[1]`.
            ASSERT_EQ(ahead.size() + 1, onTheSpot.size());
            for (std::size_t level = 0; level < ahead.size(); ++level) {
                EXPECT_EQ(ahead[level].error, onTheSpot[level + 1].error);
                EXPECT_EQ(ahead[level].parts, onTheSpot[level + 1].parts);
            }
            // A copy may be edited, and works its own out.
            const Mesh copy = *node.mesh;
            EXPECT_FALSE(copy.levelsAhead.levels);
        }
        // Keeps the test from passing on a model whose nodes have no meshes.
        EXPECT_GT(meshes, 0);
    }
}

TEST(Prefetch, AnExpectedScenesModelsWaitForItWhileOthersComeAndGo) {
    Sandbox sandbox;
    // An object named as a model has it read ahead in vain.
    runtime().library().addScene("Menu", Node::parse("[{Model: dog_00}, {name: vase_round}]", "menu.yaml"));
    runtime().library().addScene("Splash", Node::parse("[{name: Logo}]", "splash.yaml"));
    // Says that the menu will follow without loading it. Its models must then survive the two
    // splash scenes below, each with a few frames of its own.
    runtime().expectScene("Menu");
    for (int splash = 0; splash < 2; ++splash) {
        runtime().loadScene("Splash");
        sandbox.frames(5);
    }
    const auto file = [](const char* model) { return assetPath(fmt::format("models/{}.glb", model)); };
    EXPECT_TRUE(Prefetch::takeModel(file("dog_00")));

    runtime().loadScene("Menu");
    sandbox.waitForScene("Menu").frames(5);
    // No object uses this model, so once the menu has come and run for a few frames, it must have
    // been let go.
    EXPECT_FALSE(Prefetch::takeModel(file("vase_round")));
}

TEST(Prefetch, APictureForLaterOutlivesTheScenesFirstFramesAndGoesWithTheScene) {
    Sandbox sandbox;
    runtime().library().addScene("Street", Node::parse("[{name: Door}]", "street.yaml"));
    runtime().loadScene("Street");
    sandbox.waitForScene("Street");
    const auto file = [](const char* sprite) { return assetPath(fmt::format("sprites/{}.png", sprite)); };
    // Asked for after the street has arrived, since a change of scene lets such pictures go. One
    // is taken below; the other is left to show that.
    Prefetch::readForLater(file("panel"));
    Prefetch::readForLater(file("lock"));
    sandbox.frames(10);
    const std::optional<Picture> ahead = Prefetch::takePicture(file("panel"));
    ASSERT_TRUE(ahead);
    EXPECT_TRUE(*ahead == Picture::read(file("panel")));
    // Taking hands the picture over, so a second request finds nothing.
    EXPECT_FALSE(Prefetch::takePicture(file("panel")));

    // Loading the same scene again counts as a change of scene too.
    runtime().loadScene("Street");
    sandbox.waitForScene("Street");
    EXPECT_FALSE(Prefetch::takePicture(file("lock")));
}

TEST(Prefetch, ADamagedFileReadAheadIsNamedAndWhatNobodyTakesIsLetGo) {
    // The asset folder is shared by the whole program, so the shipped one is remembered here and
    // set again at the end for the tests that follow.
    const std::filesystem::path shipped = assetPath("");
    const TemporaryFolder folder;
    const std::string whole = readFile(assetPath("models/dog_00.glb")).value();
    ASSERT_TRUE(writeFile(folder.path() / "models/chewed.glb", whole.substr(0, whole.size() / 2)));
    ASSERT_TRUE(writeFile(folder.path() / "models/whole.glb", whole));
    // What an engine reads as it starts.
    ASSERT_TRUE(writeFile(folder.path() / "physics/layers.yaml", readFile(assetPath("physics/layers.yaml")).value()));
    // From here on `assetPath` leads to the temporary folder, so everything copied from the
    // shipped assets has to be read before this.
    setAssetFolder(folder.path());
    {
        // Lives in a block of its own, so that the engine ends while its asset folder is still set
        // and still exists.
        Sandbox sandbox;
        Prefetch::get().sceneComing("Ahead", Node::parse("[{Model: chewed}, {Model: whole}]", "ahead.yaml"));
        // The damage is not reported by `sceneComing`, which returns as usual, but by the load
        // that asks for the file.
        EXPECT_THAT([&] { Model::load(folder.path() / "models/chewed.glb"); },
                    ThrowsMessage<DataError>(HasSubstr("chewed.glb")));
        // No scene is loaded or expected through the runtime here, so three frames are enough for
        // the untaken model to be dropped.
        sandbox.frames(3);
        EXPECT_FALSE(Prefetch::takeModel(folder.path() / "models/whole.glb"));
    }
    setAssetFolder(shipped);
}

}  // namespace
}  // namespace qm
