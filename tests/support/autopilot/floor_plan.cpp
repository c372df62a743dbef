/*
 * Draws a graph of the floor by flooding outwards from a start, and answers questions about it.
 * Spots are explored in the order they were found, each casting rays for floors nearby and linking
 * to those that the dog fits through to. The column index then finds spots by position, and search
 * walks the links by rising distance. Apart from search and nearest, the later questions cast into
 * the scene again, so they see the scenery as it is then.
 */
#include "support/autopilot/floor_plan.h"

#include <algorithm>
#include <bit>
#include <queue>

#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"

namespace qm {
namespace {

constexpr float CELL = 0.3f;
constexpr float DOG_RADIUS = 0.22f;
// The sphere's centre is 0.36 above the floor, so its underside hangs at the height of the highest
// step and sweeps pass over anything the dog can run up.
constexpr Vec3 DOG_MIDDLE{0, DOG_RADIUS + FloorPlan::HIGHEST_STEP, 0};
constexpr float HIGHEST_JUMP = 0.82f;
constexpr float DEEPEST_DROP = 2;  // less than a pool is deep
constexpr float HIGHEST_REACH = 1.6f;
constexpr float WIDEST_REACH = 0.95f;
/// A jump takes as long as running this far.
constexpr float JUMP_LENGTH = 1.5f;
/// A level without walls has no end.
constexpr int MOST_SPOTS = 200'000;

LayerMask scenery() {
    static const LayerMask mask =
        LayerMask::of({layerNamed("Default"), layerNamed("Ground"), layerNamed("Walls"), layerNamed("Barriers")});
    return mask;
}

int cellOf(float coordinate) {
    return roundToInt(coordinate / CELL);
}

// Widened before multiplying, as a few thousand cells would already overflow an int. Keys stay
// distinct while z is within half a million cells of zero.
std::int64_t columnAt(int x, int z) {
    return std::int64_t{x} * 1'000'000 + z;
}

bool fitsBetween(Vec3 from, Vec3 to) {
    return !physics().castSphere(from + DOG_MIDDLE, DOG_RADIUS, to - from, glm::distance(from, to), scenery());
}

/// Over the edge of a step, rather than through it.
bool fitsOver(Vec3 from, Vec3 to) {
    if (std::abs(to.y - from.y) <= FloorPlan::HIGHEST_STEP) return fitsBetween(from, to);
    // Going down, the dog moves out level and then drops; going up, it rises on the spot and then
    // moves across.
    const Vec3 corner = from.y > to.y ? Vec3(to.x, from.y, to.z) : Vec3(from.x, to.y, from.z);
    return fitsBetween(from, corner) && fitsBetween(corner, to);
}

}  // namespace

FloorPlan::FloorPlan(Vec3 start) {
    const Vec3 onGrid{cellOf(start.x) * CELL, start.y, cellOf(start.z) * CELL};
    // Falling back on the start itself makes sure that there is a spot 0, which nearest relies on.
    findOrAdd(floorBelow(onGrid + DOG_MIDDLE).value_or(onGrid));
    // The list is its own queue: explore appends to it, so its size is read anew each time. Spots
    // past the limit stay without links of their own.
    for (Spot spot = 0; spot < std::min(size(), MOST_SPOTS); ++spot) explore(spot);
    floorsFound.clear();
}

// Links lead one way. The way back is tried when the other spot is explored, and may cost less: up
// a table over two cells is 0.6 + 1.5 = 2.1, down again 0.6.
void FloorPlan::explore(Spot spot) {
    const Vec3 from = place(spot);
    const auto link = [&](std::optional<Vec3> to) {
        if (!to || !fitsOver(from, *to)) return false;
        const float length = flatDistance(from, *to) + (to->y - from.y > HIGHEST_STEP ? JUMP_LENGTH : 0);
        // This may grow and move the list of spots, so the entry is looked up only afterwards.
        const Spot next = findOrAdd(*to);
        spots[spot].links.push_back({next, length});
        return true;
    };
    for (const Vec3 step : {RIGHT * CELL, -RIGHT * CELL, FORWARD * CELL, -FORWARD * CELL}) {
        const bool runsOn = link(floorFound(from + step + DOG_MIDDLE));
        // Beside an edge there is no room for the dog, so the way up and the way down skip a cell.
        const std::optional<Vec3> beyond = floorFound(from + step * 2.0f + UP * HIGHEST_JUMP);
        // On open floor the nearer cell leads on by itself, so the far one is linked only across a
        // gap or up a ledge.
        if (beyond && (!runsOn || beyond->y - from.y > HIGHEST_STEP)) link(beyond);
    }
}

std::optional<Vec3> FloorPlan::floorBelow(Vec3 point) const {
    // The depth counts from the point, not from the dog's floor: a ray that starts 0.82 above it
    // finds floors down to 1.18 below.
    const auto hit = physics().castRay(point, -UP, DEEPEST_DROP, scenery());
    // Anything steeper than about 45 degrees is no floor, and what lies beneath it is not looked
    // for.
    if (!hit || hit->normal.y < 0.7f) return std::nullopt;
    return Vec3(point.x, hit->point.y, point.z);
}

std::optional<Vec3> FloorPlan::floorFound(Vec3 point) {
    // On a flat floor the four neighbours of a cell ask for the very same point, and the scenery stands still while
    // the plan is drawn.
    const PointBits bits{std::bit_cast<std::uint32_t>(point.x), std::bit_cast<std::uint32_t>(point.y),
                         std::bit_cast<std::uint32_t>(point.z)};
    const auto [known, isNew] = floorsFound.try_emplace(bits);
    // A point without a floor is remembered too.
    if (isNew) known->second = floorBelow(point);
    return known->second;
}

FloorPlan::Spot FloorPlan::findOrAdd(Vec3 point) {
    std::vector<Spot>& column = columns[columnAt(cellOf(point.x), cellOf(point.z))];
    for (const Spot spot : column) {
        // Floors at 0 and 0.1 share a spot, while a table top at 0.75 gets its own in the same
        // column.
        if (std::abs(place(spot).y - point.y) < HIGHEST_STEP) return spot;
    }
    spots.push_back({point, {}});
    return column.emplace_back(size() - 1);
}

// Takes whole cells of a square, so spots may lie somewhat beyond the radius; who needs it exact
// must check.
std::vector<FloorPlan::Spot> FloorPlan::spotsAround(Vec3 point, float radius) const {
    std::vector<Spot> found;
    for (int x = cellOf(point.x - radius); x <= cellOf(point.x + radius); ++x) {
        for (int z = cellOf(point.z - radius); z <= cellOf(point.z + radius); ++z) {
            const auto column = columns.find(columnAt(x, z));
            if (column != columns.end()) found.insert(found.end(), column->second.begin(), column->second.end());
        }
    }
    return found;
}

// Height counts double, so that a spot half a metre away on the same floor (0.5) beats one on the
// table 0.75 above (1.5). The wide search is made only when the narrow one finds nothing.
FloorPlan::Spot FloorPlan::nearest(Vec3 point) const {
    const auto remoteness = [&](Spot spot) {
        return flatDistance(place(spot), point) + 2 * std::abs(place(spot).y - point.y);
    };
    for (const float radius : {0.6f, 6.0f}) {
        const std::vector<Spot> near = spotsAround(point, radius);
        if (!near.empty()) return std::ranges::min(near, {}, remoteness);
    }
    return 0;
}

std::optional<FloorPlan::Spot> FloorPlan::spotToReach(Vec3 point) const {
    std::vector<Spot> near = spotsAround(point, WIDEST_REACH);
    std::ranges::stable_sort(near, {}, [&](Spot spot) { return glm::distance(place(spot), point); });
    for (const Spot spot : near) {
        const Vec3 floor = place(spot);
        const float height = point.y - floor.y;
        if (height < -HIGHEST_STEP || height > HIGHEST_REACH || flatDistance(floor, point) > WIDEST_REACH) continue;
        // Straight above the spot, a little higher than the point. For a point 0.8 up and 0.6 to
        // the side, the way up must be free for 0.9 and the way across for 0.6 - 0.22 = 0.38.
        const Vec3 paw{floor.x, std::max(point.y, floor.y) + 0.1f, floor.z};
        const bool hasHeadroom = !physics().castRay(floor + UP * 0.05f, UP, paw.y - floor.y, scenery());
        const Vec3 swipe = point + UP * 0.1f - paw;
        // What the point belongs to may be scenery itself.
        const float gap = glm::length(swipe) - DOG_RADIUS;
        if (hasHeadroom && (gap <= 0 || !physics().castRay(paw, swipe, gap, scenery()))) return spot;
    }
    return std::nullopt;
}

// Dijkstra's algorithm. As long as nothing is accepted, farEnough is not asked and every spot
// within reach gets visited; the way is then empty.
std::vector<Vec3> FloorPlan::search(Spot from, const std::function<bool(Spot, float)>& wanted,
                                    const std::function<bool(float)>& farEnough) const {
    using Step = std::tuple<float, Spot, Spot>;  // how far, to, from
    constexpr Spot NONE = -1;
    std::priority_queue<Step, std::vector<Step>, std::greater<>> frontier;
    std::vector<Spot> cameFrom(spots.size(), NONE);
    Spot end = NONE;
    for (frontier.emplace(0, from, from); !frontier.empty();) {
        const auto [distance, spot, previous] = frontier.top();
        frontier.pop();
        // A spot may be queued several times, and the first to come out had the shortest way.
        if (cameFrom[spot] != NONE) continue;
        if (end != NONE && farEnough(distance)) break;
        // The start becomes its own predecessor, which marks it as visited and ends the walk back
        // below.
        cameFrom[spot] = previous;
        if (wanted(spot, distance)) end = spot;
        for (const Link& link : spots[spot].links) {
            if (cameFrom[link.to] == NONE) frontier.emplace(distance + link.length, link.to, spot);
        }
    }
    std::vector<Vec3> way;
    for (Spot spot = end; spot != NONE; spot = spot == from ? NONE : cameFrom[spot]) way.push_back(place(spot));
    std::ranges::reverse(way);
    return way;
}

std::vector<Vec3> FloorPlan::route(Spot from, Spot to) const {
    return search(
        from, [to](Spot spot, float) { return spot == to; }, [](float) { return true; });
}

bool FloorPlan::isClear(Vec3 from, Vec3 to) const {
    // A sweep misses what it starts in, such as the wall that the dog leans on.
    if (!fitsBetween(from, to) || !fitsBetween(to, from)) return false;
    // Looks for holes at most 0.6 apart: 2 metres give 4 parts and 3 rays between the ends.
    const int samples = ceilToInt(flatDistance(from, to) / (2 * CELL));
    for (int sample = 1; sample < samples; ++sample) {
        const Vec3 point = lerp(from, to, static_cast<float>(sample) / samples);
        if (!physics().castRay(point + DOG_MIDDLE, -UP, 2 * DOG_MIDDLE.y, scenery())) return false;
    }
    return true;
}

// Feels out the trigger with a grid of rays and takes the centre of what they hit, or the object's
// own position when they all miss.
Vec3 middleOf(const Collider& trigger) {
    constexpr int CELLS = 10;
    const Vec3 origin = trigger.object().position();
    const LayerMask layer = LayerMask::of({trigger.object().layer()});
    Bounds outline;
    for (int x = -CELLS; x <= CELLS; ++x) {
        for (int z = -CELLS; z <= CELLS; ++z) {
            // Down through whatever else lies above it.
            auto hit = physics().castRay(origin + Vec3(x * CELL, 5, z * CELL), -UP, 10, layer);
            while (hit && hit->collider.get() != &trigger && hit->point.y > origin.y - 5) {
                // Goes on from just below the last hit, so as not to hit the same surface again.
                hit = physics().castRay(hit->point - UP * 0.05f, -UP, 10, layer);
            }
            if (hit && hit->collider.get() == &trigger) outline.include(hit->point);
        }
    }
    return outline.empty() ? origin : Vec3(outline.center().x, origin.y + 0.1f, outline.center().z);
}

}  // namespace qm
