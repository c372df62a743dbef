#include "platform/physics/detail/dynamics.h"

#include <algorithm>

#include "platform/physics/detail/capsule_contacts.h"
#include "platform/physics/detail/polyhedron_contacts.h"

namespace qm {
namespace {

btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_customCollisionAlgorithmMaxElementSize = POLYHEDRON_CONTACTS_BYTES;
    // The pools are filled in at once, and a level has far fewer contacts at a time than the 4096 of each that
    // they would hold, some 7 MiB. Past the pools, Bullet takes the rest from the heap.
    sizes.m_defaultMaxPersistentManifoldPoolSize = 1024;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return sizes;
}

/// The island of a contact or a joint, as Bullet tells it: that of the first body, unless it has none.
int islandOf(const btCollisionObject& a, const btCollisionObject& b) {
    return a.getIslandTag() >= 0 ? a.getIslandTag() : b.getIslandTag();
}
int islandOf(const btPersistentManifold* manifold) {
    return islandOf(*manifold->getBody0(), *manifold->getBody1());
}
int islandOf(const btTypedConstraint* joint) {
    return islandOf(joint->getRigidBodyA(), joint->getRigidBodyB());
}

/// Solves each island with its joints, as Bullet does when it takes islands one at a time.
class IslandSolver final : public btSimulationIslandManager::IslandCallback {
public:
    IslandSolver(btConstraintSolver& solver, const btContactSolverInfo& solving,
                 const btAlignedObjectArray<btTypedConstraint*>& joints, btIDebugDraw* drawer, btDispatcher& dispatcher)
        : solver(solver), solving(solving), joints(joints), drawer(drawer), dispatcher(dispatcher) {}

    void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                       int island) override {
        // The joints are sorted by island.
        int first = 0;
        while (first < joints.size() && islandOf(joints[first]) != island) ++first;
        int end = first;
        while (end < joints.size() && islandOf(joints[end]) == island) ++end;
        btTypedConstraint** own = end > first ? &const_cast<btTypedConstraint*&>(joints[first]) : nullptr;
        solver.solveGroup(bodies, bodyCount, manifolds, manifoldCount, own, end - first, solving, drawer, &dispatcher);
    }

private:
    btConstraintSolver& solver;
    const btContactSolverInfo& solving;
    const btAlignedObjectArray<btTypedConstraint*>& joints;
    btIDebugDraw* drawer;
    btDispatcher& dispatcher;
};

}  // namespace

void AwakePairs::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info, btDispatcher*) {
    const auto isAwake = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isActive();
    };
    // In the order of Bullet's own walk. Examining a pair neither adds pairs nor takes any away.
    btBroadphasePairArray& all = pairs->getOverlappingPairArray();
    for (int i = 0; i < all.size(); ++i) {
        if (isAwake(all[i].m_pProxy0) || isAwake(all[i].m_pProxy1)) defaultNearCallback(all[i], *this, info);
    }
}

void TouchingIslands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    int index = 0;
    const btAlignedObjectArray<btRigidBody*>& bodies = static_cast<Dynamics&>(*world).movers();
    for (int i = 0; i < bodies.size(); ++i) {
        if (!bodies[i]->isStaticOrKinematicObject()) bodies[i]->setIslandTag(index++);
        bodies[i]->setCompanionId(-1);
        bodies[i]->setHitFraction(1);
    }
    initUnionFind(index);
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        if (manifold.getNumContacts() > 0 && a.mergesSimulationIslands() && b.mergesSimulationIslands()) {
            getUnionFind().unite(a.getIslandTag(), b.getIslandTag());
        }
    }
}

void TouchingIslands::storeIslandActivationState(btCollisionWorld* world) {
    int index = 0;
    const btAlignedObjectArray<btRigidBody*>& bodies = static_cast<Dynamics&>(*world).movers();
    for (int i = 0; i < bodies.size(); ++i) {
        if (bodies[i]->isStaticOrKinematicObject()) {
            bodies[i]->setIslandTag(-1);
            bodies[i]->setCompanionId(-2);
            continue;
        }
        bodies[i]->setIslandTag(getUnionFind().find(index));
        getUnionFind().getElement(index).m_sz = bodies[i]->getWorldArrayIndex();
        bodies[i]->setCompanionId(-1);
        ++index;
    }
}

