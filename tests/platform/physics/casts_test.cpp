#include "physics_fixture.h"
#include "platform/physics/layers.h"

namespace qm {
namespace {

class Casts : public PhysicsTest {
protected:
    Casts() {
        game.load(R"(
- {name: Zone, layer: Triggers, at: [0, 1, 2], BoxCollider: {size: 1, trigger: true}}
- {name: Ball, layer: Props, at: [0, 1, 4], Body: {gravity: false}, SphereCollider: 0.5}
- {name: Wall, layer: 31, at: [0, 1, 8], scale: [4, 4, 2], MeshCollider: {}})");
    }

    static std::string nameOf(const std::optional<CastHit>& hit) { return hit ? hit->collider->object().name() : ""; }
};

TEST_F(Casts, RaysHitTheNearestThingInTheirMaskAndReach) {
    EXPECT_EQ(nameOf(physics().castRay(UP, FORWARD, 20)), "Zone");
    EXPECT_EQ(nameOf(physics().castRay(UP, FORWARD, 1.4)), "");
    EXPECT_EQ(nameOf(physics().castRay(UP, FORWARD, 20, {})), "");
    EXPECT_EQ(nameOf(physics().castRay(UP, Vec3(0), 20)), "");

    const auto hit = physics().castRay(UP, FORWARD * 3.0f, 20, LayerMask::of({31}));
    ASSERT_EQ(nameOf(hit), "Wall");
    EXPECT_NEAR(hit->distance, 7, 1e-3);
    EXPECT_THAT(hit->point, IsAbout(Vec3(0, 1, 7), 1e-3));
    EXPECT_THAT(hit->normal, IsAbout(-FORWARD, 1e-3));
    EXPECT_FALSE(hit->body);
}

TEST_F(Casts, RaysMeetATriggerWhereItHasMoved) {
    objectNamed("Zone").setPosition({0, 1, -2});
    EXPECT_EQ(nameOf(physics().castRay(UP, -FORWARD, 20)), "Zone");
    EXPECT_EQ(nameOf(physics().castRay(UP, FORWARD, 3)), "");
}

TEST_F(Casts, SweepsPassTriggersAndWhatTheyStartInside) {
    const auto hit = physics().castSphere({0.6, 1, 0}, 0.5, FORWARD, 20);
    ASSERT_EQ(nameOf(hit), "Ball");
    EXPECT_EQ(hit->body.get(), &body("Ball"));
    EXPECT_NEAR(hit->distance, 3.2, 1e-3);
    EXPECT_THAT(hit->normal, IsAbout(Vec3(0.6, 0, -0.8), 1e-3));
    EXPECT_THAT(hit->point, IsAbout(Vec3(0.3, 1, 3.6), 1e-3));

    EXPECT_EQ(nameOf(physics().castSphere({0, 1, 3.2}, 0.5, FORWARD, 20)), "Wall");

    const auto ground = physics().castCapsule({5, 0.5, 0}, {5, 0.3, 1}, 0.2, -UP, 0.15);
    ASSERT_EQ(nameOf(ground), "Floor");
    EXPECT_NEAR(ground->distance, 0.1, 1e-3);
}

TEST_F(Casts, SlantingPathsMeetWhatTheyOnlyGraze) {
    game.load("- {name: Crate, layer: Props, at: [10, 1, 0], Body: {gravity: false}, BoxCollider: 1}");
    const Vec3 slant = glm::normalize(Vec3(1, 0, 1));
    // Through the corner of the crate at (10.5, -0.5) by 2 cm, then 2 cm beside it.
    const auto clipped = physics().castRay({5, 1, -5.98}, slant, 20);
    ASSERT_EQ(nameOf(clipped), "Crate");
    EXPECT_NEAR(clipped->distance, 5.48f * std::sqrt(2.0f), 1e-3);
    EXPECT_EQ(nameOf(physics().castRay({5, 1, -6.02}, slant, 20)), "");

    // The ball's middle is 0.99 and 1.01 from the path of one of the same radius.
    const float gap = 0.99f * std::sqrt(2.0f);
    const auto touched = physics().castSphere({-5, 1, -1 - gap}, 0.5, slant, 9);
    ASSERT_EQ(nameOf(touched), "Ball");
    EXPECT_NEAR(touched->distance, (10 + gap) / std::sqrt(2.0f) - std::sqrt(1 - 0.99f * 0.99f), 1e-2);
    EXPECT_EQ(nameOf(physics().castSphere({-5, 1, -1 - 1.01f * std::sqrt(2.0f)}, 0.5, slant, 9)), "");
}

TEST_F(Casts, SeeChangesOfTheSameFrame) {
    steps(1);
    objectNamed("Ball").setPosition({20, 1, 0});
    EXPECT_THAT(physics().overlapSphere({20, 2, 0}, 0.6),
                testing::ElementsAre(Ref<Collider>(componentOn<Collider>("Ball"))));
    EXPECT_THAT(physics().overlapSphere({20, 2, 0}, 0.4), testing::IsEmpty());
    objectNamed("Ball").setActive(false);
    EXPECT_THAT(physics().overlapSphere({20, 2, 0}, 0.6), testing::IsEmpty());
}

TEST(Layers, MasksAreAuthoredByNameOrNumber) {
    const auto read = [](const char* yaml) { return readValue<LayerMask>(Node::parse(yaml, "mask")); };
    EXPECT_EQ(read("[Player, OtherPlayers, 3]"), LayerMask::of({15, 29, 3}));
    EXPECT_EQ(read("Player"), LayerMask::of({15}));
    EXPECT_EQ(read("all"), LayerMask::all());
    EXPECT_THROW(read("[Playr]"), DataError);
    EXPECT_THROW(read("[32]"), DataError);
    EXPECT_FALSE(layersMeeting(layerNamed("Player")).contains(layerNamed("Chunks")));
}

}  // namespace
}  // namespace qm
