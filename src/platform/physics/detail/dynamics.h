#pragma once

#include <functional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "platform/physics/detail/bullet.h"

namespace qm {

/// Joins bodies into one island only where they touch. Bullet's own joins every pair whose boxes overlap, so that an
/// awake body, such as a person at a table, keeps all that lies near it awake and in the solver, however still it is.
class TouchingIslands : public btSimulationIslandManager {
public:
    /// Does what Bullet's `calculateSimulationIslands` does, but numbers only the bodies that may take part in this
    /// step: those awake, those held by a joint, those in a contact with something awake, and all that they touch.
    /// The rest sleep among sleepers, and keep the island they had, which no one reads until they are woken. The
    /// bodies are numbered in the order of the movers rather than Bullet's of all that collides, most of which is
    /// scenery and joins no island, and the unions are made in Bullet's order, so each island keeps its number.
    /// `unsleeping` are the dynamic movers that did not sleep when the step began, in their order: since then, bodies
    /// have only fallen asleep.
    void number(const btAlignedObjectArray<btRigidBody*>& movers, const btAlignedObjectArray<btRigidBody*>& unsleeping,
                btDispatcher& dispatcher, const btAlignedObjectArray<btPersistentManifold*>& predicted,
                const btAlignedObjectArray<btTypedConstraint*>& joints);

    /// Does what Bullet's `buildAndProcessIslands` does, with the same islands, states and contacts, but looks only at
    /// the islands in which something is awake or about to sleep. Bullet's sorts every body of the world in each step,
    /// and a level is mostly props that lie still, each an island of its own.
    void solveAwake(btDispatcher& dispatcher, const btAlignedObjectArray<btRigidBody*>& movers, IslandCallback& solve);

    /// Adds the dynamic movers that took part in this step, those of `unsleeping` that did not, and the kinematic
    /// movers.
    void findStirred(const btAlignedObjectArray<btRigidBody*>& movers,
                     const btAlignedObjectArray<btRigidBody*>& unsleeping,
                     btAlignedObjectArray<btRigidBody*>& stirred) const;

    /// Adds those of the dynamic movers that took part in this step or are among `unsleeping` which are awake now, in
    /// their order.
    void findAwake(const btAlignedObjectArray<btRigidBody*>& movers,
                   const btAlignedObjectArray<btRigidBody*>& unsleeping, btAlignedObjectArray<btRigidBody*>& awake);

    /// Numbers all the movers afresh in the next step. A body that leaves the world and comes back as another kind,
    /// kinematic or not, may leave the movers as they were.
    void renumberAll() { known.clear(); }

private:
    void renumber(const btAlignedObjectArray<btRigidBody*>& movers);
    void findTaking(const btAlignedObjectArray<btRigidBody*>& movers,
                    const btAlignedObjectArray<btRigidBody*>& unsleeping, btDispatcher& dispatcher,
                    const btAlignedObjectArray<btPersistentManifold*>& predicted,
                    const btAlignedObjectArray<btTypedConstraint*>& joints);
    /// The body's number among the dynamic movers, or -1 for any other.
    int numberOf(const btCollisionObject& body) const;
    bool isTaking(const btCollisionObject& body) const;
    void take(const btCollisionObject& body);
    void updateSleep(const btAlignedObjectArray<btRigidBody*>& movers);
    void gatherManifolds(btDispatcher& dispatcher);
    void gatherAwake(const btAlignedObjectArray<btRigidBody*>& movers);

    /// What a step has found out about each island, by its number.
    enum Mark : char { SLEEPS, STIRS, AWAKE };  // stirs: about to fall asleep
    std::vector<Mark> marks;
    std::vector<btRigidBody*> known;              // the movers when the bodies were last numbered
    std::vector<int> moverOf;                     // by number
    std::vector<int> kinematic;                   // places among the movers
    std::vector<char> taking;                     // by number: whether the body takes part in this step
    std::vector<int> taken;                       // the numbers of those that do
    std::vector<int> places;                      // of `findAwake`, kept to save allocating
    std::vector<btPersistentManifold*> touching;  // contacts that join islands, in Bullet's order
    std::vector<btPersistentManifold*> between;   // contacts between two sleepers not yet known to take part
    btAlignedObjectArray<btPersistentManifold*> manifolds;
    std::vector<std::pair<int, int>> awake;  // island and place among the movers of each body in an awake island
    std::vector<btCollisionObject*> bodies;  // of the island being solved
};

/// Looks closer at the pairs of bodies whose boxes overlap, unless both sleep. Most pairs lie still, so the walk over
/// them does without Bullet's call through two pointers for each.
class AwakePairs : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info, btDispatcher*) override;
};

/// What a Bullet world is made of; a base class, so that it is built before the world and outlives it.
struct DynamicsParts {
    DynamicsParts();

    btDefaultCollisionConfiguration configuration;
    AwakePairs dispatcher{&configuration};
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
    /// The dynamic movers that are awake once `advance` is over, in their order, until the world next changes.
    const btAlignedObjectArray<btRigidBody*>& awakeAfterAdvance() const { return awake; }

    /// Kinematic and dynamic bodies, in an order that depends only on what happened to the world.
    const btAlignedObjectArray<btRigidBody*>& movers() const { return m_nonStaticRigidBodies; }

    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

    /// Visits the bodies whose boxes may reach into `extent`.
    void forEachNear(const Aabb& extent, const std::function<void(btRigidBody&)>& visit);
    /// Whether `forEachNear` visits this body for `extent`. The broadphase's box of a moving body is a little larger
    /// than its own.
    static bool isFoundNear(const btCollisionObject& body, const Aabb& extent);

private:
    /// Only pairs whose layers meet, and in which something can be moved, are worth a closer look.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void predictUnconstraintMotion(btScalar seconds) override;
    void createPredictiveContacts(btScalar seconds) override;
    void integrateTransforms(btScalar seconds) override;
    /// Finds `awake`, `active` and `unsleeping`.
    void findAwakeAsStepBegins();
    void updateActivationState(btScalar seconds) override;
    static void updateActivation(btRigidBody& body, btScalar seconds);
    void updateAabbs() override;
    void calculateSimulationIslands() override;
    void solveConstraints(btContactSolverInfo& solving) override;
    void performDiscreteCollisionDetection() override;

    PairFilter filter;
    const std::function<void()>* contactsFound = nullptr;
    btAlignedObjectArray<btRigidBody*> awake;    // the dynamic bodies awake, which alone Bullet moves, in order
    btAlignedObjectArray<btRigidBody*> stirred;  // of `updateActivationState`, the same
    // As the step began:
    btAlignedObjectArray<btRigidBody*> active;      // the movers awake, kinematic or not, in their order
    btAlignedObjectArray<btRigidBody*> unsleeping;  // the dynamic movers not asleep, in their order
};

}  // namespace qm
