/*
 * Pins down the conventions that the rest of the code builds on: which way angles turn, how they
 * read back, and what degenerate input gives. Rotations are compared by the angle between them,
 * since different Euler angles can mean the same rotation.
 */
#include "platform/core/math.h"

#include <climits>

#include <gtest/gtest.h>

#include "platform/core/random.h"

namespace qm {
namespace {

TEST(Math, PositiveYawTurnsRightAndPositivePitchLooksDown) {
    EXPECT_LT(glm::distance(fromEuler({0, 90, 0}) * FORWARD, RIGHT), 1e-5f);
    EXPECT_LT(glm::distance(fromEuler({90, 0, 0}) * FORWARD, -UP), 1e-5f);
    // The direction is not of unit length. It points right and equally far down, hence a yaw of 90
    // and a pitch of 45.
    EXPECT_LT(angleBetween(lookRotation({1, -1, 0}), fromEuler({45, 90, 0})), 0.01f);
}

TEST(Math, EulerAnglesReadBackFromZeroTo360) {
    EXPECT_LT(glm::distance(toEuler(fromEuler({-10, -90, 20})), Vec3(350, 270, 20)), 0.01f);
    // Angles just below zero must read as about 0, not as about 360.
    EXPECT_LT(glm::length(toEuler(fromEuler({-1e-5f, -1e-5f, 0}))), 1e-5f);
    // At a pitch of 90, yaw and roll turn about the same axis, so only the rotation can be
    // compared, not the three angles.
    EXPECT_LT(angleBetween(fromEuler(toEuler(fromEuler({90, 30, 0}))), fromEuler({90, 30, 0})), 0.05f);

    Random random;
    for (int round = 0; round < 200; ++round) {
        const Quat rotation = random.rotation();
        EXPECT_LT(angleBetween(fromEuler(toEuler(rotation)), rotation), 0.01f);
    }
}

TEST(Math, ZeroAndOppositeVectorsAreLegal) {
    EXPECT_EQ(lookRotation(Vec3(0)), NO_ROTATION);
    // Looking straight up leaves no sideways axis to derive from the up direction.
    EXPECT_LT(glm::distance(lookRotation(UP) * FORWARD, UP), 1e-5f);
    EXPECT_EQ(slerp(Vec3(0), RIGHT, 0.5f), RIGHT * 0.5f);

    // The lengths 1 and 3 meet at 2. Opposite directions have no single halfway, so either side
    // passes.
    const Vec3 halfway = slerp(FORWARD, -FORWARD * 3.0f, 0.5f);
    EXPECT_NEAR(glm::length(halfway), 2, 1e-4);
    EXPECT_NEAR(std::abs(halfway.x), 2, 1e-4) << "a level turn stays level";
}

TEST(Math, RoundingGoesToEvenAndSaturates) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond int stop at its
    // limits and NaN gives 0.
    const std::pair<double, int> cases[] = {{0.5, 0},        {1.5, 2},         {2.5, 2}, {-2.5, -2},
                                            {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(roundToInt(value), rounded) << value;
    EXPECT_EQ(saturatingAdd(INT_MAX, 1), INT_MAX);
}

TEST(Math, AFloatWidensToTheNumberItWasWrittenAs) {
    // A plain conversion of 0.1f would give 0.10000000149, which is not the double 0.1.
    const std::pair<float, double> cases[] = {{0.1f, 0.1},   {0.3f, 0.3}, {-0.35f, -0.35},
                                              {1e-7f, 1e-7}, {21, 21},    {0, 0}};
    for (const auto& [written, widened] : cases) EXPECT_EQ(asWritten(written), widened) << written;
    EXPECT_EQ(asWritten(INFINITY), INFINITY);
}

}  // namespace
}  // namespace qm
