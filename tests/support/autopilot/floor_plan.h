#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace qm {

class Collider;

/// The places in a level that a dog can reach by running, jumping up and dropping down: a grid, with a spot on each
/// floor or table top. Only scenery counts, since a dog runs through props and people move on.
class FloorPlan {
public:
    using Spot = int;
    /// The dog runs up a step of this height, and must jump a higher one.
    static constexpr float HIGHEST_STEP = 0.14f;

    /// Explores the running scene from a place on its floor.
    explicit FloorPlan(Vec3 start);

    int size() const { return static_cast<int>(spots.size()); }
    Vec3 place(Spot spot) const { return spots[spot].place; }
    Spot nearest(Vec3 point) const;
    /// From where a dog gets at something, by jumping up if need be.
    std::optional<Spot> spotToReach(Vec3 point) const;

    /// Visits the spots by their rising distance, until `wanted` has accepted one and `farEnough` holds; returns the
    /// way to the last that it accepted.
    std::vector<Vec3> search(Spot from, const std::function<bool(Spot, float distance)>& wanted,
                             const std::function<bool(float distance)>& farEnough) const;
    /// Empty when there is none.
    std::vector<Vec3> route(Spot from, Spot to) const;

    /// Whether a dog fits all along the straight line between two places on the floor.
    bool isClear(Vec3 from, Vec3 to) const;

private:
    struct Link {
        Spot to;
        float length;
    };
    struct Entry {
        Vec3 place;
        std::vector<Link> links;
    };

    void explore(Spot spot);
    std::optional<Vec3> floorBelow(Vec3 point) const;
    /// The same, asked once for each point while the plan is drawn.
    std::optional<Vec3> floorFound(Vec3 point);
    Spot findOrAdd(Vec3 place);
    std::vector<Spot> spotsAround(Vec3 point, float radius) const;

    std::vector<Entry> spots;
    std::unordered_map<std::int64_t, std::vector<Spot>> columns;
    /// A point's bits: one that is off by a rounding is asked anew.
    using PointBits = std::array<std::uint32_t, 3>;
    struct HashBits {
        std::size_t operator()(const PointBits& bits) const {
            return std::hash<std::uint64_t>{}((std::uint64_t{bits[0]} << 32 | bits[2]) ^ std::uint64_t{bits[1]} << 16);
        }
    };
    std::unordered_map<PointBits, std::optional<Vec3>, HashBits> floorsFound;
};

/// The middle of a trigger within three metres of its object, at the height of a dog that stands by that object.
Vec3 middleOf(const Collider& trigger);

inline float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace qm
