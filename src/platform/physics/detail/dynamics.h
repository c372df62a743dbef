#pragma once

#include <functional>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "platform/physics/detail/bullet.h"

namespace qm {

/// Joins bodies into one island only where they touch. Bullet's own joins every pair whose boxes overlap, so that an
/// awake body, such as a person at a table, keeps all that lies near it awake and in the solver, however still it is.
class TouchingIslands : public btSimulationIslandManager {
public:
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
};

/// What a Bullet world is made of; a base class, so that it is built before the world and outlives it.
struct DynamicsParts {
    DynamicsParts();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    TouchingIslands islands;
};

/// Bullet's world, tuned for heaps of small props. It applies neither gravity nor forces: bodies bring their
/// velocities.
class Dynamics : private DynamicsParts, public btDiscreteDynamicsWorld {
public:
    Dynamics();

    /// `beforeSolving` runs when the contacts have been found and have had no effect yet.
    void advance(btScalar seconds, const std::function<void()>& beforeSolving);

    /// Kinematic and dynamic bodies, in an order that depends only on what happened to the world.
    const btAlignedObjectArray<btRigidBody*>& movers() const { return m_nonStaticRigidBodies; }

    /// Visits the bodies whose boxes may reach into `extent`.
    void forEachNear(const Aabb& extent, const std::function<void(btRigidBody&)>& visit);

private:
    /// Only pairs whose layers meet, and in which something can be moved, are worth a closer look.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void predictUnconstraintMotion(btScalar seconds) override;
    void performDiscreteCollisionDetection() override;

    PairFilter filter;
    const std::function<void()>* contactsFound = nullptr;
};

}  // namespace qm
