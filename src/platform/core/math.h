#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees; positive yaw turns right and positive pitch
// looks down.
namespace qm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

/// A colour as it looks on screen, with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// A rectangle from its corner with the lowest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box, empty until it includes a point.
struct Bounds {
    Vec3 min{3e38f};
    Vec3 max{-3e38f};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool contains(Vec3 point) const;
    void include(Vec3 point);
    void include(const Bounds& other);
    /// The box around this one after a transformation.
    Bounds transformed(const Mat4& matrix) const;
};

/// To the nearest integer, halves to even; saturates, and gives 0 for NaN.
int roundToInt(double value);
/// Towards zero, with the same limits.
int truncateToInt(double value);
int floorToInt(double value);
int ceilToInt(double value);
/// A sum that stops at the limits of int.
int saturatingAdd(int a, int b);
/// The double that a float was written as: 0.1f gives 0.1, not 0.10000000149. A duration kept in a float field is
/// widened this way before it is measured against the clock, or its step would come a frame late.
double asWritten(float value);

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// All interpolation clamps `t` to [0, 1].
float lerp(float from, float to, float t);
Vec2 lerp(Vec2 from, Vec2 to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);
Color lerp(Color from, Color to, float t);
/// Along the shorter way round.
float lerpAngle(float from, float to, float t);
Quat slerp(Quat from, Quat to, float t);
/// Turns the direction and blends the length. Zero and opposite vectors are fine.
Vec3 slerp(Vec3 from, Vec3 to, float t);
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float inverseLerp(float from, float to, float value);
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

/// Into [0, 360); an angle a hair below 0 becomes 0.
float wrapAngle(float degrees);
/// The shortest signed turn between two angles, in (-180, 180].
float deltaAngle(float from, float to);
/// Unsigned; 0 when either vector is zero.
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);

Quat rotationAround(Vec3 axis, float degrees);
/// From (pitch, yaw, roll): rolls first, then pitches, then yaws.
Quat fromEuler(Vec3 degrees);
/// (pitch, yaw, roll), each in [0, 360).
Vec3 toEuler(Quat rotation);
/// The rotation whose z axis points along `forward`; none for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = UP);
/// The shortest rotation from one direction to another.
Quat rotationBetween(Vec3 from, Vec3 to);

/// Scales, then rotates, then moves.
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace qm
