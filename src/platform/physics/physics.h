#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/service.h"
#include "platform/physics/collision.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/mesh.h"
#include "platform/scene/system.h"

namespace qm {

class PhysicsWorld;

/// Steps the bodies, sends contact and trigger notices, and answers questions about what is where.
///
/// Casts see every change made so far, also within the same frame. A direction need not be of unit length. A cast
/// ignores a collider (of a mesh: a triangle) that it starts inside. Rays hit triggers; sweeps and overlaps do not.
class Physics final : public System, public Service<Physics> {
public:
    static constexpr float GRAVITY = 9.81f;

    Physics();
    ~Physics();

    std::optional<CastHit> castRay(Vec3 origin, Vec3 direction, float distance, LayerMask mask = LayerMask::all());
    /// What `castRay` from each of the origins meets, in their order. Rays that lie side by side, as a walker's feelers
    /// do, share one look-up of what is near them.
    std::vector<std::optional<CastHit>> castRays(std::span<const Vec3> origins, Vec3 direction, float distance,
                                                 LayerMask mask = LayerMask::all());
    std::optional<CastHit> castSphere(Vec3 center, float radius, Vec3 direction, float distance,
                                      LayerMask mask = LayerMask::all());
    /// `end1` and `end2` are the centres of the capsule's two caps.
    std::optional<CastHit> castCapsule(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float distance,
                                       LayerMask mask = LayerMask::all());
    /// The solid colliders that reach into a sphere.
    std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::all());

    /// Starts building, on the read-ahead threads, the hull of a mesh that comes into play later at this scale, such as
    /// a chunk's, so that the frame in which it comes has none to build. Kept for as long as what this returns.
    std::shared_ptr<const void> prepareHull(MeshPtr mesh, Vec3 scale);

    /// For the components of this folder.
    PhysicsWorld& world() { return *simulation; }

private:
    void physicsStep() override;
    void beforeFrameSteps() override;

    std::unique_ptr<PhysicsWorld> simulation;
};

Physics& physics();

}  // namespace qm
