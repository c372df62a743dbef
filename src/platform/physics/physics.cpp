/*
 * Drives the simulation's steps and answers ray, sweep and overlap queries. A query converts its
 * input to Bullet's types, flushes the world before looking, and filters fixtures by layer mask.
 * Rays work in two stages: the solids give a first hit, then the triggers may replace it with a
 * nearer one. Sweeps and overlaps have no trigger stage.
 */
#include "platform/physics/physics.h"

#include "platform/physics/detail/physics_world.h"
#include "platform/physics/layers.h"
#include "platform/render/prefetch.h"
#include "platform/scene/runtime.h"

namespace qm {
namespace {

/// Room for the rounding of a ray, which may touch a little outside the boxes.
constexpr btScalar RAY_SLACK = 0.01;

std::optional<CastHit> toCastHit(const std::optional<PhysicsWorld::Hit>& hit) {
    if (!hit) return std::nullopt;
    return CastHit{hit->collider, hit->collider->body(), toGame(hit->touch.point), toGame(hit->touch.normal),
                   static_cast<float>(hit->touch.distance)};
}

// The mask is captured by value, so the filter does not depend on the caller's argument staying
// alive.
PhysicsWorld::FixtureFilter acceptIn(LayerMask mask) {
    return [mask](const Actor&, const Fixture& fixture) { return mask.contains(fixture.layer); };
}

/// The first hit of a ray, of the solids' `first` and the triggers, which stay out of the broadphase and have a tree of
/// their own.
std::optional<PhysicsWorld::Hit> passTriggers(PhysicsWorld& world, const btVector3& from, const btVector3& way,
                                              float distance, LayerMask mask, std::optional<PhysicsWorld::Hit> first) {
    const Aabb extent = Aabb{from, from}.swept(way * distance).grown(RAY_SLACK);
    for (const TriggerTracker::Trigger* trigger : world.triggers().near(extent)) {
        const Fixture& zone = trigger->fixture;
        if (!mask.contains(zone.layer)) continue;
        // Each hit shortens the reach for the triggers after it, so the nearest wins although they
        // come in the order of their serials. With a distance of 10, a wall at 6 and a trigger at
        // 4, the next trigger is tried only up to 4.
        const btScalar reach = first ? first->touch.distance : distance;
        if (const auto touch = zone.volume->castRay(zone.frame, from, way, reach)) first = {*touch, zone.collider};
    }
    return first;
}

std::optional<PhysicsWorld::Hit> sweepSolids(PhysicsWorld& world, const btConvexShape& shape, const btTransform& start,
                                             Vec3 direction, float distance, LayerMask mask) {
    world.flush();
    // The direction is normalised so that `distance` counts in world units, whatever length the
    // caller's vector has.
    return world.sweep(shape, start, toBullet(normalized(direction)), distance, acceptIn(mask));
}

}  // namespace

// Asking for the names loads the layer table, so an error in its file surfaces here at the latest.
Physics::Physics() : simulation(std::make_unique<PhysicsWorld>()) {
    runtime().setLayerNames(layerNames());
}

// Defined here because the unique_ptr needs the complete PhysicsWorld to delete it, and the header
// only declares that class.
Physics::~Physics() = default;

void Physics::physicsStep() {
    simulation->step(Time::PHYSICS_STEP);
}

void Physics::beforeFrameSteps() {
    simulation->show(Time::physicsBlend());
}

std::optional<CastHit> Physics::castRay(Vec3 origin, Vec3 direction, float distance, LayerMask mask) {
    const btVector3 from = toBullet(origin);
    const btVector3 way = toBullet(normalized(direction));
    // A direction that normalises to zero leads nowhere, so this is a miss and needs no flush.
    if (way.isZero()) return std::nullopt;
    simulation->flush();
    const std::optional<PhysicsWorld::Hit> first = simulation->castRay(from, way, distance, acceptIn(mask));
    return toCastHit(passTriggers(*simulation, from, way, distance, mask, first));
}

std::vector<std::optional<CastHit>> Physics::castRays(std::span<const Vec3> origins, Vec3 direction, float distance,
                                                      LayerMask mask) {
    std::vector<std::optional<CastHit>> hits(origins.size());
    const btVector3 way = toBullet(normalized(direction));
    // `hits` already holds one empty result per origin, so it can be returned as it is. The check
    // for no origins also guards `front()` below.
    if (way.isZero() || origins.empty()) return hits;
    simulation->flush();
    // Grows into the box around all the rays. Downward rays at x = 0, 1 and 2 end up in one box
    // that spans all three, and the bodies near it are looked up once.
    Aabb all = PhysicsWorld::rayExtent(toBullet(origins.front()), way, distance);
    for (const Vec3 origin : origins) {
        const Aabb extent = PhysicsWorld::rayExtent(toBullet(origin), way, distance);
        all.min.setMin(extent.min);
        all.max.setMax(extent.max);
    }
    const std::span<btRigidBody* const> among = simulation->near(all);
    const PhysicsWorld::FixtureFilter accept = acceptIn(mask);
    for (std::size_t i = 0; i < origins.size(); ++i) {
        const btVector3 from = toBullet(origins[i]);
        // `among` replaces a search of the bodies for each ray. The triggers are still looked up
        // ray by ray, each with its own box.
        const std::optional<PhysicsWorld::Hit> first = simulation->castRay(from, way, distance, accept, among);
        hits[i] = toCastHit(passTriggers(*simulation, from, way, distance, mask, first));
    }
    return hits;
}

std::optional<CastHit> Physics::castSphere(Vec3 center, float radius, Vec3 direction, float distance, LayerMask mask) {
    const btSphereShape sphere(radius);
    return toCastHit(sweepSolids(*simulation, sphere, toBullet(center, NO_ROTATION), direction, distance, mask));
}

std::optional<CastHit> Physics::castCapsule(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float distance,
                                            LayerMask mask) {
    // Bullet's capsule stands along its local Y axis, and its height is the distance between the
    // cap centres, without the caps. Ends at y = 1 and y = 3 with radius 0.5 give a height of 2, a
    // total length of 3 and a centre at y = 2.
    const btCapsuleShape capsule(radius, glm::distance(end1, end2));
    const btTransform start = toBullet((end1 + end2) / 2.0f, rotationBetween(UP, end2 - end1));
    return toCastHit(sweepSolids(*simulation, capsule, start, direction, distance, mask));
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vec3 center, float radius, LayerMask mask) {
    simulation->flush();
    const btSphereShape sphere(radius);
    const btTransform pose = toBullet(center, NO_ROTATION);
    std::vector<Ref<Collider>> found;
    // The sphere's box only picks candidates; the exact test per fixture decides. Each overlapping
    // fixture adds an entry, so the list is not reduced to one per body.
    simulation->dynamics().forEachNear(Aabb::of(sphere, pose), [&](btRigidBody& rigid) {
        const Actor& actor = Actor::of(rigid);
        for (const Fixture& fixture : actor.fixtures()) {
            if (mask.contains(fixture.layer) && fixture.volume->overlaps(actor.poseOf(fixture), sphere, pose)) {
                found.emplace_back(fixture.collider);
            }
        }
    });
    return found;
}

std::shared_ptr<const void> Physics::prepareHull(MeshPtr mesh, Vec3 scale) {
    // The shape that a hull collider makes of the mesh at this scale.
    const ColliderShape shape{.kind = ColliderShape::Kind::Hull, .halfSize = scale, .mesh = std::move(mesh)};
    std::shared_ptr<VolumeAhead> ahead = simulation->volumeCache().prepare(shape);
    // The job holds only a weak pointer: if the caller drops the result before the job runs,
    // nothing is built. Once locked, the pointer keeps the object alive until the build ends.
    Prefetch::runAhead([weak = std::weak_ptr(ahead)] {
        if (const auto held = weak.lock()) held->build();
    });
    return ahead;
}

Physics& physics() {
    return Physics::get();
}

}  // namespace qm
