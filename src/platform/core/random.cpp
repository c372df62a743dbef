/*
 * Everything here draws on `next()`, which moves the 64-bit state on, so the number and order of
 * draws decide all later results.
 */
#include "platform/core/random.h"

#include <cmath>

namespace qm {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::range(int min, int max) {
    // Taken in 64 bits because `max - min` can overflow an int. Swapped bounds count down:
    // range(5, 2) gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto offset = static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::range(float min, float max) {
    return lerp(min, max, value());
}

float Random::value() {
    // The top 24 bits fit a float exactly.
    return static_cast<float>(next() >> 40) / 0xffffff;
}

Vec3 Random::onUnitSphere() {
    // An even height gives an even spread over the sphere's surface.
    const float height = range(-1.0f, 1.0f);
    const float angle = range(0.0f, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Random::insideUnitSphere() {
    const Vec3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
    // centre.
    return direction * std::cbrt(value());
}

Quat Random::rotation() {
    const Quat aim = rotationBetween(FORWARD, onUnitSphere());
    return aim * rotationAround(FORWARD, range(0.0f, 360.0f));
}

Random& rng() {
    static Random generator;
    return generator;
}

}  // namespace qm
