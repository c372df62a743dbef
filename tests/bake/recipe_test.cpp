/*
 * Compiles short recipes into a model file, loads that file back, and checks the geometry,
 * placement, colours and clips that come out, or the error that a wrong recipe raises. The tests
 * share one helper that compiles the model named "it" with a palette of red, green and blue, so
 * each recipe must define "it" and use only those colours unless it means to fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/models/glb_writer.h"
#include "bake/models/recipe_book.h"
#include "platform/core/files.h"
#include "platform/render/model.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

/// Compiles the model `it`, and loads it as the game does.
ModelPtr bake(const std::string& recipes) {
    modelling::RecipeBook book(Node::parse("{red: '#c00000', green: '#00c000', blue: '#0000c0'}", "palette.yaml"));
    // The name given here is the one that error messages quote, as the test of mistakes expects.
    book.addModels(Node::parse(recipes, "things.yaml"));
    const TemporaryFolder folder;
    EXPECT_TRUE(writeFile(folder.path() / "it.glb", modelling::writeGlb(book.compile("it"))));
    return Model::load(folder.path() / "it.glb");
}

/// Right only for a closed surface whose triangles all face outwards.
float volumeOf(const Mesh& mesh) {
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle. For a
    // closed surface the shift of the corners changes nothing, but it exposes gaps: a 2 by 2 floor
    // at height 0 would count as zero unshifted, and counts as -8/3 once raised to height 2, so
    // its absence shows.
    float volume = 0;
    for (const auto& indices : mesh.parts) {
        const auto corner = [&](size_t i) { return mesh.vertices[indices[i]].position + Vec3(3, 2, 1); };
        for (size_t i = 0; i < indices.size(); i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST(Recipe, ShapesAreClosedAndFaceOutwards) {
    // The expected volumes follow from plain geometry. The box with two holes is 12 - 2 - 1 = 9,
    // the capsule is a cylinder of height 1 plus a ball, π + 4π/3, and the torus sweeps a hexagon
    // of area 2.598 along a circle of length 4π.
    const std::pair<const char*, float> volumes[] = {
        {"box 1 2 3", 6},
        {"box 2 2 2 round .1", 7.885f},
        {"box 3 taper 0", 9},
        {"box 4 3 1 hole -1 0 1 2 hole 1 1 1 1", 9},
        {"box 1 at 2 0 0 mirror x", 2},
        {"ball 1 sides 64", 4 * PI / 3},
        {"dome 1 sides 64", 2 * PI / 3},
        {"cyl 1 2 sides 64 arc 90", PI / 2},
        {"cone 1 3 sides 64", PI},
        {"capsule 1 3 sides 64", 7 * PI / 3},
        {"torus 2 1 sides 64", 4 * PI * 2.598f},
        {"lathe 1 0, 1 1 sides 64", PI},
        {"lathe 1 1, 1 0 sides 64", PI},
        {"lathe 1 0, 2 0, 2 1, 1 1, 1 0 sides 64", 3 * PI},
        {"prism 1 0 0, 0 2, 1 2, 1 1, 2 1, 2 0", 3},
        {"slab 2 0 0, 2 0, 0 1", 2},
        {"beam 1 0 0 0, 0 3 4", 5},
        {"stairs 1 2 2 2", 3},
        {"roof 1 2 3", 3},
        {"tray 3 2 3 1", 17},
    };
    // The tolerance of one percent leaves room for flat sides: a circle drawn with 64 of them
    // loses about 0.16 percent of its area.
    for (const auto& [line, volume] : volumes)
        EXPECT_NEAR(volumeOf(bake(fmt::format("it: {} red", line))->flattened()), volume, volume * 0.01f) << line;
}

TEST(Recipe, PartsEndUpWhereTheyAreWritten) {
    struct Case {
        const char* recipe;
        Vec3 low, high;
    };
    // A box with no position stands on the floor, from 0 to 2, while "at" centres it on its point
    // and "on" stands it there. A row is centred, so three copies 4 apart sit at -4, 0 and 4,
    // whereas repeat starts at the original. In the fifth case yaw turns z = 4 into x = 4, and the
    // scale makes that 8, give or take 2.
    const Case cases[] = {
        {"it: box 2 red", {-1, 0, -1}, {1, 2, 1}},
        {"it: box 2 red at 5 0 3", {4, -1, 2}, {6, 1, 4}},
        {"it: box 2 6 2 red roll 90 on 1 1 0", {-2, 1, -1}, {4, 3, 1}},
        {"it: box 2 red row 3 4 0 0 repeat 2 0 0 5", {-5, 0, -1}, {5, 2, 6}},
        {"it: use far yaw 90 scale 2\nfar: box 2 red at 0 0 4", {6, -2, -2}, {10, 2, 2}},
        {"it:\n  - node Arm at 1 0 0 yaw 90: box 2 red at 0 0 4", {4, -1, -1}, {6, 1, 1}},
    };
    for (const auto& [recipe, low, high] : cases) {
        // Starts inside out, so that the first vertex replaces both bounds.
        Vec3 least(1e9), most(-1e9);
        for (const Vertex& vertex : bake(recipe)->flattened().vertices) {
            least = glm::min(least, vertex.position);
            most = glm::max(most, vertex.position);
        }
        EXPECT_LT(glm::distance(least, low) + glm::distance(most, high), 1e-4f) << recipe;
    }
}

TEST(Recipe, AUsedModelIsRecolouredCopyByCopy) {
    const Mesh mesh = bake(
                          "it: use tile green blue repeat 2 10 0 0 swap green red\n"
                          "tile: [plane 1 1 red, plane 1 1 green at 0 1 0]")
                          ->flattened();
    // The first copy turns green, which the swap leaves alone: it is about the used model's own colours.
    for (const Vertex& vertex : mesh.vertices) {
        // Height tells the planes apart and x the copies. The lower plane, red in the tile, takes
        // the listed colours in turn, green and then blue; the upper one, green in the tile, is
        // swapped to red in both.
        const Pixel expected = vertex.position.y > 0.5f ? Pixel{0xc0, 0, 0, 255}
                               : vertex.position.x < 5  ? Pixel{0, 0xc0, 0, 255}
                                                        : Pixel{0, 0, 0xc0, 255};
        EXPECT_EQ(vertex.color, expected) << vertex.position.x << ", " << vertex.position.y;
    }
}

TEST(Recipe, AClipTurnsItsNodeAndKeepsItsCalls) {
    const ModelPtr door = bake(R"(it:
  - node Leaf at 1 0 0: box 1 red
  - clip open 2 loop:
      - Leaf yaw linear 0 0, 1 90
      - call creak .25)");
    ASSERT_EQ(door->clips.size(), 1u);
    const Clip& clip = *door->clips[0];
    EXPECT_EQ(clip.length, 2);
    EXPECT_TRUE(clip.loop);
    ASSERT_EQ(clip.events.size(), 1u);
    EXPECT_EQ(clip.events[0].method, "creak");
    // Times in a recipe are fractions of the clip's length, so .25 of 2 seconds is 0.5.
    EXPECT_EQ(clip.events[0].time, 0.5f);
    ASSERT_EQ(clip.tracks.size(), 1u);
    // One second is half of the clip, so a linear turn from 0 to 90 has reached 45 degrees. The
    // sample holds x, y, z, w, but Quat takes w first.
    const Vec4 halfway = clip.tracks[0].sample(1);
    EXPECT_NEAR(toEuler(Quat(halfway.w, halfway.x, halfway.y, halfway.z)).y, 45, 0.1f);
}

TEST(Recipe, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"blob 1 red", "'blob' is not a shape"},
        {"box 1 2 red", "a number is missing before 'red'"},
        {"box 1 0 1 red", "must be above 0"},
        {"box 1 mauve", "'mauve' is neither a colour"},
        {"box 1", "needs a colour"},
        {"box 1 red at 1 2 3 4", "one too many"},
        {"box 1 red ring 1000 ring 1000", "too many copies"},
        {"tube 1 0 0 0, 0 0 0 red", "given twice"},
        {"use nothing", "no model 'nothing'"},
        {"use it", "uses itself"},
        {"dog coat_beagle", "must be the first line"},
        {"clip open 1: Leaf yaw 90", "no node 'Leaf'"},
        {"clip open 1: Top yaw 0 0, 2 90", "between 0 and 1"},
    };
    for (const auto& [line, message] : mistakes) {
        // Puts each mistake on the third line, which the expected "things.yaml:3" relies on. The
        // node Top is there so that the last clip finds its node and fails on its key time of 2
        // instead.
        const std::string recipe = fmt::format("it:\n  - node Top\n  - {}", line);
        EXPECT_THAT([&] { bake(recipe); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                               testing::HasSubstr("things.yaml:3"), testing::HasSubstr(message))))
            << line;
    }
}

}  // namespace
}  // namespace qm
