/*
 * Puts ray casts, sweeps and overlap queries to scenes whose distances can be worked out by hand.
 * The fixture adds a trigger, a ball and a wall, one behind the other along z, to the floor that
 * its base has loaded, and the tests then move them or add more. One test checks a random field of
 * balls against a formula of its own, and the last one reads layer masks without any scene.
 */
#include <limits>
#include <random>

#include "physics_fixture.h"
#include "platform/physics/layers.h"

namespace qm {
namespace {

class Casts : public PhysicsTest {
protected:
    // Seen from (0, 1, 0) along z, the near sides lie at 1.5 for Zone, 3.5 for Ball and 7 for
    // Wall. The distances and reaches in the tests rest on these places.
    Casts() {
        game.load(R"(
- {name: Zone, layer: Triggers, at: [0, 1, 2], BoxCollider: {size: 1, trigger: true}}
- {name: Ball, layer: Props, at: [0, 1, 4], Body: {gravity: false}, SphereCollider: 0.5}
- {name: Wall, layer: 31, at: [0, 1, 8], scale: [4, 4, 2], MeshCollider: {}})");
    }

    // An empty name stands for a miss, so a test must assert a name before it reads the hit's
    // other fields.
    static std::string nameOf(const std::optional<CastHit>& hit) { return hit ? hit->collider->object().name() : ""; }
};

TEST_F(Casts, RaysHitTheNearestThingInTheirMaskAndReach) {
    EXPECT_EQ(nameOf(physics().castRay(UP, FORWARD, 20)), "Zone");
    EXPECT_EQ(nameOf(physics().castRay(UP, FORWARD, 1.4)), "");
    EXPECT_EQ(nameOf(physics().castRay(UP, FORWARD, 20, {})), "");
    EXPECT_EQ(nameOf(physics().castRay(UP, Vec3(0), 20)), "");

    // The direction is three units long, yet the distance is still 7, in world units. The mask
    // leaves out Zone and Ball, which stand in front of Wall.
    const auto hit = physics().castRay(UP, FORWARD * 3.0f, 20, LayerMask::of({31}));
    ASSERT_EQ(nameOf(hit), "Wall");
    EXPECT_NEAR(hit->distance, 7, 1e-3);
    EXPECT_THAT(hit->point, IsAbout(Vec3(0, 1, 7), 1e-3));
    EXPECT_THAT(hit->normal, IsAbout(-FORWARD, 1e-3));
    EXPECT_FALSE(hit->body);
}

TEST_F(Casts, RaysMeetATriggerWhereItHasMoved) {
    // No frame runs between the move and the casts. Zone's near face is now at z = -1.5, just out
    // of a reach of 1.4.
    objectNamed("Zone").setPosition({0, 1, -2});
    EXPECT_EQ(nameOf(physics().castRay(UP, -FORWARD, 20)), "Zone");
    EXPECT_EQ(nameOf(physics().castRay(UP, FORWARD, 3)), "");
    EXPECT_EQ(nameOf(physics().castRay(UP, -FORWARD, 1.4)), "");

    // Grown where it stands, it reaches nearer, and moved on it keeps its size.
    objectNamed("Zone").setLocalScale(Vec3(3));
    EXPECT_EQ(nameOf(physics().castRay(UP, -FORWARD, 1.4)), "Zone");
    objectNamed("Zone").setPosition({0, 1, -3});
    EXPECT_EQ(nameOf(physics().castRay(UP, -FORWARD, 1.4)), "");
    EXPECT_EQ(nameOf(physics().castRay(UP, -FORWARD, 1.6)), "Zone");
}

TEST_F(Casts, SweepsPassTriggersAndWhatTheyStartInside) {
    // The sphere brushes Zone on its way and goes on. The two radii add up to 1 and the middles
    // pass 0.6 apart, so the touch comes 0.8 short of z = 4, at 3.2. The normal points from Ball
    // to the sphere, and the point lies 0.5 along it from Ball's middle.
    const auto hit = physics().castSphere({0.6, 1, 0}, 0.5, FORWARD, 20);
    ASSERT_EQ(nameOf(hit), "Ball");
    EXPECT_EQ(hit->body.get(), &body("Ball"));
    EXPECT_NEAR(hit->distance, 3.2, 1e-3);
    EXPECT_THAT(hit->normal, IsAbout(Vec3(0.6, 0, -0.8), 1e-3));
    EXPECT_THAT(hit->point, IsAbout(Vec3(0.3, 1, 3.6), 1e-3));

    // With the middles 0.8 apart and radii that add up to 1, the sweep starts inside Ball and so
    // passes it over.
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
    // The touch comes sqrt(1 - 0.99 * 0.99) = 0.14 before the point nearest Ball's middle. This
    // close to a graze, an error of 1 mm across the path shifts the distance by about 7 mm, hence
    // the wider tolerance.
    EXPECT_NEAR(touched->distance, (10 + gap) / std::sqrt(2.0f) - std::sqrt(1 - 0.99f * 0.99f), 1e-2);
    EXPECT_EQ(nameOf(physics().castSphere({-5, 1, -1 - 1.01f * std::sqrt(2.0f)}, 0.5, slant, 9)), "");
}

TEST_F(Casts, SeeChangesOfTheSameFrame) {
    steps(1);
    // No step follows the move, so the query itself must see it. The middles are 1 apart: 0.6 +
    // 0.5 reaches that far and 0.4 + 0.5 does not.
    objectNamed("Ball").setPosition({20, 1, 0});
    EXPECT_THAT(physics().overlapSphere({20, 2, 0}, 0.6),
                testing::ElementsAre(Ref<Collider>(componentOn<Collider>("Ball"))));
    EXPECT_THAT(physics().overlapSphere({20, 2, 0}, 0.4), testing::IsEmpty());
    objectNamed("Ball").setActive(false);
    EXPECT_THAT(physics().overlapSphere({20, 2, 0}, 0.6), testing::IsEmpty());
}

TEST_F(Casts, RaysMeetTheNearestOfManyBallsWhereverTheyPassAloneOrSideBySide) {
    struct Ball {
        Vec3 at;
        float radius;
    };
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    std::vector<Ball> balls;
    std::string yaml;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 3; ++y) {
            for (int z = 0; z < 6; ++z) {
                // Neighbours stay at least 1.5 - 0.2 = 1.3 apart, more than two radii of 0.6, so
                // no two balls overlap. The number in a ball's name is its index here, by which a
                // hit is matched later.
                const Ball& ball = balls.emplace_back(Ball{
                    Vec3(20 + 1.5f * x, 1 + 1.5f * y, 20 + 1.5f * z) + Vec3(uniform(-0.1, 0.1), uniform(-0.1, 0.1), 0),
                    uniform(0.2, 0.6)});
                yaml += fmt::format(
                    "- {{name: B{}, layer: Props, at: [{}, {}, {}], Body: {{gravity: false}}, "
                    "SphereCollider: {}}}\n",
                    balls.size() - 1, ball.at.x, ball.at.y, ball.at.z, ball.radius);
            }
        }
    }
    game.load(yaml);

