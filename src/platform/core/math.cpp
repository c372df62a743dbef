/*
 * Does the game's geometry on glm's types: boxes, conversions to int, interpolation, angles and
 * rotations. The conversions to int all end in `truncateToInt`, which holds the limits.
 * `normalized` gives zero for a vector too short to have a direction, and the functions that build
 * rotations test for that and answer with no rotation instead of dividing by almost nothing.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace qm {
namespace {

constexpr float SHORTEST_VECTOR = 1e-5f;

Vec3 anyPerpendicular(Vec3 direction) {
    // Close to vertical, little of `UP` is left once its part along `direction` is taken away, so
    // `RIGHT` steps in. `direction` must be a unit vector for the subtraction to leave a
    // perpendicular.
    const Vec3 helper = std::abs(direction.y) < 0.99f ? UP : RIGHT;
    return glm::normalize(helper - direction * glm::dot(helper, direction));
}

}  // namespace

bool Bounds::contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // The corners of an empty box lie at 3e38 and -3e38, and their difference overflows a float.
    if (empty()) return {};
    const Vec3 middle = matrix * Vec4(center(), 1);
    const Vec3 half = size() * 0.5f;
    Vec3 reach(0);
    // A column is where the matrix takes an axis, and the absolute values add up to the furthest
    // that a corner can reach. Half sizes of 1 turned by 45 degrees about y reach 0.707 + 0.707 =
    // 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {middle - reach, middle + reach};
}

int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamps before the cast, which is undefined for a value that int cannot hold: 3e9 gives
    // 2147483647. NaN would pass through the clamp, hence its own test.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int roundToInt(double value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return truncateToInt(std::nearbyint(value));
}

int floorToInt(double value) {
    return truncateToInt(std::floor(value));
}

int ceilToInt(double value) {
    return truncateToInt(std::ceil(value));
}

int saturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so nothing overflows before the clamp.
    return truncateToInt(static_cast<double>(a) + b);
}

double asWritten(float value) {
    if (!std::isfinite(value)) return value;
    std::array<char, 32> text{};
    // Without a precision, `to_chars` writes the shortest text that reads back as the same float;
    // reading that text as a double gives the number as it was written.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    double widened = value;
    std::from_chars(text.data(), written.ptr, widened);
    return widened;
}

float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}

Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

float lerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + deltaAngle(from, to) * clamp01(t);
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Vec3 slerp(Vec3 from, Vec3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < SHORTEST_VECTOR || toLength < SHORTEST_VECTOR) return lerp(from, to, t);
    // `from` still carries its own length, so the blended length is divided by it: from length 2
    // to 4, halfway, the turned vector is scaled by 3 / 2.
    return slerp(NO_ROTATION, rotationBetween(from, to), t) * from * (lerp(fromLength, toLength, t) / fromLength);
}

float inverseLerp(float from, float to, float value) {
    // Works downwards too: from 10 to 0, the value 2 gives 0.8.
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // A negative `maxStep` moves away from `to`; at distance 0 it would divide by zero, hence the
    // second test.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float wrapAngle(float degrees) {
    constexpr float HAIR = 1e-3f;
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // -1e-6 + 360 rounds to 360 in a float, which is outside the range.
    return wrapped > 360 - HAIR ? 0 : wrapped;
}

float deltaAngle(float from, float to) {
    const float turn = wrapAngle(to - from);
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    return turn > 180 ? turn - 360 : turn;
}

float angleBetween(Vec3 a, Vec3 b) {
    if (normalized(a) == Vec3(0) || normalized(b) == Vec3(0)) return 0;
    // The lengths cancel out in `atan2`, and small angles keep their precision, which an arc
    // cosine near 1 would lose.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute `w` picks the shorter
    // turn, at most 180 degrees.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Vec2 normalized(Vec2 vector) {
    return normalized(Vec3(vector, 0));
}

Vec3 normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_VECTOR ? vector / length : Vec3(0);
}

Quat rotationAround(Vec3 axis, float degrees) {
    axis = normalized(axis);
    return axis == Vec3(0) ? NO_ROTATION : glm::angleAxis(glm::radians(degrees), axis);
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UP) * glm::angleAxis(angles.x, RIGHT) * glm::angleAxis(angles.z, FORWARD);
}

Vec3 toEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so pitch stays within 90 degrees either way: looking 30 degrees
    // up gives -30, wrapped to 330 at the end.
    glm::dvec3 angles(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-5) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll turn about one axis: call all of it yaw.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = glm::degrees(angles);
    return {wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = normalized(forward);
    if (forward == Vec3(0)) return NO_ROTATION;
    const Vec3 right = normalized(glm::cross(up, forward));
    // `forward` runs along `up`, which then says nothing about the roll.
    if (right == Vec3(0)) return rotationBetween(FORWARD, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    from = normalized(from);
    to = normalized(to);
    if (from == Vec3(0) || to == Vec3(0)) return NO_ROTATION;
    const float cosine = glm::dot(from, to);
    // For opposite directions the sum below and the cross product both vanish and leave no axis,
    // so this makes a half turn about any perpendicular one.
    if (cosine < -0.999999f) return rotationAround(anyPerpendicular(from), 180);
    // Points to the half angle without trigonometry: at 90 degrees it is 1 and a unit axis, which
    // normalise to 0.707 each, the cosine and sine of 45 degrees.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns, not the rows, applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace qm