void TouchingIslands::solveAwake(btDispatcher& dispatcher, const btAlignedObjectArray<btRigidBody*>& movers,
                                 IslandCallback& solve) {
    updateSleep(movers);
    gatherManifolds(dispatcher);
    gatherAwake();
    // Bullet walks the islands and the contacts, both sorted by island, side by side. A contact of no island would
    // come first and hold the walk up for good.
    int next = manifolds.size() > 0 && islandOf(manifolds[0]) < 0 ? manifolds.size() : 0;
    for (std::size_t start = 0, end = 0; start < awake.size(); start = end) {
        const int island = awake[start].first;
        bodies.clear();
        for (end = start; end < awake.size() && awake[end].first == island; ++end) {
            bodies.push_back(movers[awake[end].second]);
        }
        while (next < manifolds.size() && islandOf(manifolds[next]) < island) ++next;
        const int first = next;
        while (next < manifolds.size() && islandOf(manifolds[next]) == island) ++next;
        solve.processIsland(bodies.data(), static_cast<int>(bodies.size()), next > first ? &manifolds[first] : nullptr,
                            next - first, island);
    }
}

/// An island falls asleep when nothing in it is awake, and wakes whole when something is. An island in which
/// everything sleeps already stays as it is.
void TouchingIslands::updateSleep(const btAlignedObjectArray<btRigidBody*>& movers) {
    marks.assign(getUnionFind().getNumElements(), SLEEPS);
    tags.resize(movers.size());
    for (int i = 0; i < movers.size(); ++i) {
        const int island = tags[i] = movers[i]->getIslandTag();
        const int state = movers[i]->getActivationState();
        if (island < 0) continue;
        if (state == ACTIVE_TAG || state == DISABLE_DEACTIVATION) {
            marks[island] = AWAKE;
        } else if (state != ISLAND_SLEEPING && marks[island] == SLEEPS) {
            marks[island] = STIRS;
        }
    }
    for (int i = 0; i < movers.size(); ++i) {
        if (tags[i] < 0 || marks[tags[i]] == SLEEPS) continue;
        btRigidBody& body = *movers[i];
        if (marks[tags[i]] == STIRS) {
            body.setActivationState(ISLAND_SLEEPING);
        } else if (body.getActivationState() == ISLAND_SLEEPING) {
            body.setActivationState(WANTS_DEACTIVATION);
            body.setDeactivationTime(0);
        }
    }
}

/// The contacts that the solver is to see, sorted by island in the order that Bullet's sort leaves them.
void TouchingIslands::gatherManifolds(btDispatcher& dispatcher) {
    // A kinematic body joins no island, but wakes what it touches, whose island is then solved.
    const auto wakeBy = [this](const btCollisionObject& kinematic, const btCollisionObject& other) {
        if (!kinematic.isKinematicObject() || kinematic.getActivationState() == ISLAND_SLEEPING) return;
        if (!kinematic.hasContactResponse()) return;
        other.activate();
        if (other.isActive() && other.getIslandTag() >= 0) marks[other.getIslandTag()] = AWAKE;
    };
    manifolds.resize(0);
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold->getBody0();
        const btCollisionObject& b = *manifold->getBody1();
        if (a.getActivationState() == ISLAND_SLEEPING && b.getActivationState() == ISLAND_SLEEPING) continue;
        wakeBy(a, b);
        wakeBy(b, a);
        if (dispatcher.needsResponse(&a, &b)) manifolds.push_back(manifold);
    }
    manifolds.quickSort(
        [](const btPersistentManifold* x, const btPersistentManifold* y) { return islandOf(x) < islandOf(y); });
}

/// The bodies of the islands in which something is awake, island by island.
void TouchingIslands::gatherAwake() {
    awake.clear();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i] >= 0 && marks[tags[i]] == AWAKE) awake.emplace_back(tags[i], static_cast<int>(i));
    }
    std::ranges::sort(awake);
}

DynamicsParts::DynamicsParts() : configuration(poolSizes()) {}

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    // Ours takes the place of the one that the world has just made for itself, as it made it.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = &islands;
    m_ownsIslandManager = false;
    usePolyhedronContacts(dispatcher);
    useCapsuleContacts(dispatcher);
    setGravity({0, 0, 0});
    setForceUpdateAllAabbs(false);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);

    // Surfaces within a centimetre touch, whatever their size.
    dispatcher.setDispatcherFlags(0);
    gContactBreakingThreshold = 0.01;
    gDeactivationTime = 0.4;

    btContactSolverInfo& solving = getSolverInfo();
    // Only a heap needs so many rounds. Each island stops by itself once no speed changes by a millimetre a second.
    solving.m_numIterations = 40;
    solving.m_minimumSolverBatchSize = 1;
    solving.m_leastSquaresResidualThreshold = 1e-6;
    solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    solving.m_warmstartingFactor = 1;
    solving.m_restitutionVelocityThreshold = 0.8;
    // Resting a hair inside each other keeps a contact from flickering.
    solving.m_linearSlop = 0.0005;
    // Overlaps are undone by moving things apart, never by giving them speed.
    solving.m_splitImpulsePenetrationThreshold = 0;
    solving.m_erp2 = 0.2;
}

