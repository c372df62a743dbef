/*
 * Holds the quick answers of `reaches` and `spotReaches` against light worked out point by point.
 * Boxes from a fixed seed are put to each test, and where the answer is no, a grid of points in
 * the box must be dark. A yes is only counted, so an answer may err towards reaching but not the
 * other way.
 */
#include <random>

#include <gtest/gtest.h>

#include "platform/render/detail/lamp_map.h"

namespace qm {
namespace {

/// Boxes of many sizes strewn over and around a patch of ground, from below it to high above.
std::vector<Bounds> strewnBoxes(float across, float high) {
    // The fixed seed repeats the same boxes from run to run, so a failure can be met again. Sides
    // of at least 0.05 keep min below max.
    std::mt19937 dice(3);
    std::uniform_real_distribution<float> place(-across, across), height(-2, high), side(0.05f, 4);
    std::vector<Bounds> boxes;
    for (int box = 0; box < 3000; ++box) {
        const Vec3 corner(place(dice), height(dice), place(dice));
        boxes.push_back({corner, corner + Vec3(side(dice), side(dice), side(dice))});
    }
    return boxes;
}

/// Points through a box and over its faces.
std::vector<Vec3> pointsIn(const Bounds& box) {
    std::vector<Vec3> points;
    constexpr int STEPS = 6;
    for (int x = 0; x <= STEPS; ++x) {
        for (int y = 0; y <= STEPS; ++y) {
            // Seven steps an axis give 343 points, and 0 / 6 and 6 / 6 land on the opposite faces.
            for (int z = 0; z <= STEPS; ++z) points.push_back(glm::mix(box.min, box.max, Vec3(x, y, z) / float(STEPS)));
        }
    }
    return points;
}

/// What a filtered look-up of the lamps' picture reads at a point, as the surface shader places it.
Vec3 lampLightAt(const LampMap& lamps, Vec3 point) {
    const Picture& picture = lamps.texture()->picture();
    const Vec4 placement = lamps.placement();
    // Texel centres lie at halves, hence the 0.5 taken off: in a picture 64 wide, 0.5 across
    // becomes 31.5, which weighs texels 31 and 32 equally.
    const Vec2 texel = (Vec2(point.x, point.z) * Vec2(placement) + Vec2(placement.z, placement.w)) *
                           Vec2(picture.width(), picture.height()) -
                       0.5f;
    // Rounds down, not towards zero: -0.5 gives texel -1 with a share of 0.5, and the clamp below
    // turns that into the edge texel.
    const glm::ivec2 first(glm::floor(texel));
    const Vec2 share = texel - Vec2(first);
    Vec3 light(0);
    for (int corner = 0; corner < 4; ++corner) {
        const glm::ivec2 offset(corner & 1, corner >> 1);
        const glm::ivec2 at =
            glm::clamp(first + offset, glm::ivec2(0), glm::ivec2(picture.width(), picture.height()) - 1);
        const Pixel pixel = picture.at(at.x, at.y);
        const Vec2 weights = glm::mix(Vec2(1) - share, share, Vec2(offset));
        light += Vec3(pixel.r, pixel.g, pixel.b) * (weights.x * weights.y);
    }
    // The shader lets the light die away above the highest lamp.
    return point.y < lamps.top() + 3 ? light : Vec3(0);
}

TEST(LampReach, ABoxThatTheLampsPictureLeavesOutReadsNoLightAnywhereInIt) {
    LampMap lamps;
    lamps.update({{.position = {0, 2, 0}, .light = Vec3(0.8f), .range = 3.6f},
                  {.position = {9, 2.5f, -4}, .light = {0.9f, 0.6f, 0.3f}, .range = 3},
                  {.position = {-12, 1, 10}, .light = Vec3(0.5f), .range = 5}});
    int leftOut = 0, reached = 0;
    for (const Bounds& box : strewnBoxes(25, 8)) {
        if (lamps.reaches(box)) {
            ++reached;
            continue;
        }
        ++leftOut;
        for (const Vec3 point : pointsIn(box)) {
            ASSERT_EQ(lampLightAt(lamps, point), Vec3(0)) << "at " << point.x << ", " << point.y << ", " << point.z;
        }
    }
    // Both answers are given often: neither everything nor nothing is left out.
    EXPECT_GT(leftOut, 1000);
    EXPECT_GT(reached, 150);
}

TEST(LampReach, TheLampsReachWhatLiesBelowThemButNotHighAbove) {
    LampMap lamps;
    EXPECT_FALSE(lamps.reaches({Vec3(-1), Vec3(1)}));
    // With no lamps even empty bounds get a no; once there is a lamp, the same bounds get a yes.
    EXPECT_FALSE(lamps.reaches({}));
    lamps.update({{.position = {0, 2, 0}, .light = Vec3(1), .range = 3}});
    // Lies at least 6 below a lamp whose range is 3, yet counts as reached: the look-up goes by x
    // and z and has no lower limit in height.
    EXPECT_TRUE(lamps.reaches({{-0.1f, -5, -0.1f}, {0.1f, -4, 0.1f}}));
    EXPECT_FALSE(lamps.reaches({{-0.1f, 6, -0.1f}, {0.1f, 7, 0.1f}}));
    EXPECT_FALSE(lamps.reaches({{5, 0, 5}, {6, 1, 6}}));
    EXPECT_TRUE(lamps.reaches({}));  // a skinned mesh's, which could be anywhere
}

TEST(LampReach, ABoxThatTheSpotLeavesOutHoldsNoPointInItsConeAndRange) {
    // Cones of about 42, 78 and 107 degrees off the axis; the last takes in more than half of all
    // directions.
    for (const float coneCosine : {0.74f, 0.2f, -0.3f}) {
        SCOPED_TRACE(coneCosine);
        Spot spot;
        spot.position = {1, 3, -2};
        spot.range = 14;
        spot.direction = normalized(Vec3(0.2f, -0.5f, 1));
        spot.coneCosine = coneCosine;
        int leftOut = 0, reached = 0;
        for (const Bounds& box : strewnBoxes(20, 8)) {
            if (spotReaches(spot, box)) {
                ++reached;
                continue;
            }
            ++leftOut;
            for (const Vec3 point : pointsIn(box)) {
                const Vec3 away = point - spot.position;
                // Comparing with the cosine times the length needs a direction of length 1, and
                // spares a division by zero for a point at the spot itself.
                const bool lit = glm::length(away) < spot.range &&
                                 glm::dot(away, spot.direction) > spot.coneCosine * glm::length(away);
                ASSERT_FALSE(lit) << "at " << point.x << ", " << point.y << ", " << point.z;
            }
        }
        EXPECT_GT(leftOut, 300);
        EXPECT_GT(reached, 150);
    }
}

}  // namespace
}  // namespace qm
