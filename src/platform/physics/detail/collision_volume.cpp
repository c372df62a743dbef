/*
 * Builds Bullet geometry from a collider's description, answers overlap, sweep and ray queries on
 * it, and shares one result between equal shapes. The constructor picks a builder by kind; the
 * queries then go through `forEachPiece`, which hands over the whole convex shape or single
 * triangles, each measured by a gap search. `VolumeCache` keeps weak pointers, so a volume lives
 * only as long as its users hold it. `VolumeAhead` lets another thread do the building before the
 * cache asks for the result. The cache's maps have no lock, so its calls must not run at the same
 * time.
 */
#include "platform/physics/detail/collision_volume.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include "platform/physics/detail/gap.h"
#include "platform/physics/detail/ray_hits.h"
#include "platform/physics/detail/triangles.h"

namespace qm {

namespace {

constexpr btScalar MIN_HALF_SIZE = 0.005;
// Must stay below MIN_HALF_SIZE: Bullet takes a box's margin out of its half sizes, so the
// thinnest box, 0.005, keeps a core of 0.001.
constexpr btScalar BOX_MARGIN = 0.004;
constexpr btScalar HULL_MARGIN = 0.002;
// A sweep stops this far short of the separating plane, and a gap below twice this counts as a
// touch.
constexpr btScalar SWEEP_GAP = 1e-4;
constexpr int MAX_SWEEP_ITERATIONS = 32;

/// Cylinders are prisms: flat faces stand and stack still, where a round rim touches in one point and wobbles.
constexpr int CYLINDER_SIDES = 16;

// The corners lie on the circle, so the flat sides lie a little within it: at radius 1 their
// middles are cos(pi / 16), about 0.98, from the axis.
std::vector<btVector3> prism(btScalar radius, btScalar halfHeight) {
    std::vector<btVector3> points;
    for (int side = 0; side < CYLINDER_SIDES; ++side) {
        const btScalar angle = SIMD_2_PI * side / CYLINDER_SIDES;
        for (btScalar y : {-halfHeight, halfHeight}) {
            points.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
        }
    }
    return points;
}

/// A few dozen outermost vertices. The steep directions find the rims on which a prop stands and is stood on.
std::vector<btVector3> outerPoints(const Mesh& mesh, Vec3 scale) {
    constexpr int AROUND = 8;
    // Dividing by the size picks points as if the mesh filled a cube, so long or thin meshes are
    // sampled evenly too. The lower limit avoids a division by zero for a flat mesh.
    const Vec3 size = glm::max(mesh.bounds.size(), Vec3(1e-4f));
    std::vector<btVector3> points;
    for (float elevation : {-89.0f, -55.0f, -20.0f, 20.0f, 55.0f, 89.0f}) {
        for (int step = 0; step < AROUND; ++step) {
            const float up = glm::radians(elevation);
            // The tenth of a step turns every direction 4.5 degrees off the axes, where two
            // corners of a box would be equally far out.
            const float around = glm::radians(360.0f * (static_cast<float>(step) + 0.1f) / AROUND);
            const Vec3 direction =
                Vec3(std::cos(up) * std::cos(around), std::sin(up), std::cos(up) * std::sin(around)) / size;
            // Needs a mesh with at least one vertex, as the result is dereferenced unchecked.
            const auto outermost = std::ranges::max_element(
                mesh.vertices, {}, [&](const Vertex& vertex) { return glm::dot(vertex.position, direction); });
            const btVector3 point = toBullet(outermost->position * scale);
            // Many directions find the same vertex: for a cube, 48 of them yield 8 points. Repeats
            // would pull the average that `makeHull` takes as the middle.
            if (std::ranges::find(points, point) == points.end()) {
                points.push_back(point);
            }
        }
    }
    return points;
}

/// Advances to the plane that separates the two, again and again, until they touch or part.
std::optional<SweepTouch> sweepConvex(const btConvexShape& moving, const btTransform& start, const btVector3& direction,
                                      btScalar limit, const btConvexShape& target, const btTransform& targetPose) {
    // What the moving shape runs into is most often ahead of it, and then the way to it changes little at each advance.
    Gap gap = gapFrom(-direction, moving, start, target, targetPose);
    if (gap.distance <= 0) {
        return std::nullopt;
    }
    btTransform pose = start;
    btScalar travelled = 0;
    for (int i = 0; i < MAX_SWEEP_ITERATIONS; ++i) {
        // How much of each unit of travel closes the gap. With a gap of 0.3 and a closing of 0.5,
        // the plane is 0.6 away along the path. Nothing can touch before that plane is reached, so
        // a plane beyond the limit, or one that is not being approached, means no touch.
        const btScalar closing = -direction.dot(gap.normalOnB);
        if (closing < 1e-6 || travelled + gap.distance / closing > limit) {
            return std::nullopt;
        }
        if (gap.distance < 2 * SWEEP_GAP) {
            return SweepTouch{travelled + gap.distance / closing, gap.pointOnB, gap.normalOnB};
        }
        // Stopping just short keeps the next normal well defined.
        travelled += (gap.distance - SWEEP_GAP) / closing;
        pose.setOrigin(start.getOrigin() + direction * travelled);
        const Gap next = gapFrom(gap.normalOnB, moving, pose, target, targetPose);
        // The advance has ended in an overlap, so the normal comes from the last pose in which the
        // two were still apart.
        if (next.distance <= 0) {
            return SweepTouch{travelled, next.pointOnB, gap.normalOnB};
        }
        gap = next;
    }
    return std::nullopt;
}

}  // namespace

CollisionVolume::CollisionVolume(const ColliderShape& shape) : source(shape.mesh) {
    // Only boxes, balls, capsules and cylinders use this clamped size. For hulls and triangles
    // `halfSize` is the scale of the mesh and is passed on as it is.
    btVector3 half = toBullet(shape.halfSize);
    half.setMax({MIN_HALF_SIZE, MIN_HALF_SIZE, MIN_HALF_SIZE});
    switch (shape.kind) {
        case ColliderShape::Kind::Box: makeBox(half); break;
        case ColliderShape::Kind::Sphere:
            solid = std::make_unique<btSphereShape>(half.x());
            inner = half.x();
            break;
        case ColliderShape::Kind::Capsule:
            // Bullet wants the distance between the centres of the caps. Half sizes of 0.3 and 0.9
            // give 1.2, and 1.8 overall with the caps. A capsule lower than it is wide becomes a
            // ball.
            solid = std::make_unique<btCapsuleShape>(half.x(), 2 * std::max<btScalar>(half.y() - half.x(), 0));
            inner = half.x();
            break;
        case ColliderShape::Kind::Cylinder: makeHull(prism(half.x(), half.y())); break;
        case ColliderShape::Kind::Hull: makeHull(outerPoints(*shape.mesh, shape.halfSize)); break;
        case ColliderShape::Kind::Triangles: makeTriangles(*shape.mesh, shape.halfSize); break;
    }
}

void CollisionVolume::makeBox(const btVector3& halfSize) {
    auto box = std::make_unique<btBoxShape>(halfSize);
    box->setMargin(BOX_MARGIN);
    box->initializePolyhedralFeatures();
    inner = halfSize[halfSize.minAxis()];
    solid = std::move(box);
}

// The middle is the average of the points, not the centre of mass. Points are stored relative to
// it, so users must add `offset` to get back to the mesh's origin.
void CollisionVolume::makeHull(const std::vector<btVector3>& points) {
    for (const btVector3& point : points) {
        middle += point / static_cast<btScalar>(points.size());
    }
    auto hull = std::make_unique<btConvexHullShape>();
    btVector3 reach(MIN_HALF_SIZE, MIN_HALF_SIZE, MIN_HALF_SIZE);
    for (const btVector3& point : points) {
        hull->addPoint(point - middle, false);
        reach.setMax((point - middle).absolute());
    }
    // The margin comes before the bounds, which include it, and the points were added without
    // updating those bounds. The polyhedron read below exists only after its features are
    // initialised.
    hull->setMargin(HULL_MARGIN);
    hull->recalcLocalAabb();
    hull->initializePolyhedralFeatures();

    const auto& faces = hull->getConvexPolyhedron()->m_faces;
    // The nearest face plane limits the ball around the middle. Fewer than four faces cannot
    // enclose a space, which leaves a radius of 0 and leads to the box below.
    inner = faces.size() < 4 ? 0 : BT_LARGE_FLOAT;
    for (int i = 0; i < faces.size(); ++i) {
        inner = std::min(inner, std::abs(faces[i].m_plane[3]));
    }
    // A sheet 0.003 thick has an inner radius of 0.0015 and becomes a box with a half thickness of
    // 0.005. `reach` is measured from the same middle, so the box covers all the points and
    // `offset` still holds.
    if (inner < HULL_MARGIN) {
        makeBox(reach);  // flat, like a sheet of paper
        return;
    }
    solid = std::move(hull);
}

void CollisionVolume::makeTriangles(const Mesh& mesh, Vec3 scale) {
    triangles = std::make_unique<btTriangleMesh>();
    for (const auto& indices : mesh.parts) {
        const auto corner = [&](std::size_t i) { return toBullet(mesh.vertices[indices[i]].position * scale); };
        // Indices left over after the last full triple are ignored: 7 indices make two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
    }
    // The shape only points to the triangles, so they must outlive it; the order of the members
    // sees to that. The middle and the inner radius stay zero.
    solid = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

const btConvexShape* CollisionVolume::convex() const {
    // Only `makeTriangles` sets `triangles`, and every other builder makes a convex solid, which
    // is what makes the cast valid.
    return triangles ? nullptr : static_cast<const btConvexShape*>(solid.get());
}

bool CollisionVolume::isRound() const {
    return solid->getShapeType() == SPHERE_SHAPE_PROXYTYPE || solid->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
}

// Measures the box around the unrotated solid, so a ball counts for more than it fills.
btScalar CollisionVolume::bulk() const {
    const Aabb extent = Aabb::of(*solid, btTransform::getIdentity());
    const btVector3 size = extent.max - extent.min;
    return size.x() * size.y() * size.z();
}

// `near` is in world space, but pieces arrive in the volume's own space, so the visitor must apply
// `pose` to them. With nothing near, `visit` is not called.
template <class Visit>
void CollisionVolume::forEachPiece(const btTransform& pose, const Aabb& near, Visit visit) const {
    if (const btConvexShape* whole = convex()) {
        if (Aabb::of(*whole, pose).overlaps(near)) {
            visit(*whole);
        }
        return;
    }
    forEachTriangle(*solid, pose, near, visit);
}

bool CollisionVolume::overlaps(const btTransform& pose, const btConvexShape& other,
                               const btTransform& otherPose) const {
    bool found = false;
    // The visit cannot be broken off, so once an overlap is found the remaining pieces merely skip
    // their search. A distance of exactly zero counts as overlapping.
    forEachPiece(pose, Aabb::of(other, otherPose), [&](const btConvexShape& piece) {
        // Only whether they overlap counts, and most are told apart after a few farthest points.
        found =
            found || gapFrom(otherPose.getOrigin() - pose.getOrigin(), other, otherPose, piece, pose, 0).distance <= 0;
    });
    return found;
}

std::optional<SweepTouch> CollisionVolume::sweep(const btTransform& pose, const btConvexShape& other,
                                                 const btTransform& start, const btVector3& direction,
                                                 btScalar distance) const {
    std::optional<SweepTouch> first;
    // Each touch shortens the limit for the pieces after it: once one is found at 2, a piece at 3
    // is given up. So the last touch stored is the nearest, whatever the order of the pieces.
    forEachPiece(pose, Aabb::of(other, start).swept(direction * distance), [&](const btConvexShape& piece) {
        if (auto touch = sweepConvex(other, start, direction, first ? first->distance : distance, piece, pose)) {
            first = touch;
        }
    });
    return first;
}

std::optional<SweepTouch> CollisionVolume::castRay(const btTransform& pose, const btVector3& from,
                                                   const btVector3& direction, btScalar distance) const {
    if (const auto answer = rayHit(*solid, pose, from, direction, distance)) return *answer;
    // Where `rayHit` gives no answer, the ray is swept as a ball of radius zero.
    const btSphereShape point(0);
    return sweep(pose, point, btTransform(btQuaternion::getIdentity(), from), direction, distance);
}

// The task reads the member `shape` through `this`, since the parameter has been moved from by
// then. The future comes from the task, so `task` must be declared before `result`.
VolumeAhead::VolumeAhead(ColliderShape shape)
    : shape(std::move(shape)),
      task([this] { return std::make_shared<const CollisionVolume>(this->shape); }),
      result(task.get_future()) {}

void VolumeAhead::build() {
    // Whoever sets the flag first does the work; a later caller returns at once, perhaps before
    // the volume is finished. An exception from building is kept and comes out in `take`.
    if (!claimed.test_and_set()) task();
}

bool VolumeAhead::isFor(const ColliderShape& other) const {
    return other.kind == shape.kind && other.mesh == shape.mesh && other.halfSize == shape.halfSize;
}

std::shared_ptr<const CollisionVolume> VolumeAhead::take() {
    // Builds here if nobody has begun; otherwise `get` waits for the thread that has.
    build();
    return result.get();
}

// Sizes are rounded to steps of 0.0001, so 0.50001 and 0.50004 share a key and, while in use, a
// volume.
VolumeCache::Key VolumeCache::keyOf(const ColliderShape& shape) {
    const Vec3 steps = shape.halfSize * 1e4f;
    return {shape.kind, shape.mesh.get(), {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)}};
}

std::shared_ptr<const CollisionVolume> VolumeCache::get(const ColliderShape& shape) {
    // Purging must come before the lookup, as it would erase the new, still empty entry too. If
    // 200 of 256 entries survive, the next purge waits for 400, so its cost stays spread over many
    // calls.
    if (volumes.size() >= purgeAt) {
        std::erase_if(volumes, [](const auto& entry) { return entry.second.expired(); });
        std::erase_if(ahead, [](const auto& entry) { return entry.second.expired(); });
        purgeAt = std::max(purgeAt, 2 * volumes.size());
    }
    const Key key = keyOf(shape);
    // A new entry and one whose volume has died both lock to null and are filled the same way.
    std::weak_ptr<const CollisionVolume>& entry = volumes[key];
    std::shared_ptr<const CollisionVolume> volume = entry.lock();
    if (!volume) {
        volume = takeAhead(key, shape);
        if (!volume) volume = std::make_shared<const CollisionVolume>(shape);
        entry = volume;
    }
    return volume;
}

std::shared_ptr<const CollisionVolume> VolumeCache::takeAhead(const Key& key, const ColliderShape& shape) {
    const auto found = ahead.find(key);
    if (found == ahead.end()) return nullptr;
    const std::shared_ptr<VolumeAhead> prepared = found->second.lock();
    // The key matches but the exact size does not. The entry stays for a caller with the right
    // shape, and `get` builds its own.
    if (prepared && !prepared->isFor(shape)) return nullptr;
    // Removed before use because `take` works only once. An expired entry is cleared here as well.
    ahead.erase(found);
    return prepared ? prepared->take() : nullptr;
}

// Builds nothing itself: the caller has `build` run and must hold the result, as the cache does
// not. Another shape with the same key takes over the entry, and the earlier one is then no longer
// handed out.
std::shared_ptr<VolumeAhead> VolumeCache::prepare(const ColliderShape& shape) {
    std::weak_ptr<VolumeAhead>& entry = ahead[keyOf(shape)];
    std::shared_ptr<VolumeAhead> prepared = entry.lock();
    if (!prepared || !prepared->isFor(shape)) entry = prepared = std::make_shared<VolumeAhead>(shape);
    return prepared;
}

}  // namespace qm
