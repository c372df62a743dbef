#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace qm {

/// A small seedable generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t next();
    /// From `min` up to but not including `max`; `min` when the two are equal.
    int range(int min, int max);
    /// From `min` to `max`, both included.
    float range(float min, float max);
    /// From 0 to 1, both included.
    float value();
    Vec3 onUnitSphere();
    Vec3 insideUnitSphere();
    Quat rotation();

private:
    std::uint64_t state;
};

/// The game's one generator. What only affects drawing keeps a `Random` of its own, so that a game plays the same with
/// and without a picture.
Random& rng();

}  // namespace qm
