/*
 * Checks fracturing in two stages: the cutter must turn a solid into closed chunks that lose no
 * volume, and a model in a running game must give way to such chunks when it explodes. The first
 * test works on bare meshes and measures them with volumeOf. The second runs a Sandbox for six
 * seconds and judges the chunks by where they lie, whether they sleep and which material they
 * carry.
 */
#include <gtest/gtest.h>

#include "bake/fracture/cutter.h"
#include "platform/fracture/fractured_model.h"
#include "platform/physics/body.h"
#include "platform/render/renderer.h"
#include "support/sandbox.h"

namespace qm {
namespace {

/// The volume that a closed surface encloses. For one with a gap, the result depends on `apex`.
float volumeOf(const Mesh& mesh, Vec3 apex) {
    // Adds up the signed volumes of the tetrahedra between `apex` and each triangle. On a closed
    // surface whatever lies outside cancels out, so two different apexes must agree; if they do
    // not, the surface has a hole.
    float volume = 0;
    for (const auto& indices : mesh.parts) {
        const auto corner = [&](std::size_t i) { return mesh.vertices[indices[i]].position - apex; };
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        }
    }
    return volume;
}

TEST(Fracture, ChunksOfAHollowSolidAreClosedAndAddUpToIt) {
    Mesh shell = Mesh::box({1, 2, 1});
    const Mesh hollow = Mesh::box({0.8, 1.5, 0.5});
    const auto first = static_cast<std::uint32_t>(shell.vertices.size());
    shell.vertices.insert(shell.vertices.end(), hollow.vertices.begin(), hollow.vertices.end());
    // Reading the indices backwards reverses the winding of each triangle, so the inner box counts
    // as negative: 2 - 0.8 * 1.5 * 0.5 = 1.4.
    for (auto index = hollow.parts[0].rbegin(); index != hollow.parts[0].rend(); ++index) {
        shell.parts[0].push_back(first + *index);
    }

    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Random random(seed);
        const std::vector<Mesh> chunks = cutIntoChunks(shell, 9, random);
        ASSERT_EQ(chunks.size(), 9u);
        float total = 0;
        for (const Mesh& chunk : chunks) {
            EXPECT_GT(volumeOf(chunk, Vec3(0)), 0);
            EXPECT_NEAR(volumeOf(chunk, Vec3(0)), volumeOf(chunk, {3, -2, 5}), 1e-4);
            total += volumeOf(chunk, Vec3(0));
        }
        EXPECT_NEAR(total, 2 - 0.6, 1e-4);
    }
}

TEST(Fracture, AVaseBurstsOnceTheWayItWasHitAndItsChunksComeToRest) {
    Sandbox game;
    game.load("- {at: [0, -0.5, 0], BoxCollider: {size: [50, 1, 50]}}");
    const Ref<Object> vase = game.load(
        "- {Model: {name: example_vase, material: '#ff0000'}, Body: 2, HullCollider: {}, FracturedModel: {}}");
    const MaterialPtr tint = vase->get<Renderer>()->material();
    Body& whole = *vase->get<Body>();
    whole.addForce({0, 0, 900});
    // The second call must add nothing, or the count below would exceed 9.
    for (int i = 0; i < 2; ++i) vase->get<FracturedModel>()->explode(whole.worldCenterOfMass(), 60);
    vase->destroy();
    game.wait(6);

    const auto chunks = Object::findAll<Body>();
    ASSERT_EQ(chunks.size(), 9u);
    Bounds scatter;
    Vec3 middle{0};
    for (const Ref<Body>& chunk : chunks) {
        middle += chunk->position() / 9.0f;
        EXPECT_TRUE(chunk->isSleeping());
        EXPECT_NEAR(chunk->position().y, 0.08, 0.09);
        EXPECT_EQ(chunk->sibling<Renderer>()->material(), tint);
        scatter.include(chunk->position());
    }
    EXPECT_GT(middle.z, 0.4);
    EXPECT_LT(scatter.max.z, 7);
    EXPECT_GT(scatter.size().x, 0.5);
}

}  // namespace
}  // namespace qm