    // Where a ray from outside a ball first meets it, if it does; and how near it passes the rim.
    const auto meet = [](const Ball& ball, Vec3 from, Vec3 way, float& rim) -> std::optional<float> {
        const Vec3 offset = from - ball.at;
        const float along = glm::dot(offset, way);
        const float across = glm::length(offset - way * along);
        rim = std::min(rim, std::abs(across - ball.radius));
        const float inside = ball.radius * ball.radius - across * across;
        if (glm::length(offset) <= ball.radius || inside < 0 || along > 0) return std::nullopt;
        return -along - std::sqrt(inside);
    };
    const std::array<Vec3, 3> axes{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    int hits = 0;
    for (int ray = 0; ray < 600; ++ray) {
        const Vec3 from(uniform(19, 28.5), uniform(0.5, 4.5), uniform(19, 28.5));
        // Every third ray runs along an axis, where two parts of the direction are zero. Rays 0,
        // 3, 6, 9, 12 and 15 take -x, +y, -z, +x, -y and +z in turn.
        const Vec3 way = ray % 3 ? glm::normalize(Vec3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)))
                                 : axes.at(ray % 9 / 3) * (ray % 2 ? 1.0f : -1.0f);
        const float reach = uniform(0.5, 9);
        float rim = std::numeric_limits<float>::max();
        std::optional<std::pair<float, std::size_t>> nearest;
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const std::optional<float> at = meet(balls[i], from, way, rim);
            if (at && *at < reach && (!nearest || *at < nearest->first)) nearest = {{*at, i}};
        }
        // Rays side by side, cast together, meet just what each meets alone.
        const Vec3 aside = glm::normalize(glm::cross(way, Vec3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1))));
        const std::array<Vec3, 3> origins{from, from + aside * 0.3f, from - aside * uniform(0, 2)};
        const auto together = physics().castRays(origins, way, reach, LayerMask::of({layerNamed("Props")}));
        ASSERT_EQ(together.size(), origins.size());
        for (std::size_t i = 0; i < origins.size(); ++i) {
            const auto alone = physics().castRay(origins.at(i), way, reach, LayerMask::of({layerNamed("Props")}));
            // Equal names also mean that both hit or both missed, so together[i] can be read below
            // whenever alone is set.
            ASSERT_EQ(nameOf(together[i]), nameOf(alone)) << ray << " " << i;
            if (alone) {
                EXPECT_EQ(together[i]->distance, alone->distance) << ray << " " << i;
            }
        }
        if (rim < 1e-3) continue;  // a graze, which rounding may turn either way

        const auto hit = physics().castRay(from, way, reach, LayerMask::of({layerNamed("Props")}));
        if (!nearest) {
            EXPECT_EQ(nameOf(hit), "") << ray;
            continue;
        }
        ++hits;
        ASSERT_TRUE(hit) << ray;
        EXPECT_NEAR(hit->distance, nearest->first, 1e-3) << ray;
        EXPECT_EQ(nameOf(hit), fmt::format("B{}", nearest->second)) << ray;
    }
    // Keeps the test from passing on misses alone.
    EXPECT_GT(hits, 100);
}

TEST(Layers, MasksAreAuthoredByNameOrNumber) {
    const auto read = [](const char* yaml) { return readValue<LayerMask>(Node::parse(yaml, "mask")); };
    // A single name reads as a list of one, and names and numbers may be mixed. An unknown name,
    // or a number past 31, throws.
    EXPECT_EQ(read("[Player, OtherPlayers, 3]"), LayerMask::of({15, 29, 3}));
    EXPECT_EQ(read("Player"), LayerMask::of({15}));
    EXPECT_EQ(read("all"), LayerMask::all());
    EXPECT_THROW(read("[Playr]"), DataError);
    EXPECT_THROW(read("[32]"), DataError);
    EXPECT_FALSE(layersMeeting(layerNamed("Player")).contains(layerNamed("Chunks")));
}

}  // namespace
}  // namespace qm