void Dynamics::advance(btScalar seconds, const std::function<void()>& beforeSolving) {
    contactsFound = &beforeSolving;
    internalSingleStepSimulation(seconds);
    contactsFound = nullptr;
}

btAlignedObjectArray<btRigidBody*>& Dynamics::awakeMovers() {
    awake.resize(0);
    for (int i = 0; i < movers().size(); ++i) {
        if (movers()[i]->isActive() && !movers()[i]->isStaticOrKinematicObject()) awake.push_back(movers()[i]);
    }
    return awake;
}

/// Bullet's own works out where every sleeping body is going, too. One that sleeps has its interpolated pose where it
/// lies already: the step in which it fell asleep left it there.
void Dynamics::predictUnconstraintMotion(btScalar seconds) {
    btAlignedObjectArray<btRigidBody*>& bodies = awakeMovers();
    for (int i = 0; i < bodies.size(); ++i) {
        bodies[i]->predictIntegratedTransform(seconds, bodies[i]->getInterpolationWorldTransform());
    }
}

/// Bullet's goes through every body, and does nothing for those asleep but what `TouchingIslands` does for all. It
/// comes straight after `predictUnconstraintMotion`, which has left the awake bodies as they are.
void Dynamics::createPredictiveContacts(btScalar seconds) {
    releasePredictiveContacts();
    if (awake.size() > 0) createPredictiveContactsInternal(&awake[0], awake.size(), seconds);
}

/// The same.
void Dynamics::integrateTransforms(btScalar seconds) {
    btAlignedObjectArray<btRigidBody*>& bodies = awakeMovers();
    if (bodies.size() > 0) integrateTransformsInternal(&bodies[0], bodies.size(), seconds);
}

/// As Bullet's, which looks at every body, also those asleep, whose state it leaves as it is once their speeds are
/// nought.
void Dynamics::updateActivationState(btScalar seconds) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.getActivationState() == ISLAND_SLEEPING &&
            (body.isStaticOrKinematicObject() ||
             (body.getLinearVelocity().isZero() && body.getAngularVelocity().isZero()))) {
            continue;
        }
        body.updateDeactivation(seconds);
        if (!body.wantsSleeping()) {
            if (body.getActivationState() != DISABLE_DEACTIVATION) body.setActivationState(ACTIVE_TAG);
        } else if (body.isStaticOrKinematicObject()) {
            body.setActivationState(ISLAND_SLEEPING);
        } else {
            if (body.getActivationState() == ACTIVE_TAG) body.setActivationState(WANTS_DEACTIVATION);
            if (body.getActivationState() == ISLAND_SLEEPING) {
                body.setAngularVelocity({0, 0, 0});
                body.setLinearVelocity({0, 0, 0});
            }
        }
    }
}

/// Bullet's looks at every collision object, and most are scenery, which never wakes: what is moved is brought up
/// to date where it is moved.
void Dynamics::updateAabbs() {
    for (int i = 0; i < movers().size(); ++i) {
        if (movers()[i]->isActive()) updateSingleAabb(movers()[i]);
    }
}

/// As Bullet's, with islands that skip what sleeps.
void Dynamics::solveConstraints(btContactSolverInfo& solving) {
    m_sortedConstraints.resize(m_constraints.size());
    for (int i = 0; i < m_constraints.size(); ++i) m_sortedConstraints[i] = m_constraints[i];
    m_sortedConstraints.quickSort(
        [](const btTypedConstraint* a, const btTypedConstraint* b) { return islandOf(a) < islandOf(b); });
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), dispatcher.getNumManifolds());
    IslandSolver solveIsland(*m_constraintSolver, solving, m_sortedConstraints, m_debugDrawer, dispatcher);
    islands.solveAwake(dispatcher, movers(), solveIsland);
    m_constraintSolver->allSolved(solving, m_debugDrawer);
}

void Dynamics::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    if (contactsFound) (*contactsFound)();
}

void Dynamics::forEachNear(const Aabb& extent, const std::function<void(btRigidBody&)>& visit) {
    struct Visitor : btBroadphaseAabbCallback {
        explicit Visitor(const std::function<void(btRigidBody&)>& function) : visit(function) {}
        bool process(const btBroadphaseProxy* proxy) override {
            visit(*static_cast<btRigidBody*>(proxy->m_clientObject));
            return true;
        }
        const std::function<void(btRigidBody&)>& visit;
    } visitor(visit);
    broadphase.aabbTest(extent.min, extent.max, visitor);
}

bool Dynamics::isFoundNear(const btCollisionObject& body, const Aabb& extent) {
    const btDbvtNode& leaf = *static_cast<const btDbvtProxy*>(body.getBroadphaseHandle())->leaf;
    return Intersect(leaf.volume, btDbvtVolume::FromMM(extent.min, extent.max));
}

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isFixed = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(isFixed(a) && isFixed(b));
}

}  // namespace qm
