#include "platform/physics/detail/dynamics.h"

#include <algorithm>
#include <utility>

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

void TouchingIslands::number(const btAlignedObjectArray<btRigidBody*>& movers,
                             const btAlignedObjectArray<btRigidBody*>& unsleeping, btDispatcher& dispatcher,
                             const btAlignedObjectArray<btPersistentManifold*>& predicted,
                             const btAlignedObjectArray<btTypedConstraint*>& joints) {
    findTaking(movers, unsleeping, dispatcher, predicted, joints);
    btUnionFind& unions = getUnionFind();
    for (const int number : taken) {
        btRigidBody& body = *movers[moverOf[number]];
        body.setIslandTag(number);
        body.setCompanionId(-1);
        body.setHitFraction(1);
        unions.getElement(number) = {number, 1};
    }
    for (const int place : kinematic) {
        movers[place]->setCompanionId(-1);
        movers[place]->setHitFraction(1);
    }
    const auto unite = [&unions](const btCollisionObject& a, const btCollisionObject& b) {
        unions.unite(a.getIslandTag(), b.getIslandTag());
    };
    for (const btPersistentManifold* manifold : touching) {
        // Bodies that touch take part together or not at all.
        if (isTaking(*manifold->getBody0())) unite(*manifold->getBody0(), *manifold->getBody1());
    }
    // As Bullet's, which joins the islands of predicted contacts and of joints after those of contacts.
    const auto isDynamic = [](const btCollisionObject& body) { return !body.isStaticOrKinematicObject(); };
    for (int i = 0; i < predicted.size(); ++i) {
        const btCollisionObject& a = *predicted[i]->getBody0();
        const btCollisionObject& b = *predicted[i]->getBody1();
        if (isDynamic(a) && isDynamic(b)) unite(a, b);
    }
    for (int i = 0; i < joints.size(); ++i) {
        const btRigidBody& a = joints[i]->getRigidBodyA();
        const btRigidBody& b = joints[i]->getRigidBodyB();
        if (joints[i]->isEnabled() && isDynamic(a) && isDynamic(b)) unite(a, b);
    }
    for (const int number : taken) {
        btRigidBody& body = *movers[moverOf[number]];
        body.setIslandTag(unions.find(number));
        unions.getElement(number).m_sz = body.getWorldArrayIndex();
        body.setCompanionId(-1);
    }
    for (const int place : kinematic) {
        movers[place]->setIslandTag(-1);
        movers[place]->setCompanionId(-2);
    }
}

/// Each dynamic mover has its number among them, kept with it. A body's number is good only while the movers are
/// those that it was given among.
void TouchingIslands::renumber(const btAlignedObjectArray<btRigidBody*>& movers) {
    known.resize(movers.size());
    for (int i = 0; i < movers.size(); ++i) known[i] = movers[i];
    moverOf.clear();
    kinematic.clear();
    for (int i = 0; i < movers.size(); ++i) {
        if (movers[i]->isStaticOrKinematicObject()) {
            movers[i]->setUserIndex3(-1);
            kinematic.push_back(i);
        } else {
            movers[i]->setUserIndex3(static_cast<int>(moverOf.size()));
            moverOf.push_back(i);
        }
    }
    initUnionFind(static_cast<int>(moverOf.size()));
    taking.assign(moverOf.size(), 0);
}

/// The bodies whose islands may change or be solved in this step. When the movers have changed, all of them.
void TouchingIslands::findTaking(const btAlignedObjectArray<btRigidBody*>& movers,
                                 const btAlignedObjectArray<btRigidBody*>& unsleeping, btDispatcher& dispatcher,
                                 const btAlignedObjectArray<btPersistentManifold*>& predicted,
                                 const btAlignedObjectArray<btTypedConstraint*>& joints) {
    for (const int number : taken) taking[number] = 0;
    taken.clear();
    const bool changed = movers.size() == 0 || known.size() != static_cast<std::size_t>(movers.size()) ||
                         !std::equal(known.begin(), known.end(), &movers[0]);
    if (changed) {
        renumber(movers);
        for (const int place : moverOf) take(*movers[place]);
    }
    for (int i = 0; !changed && i < unsleeping.size(); ++i) {
        if (unsleeping[i]->getActivationState() != ISLAND_SLEEPING) take(*unsleeping[i]);
    }
    for (int i = 0; i < joints.size(); ++i) {
        take(joints[i]->getRigidBodyA());
        take(joints[i]->getRigidBodyB());
    }
    for (int i = 0; i < predicted.size(); ++i) {
        take(*predicted[i]->getBody0());
        take(*predicted[i]->getBody1());
    }
    // A contact with something awake, even one that is no longer touching, brings both into the step: the solver
    // sees it, and a kinematic body wakes what it meets.
    touching.clear();
    between.clear();
    btPersistentManifold* const* all = dispatcher.getInternalManifoldPointer();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = all[i];
        const btCollisionObject& a = *manifold->getBody0();
        const btCollisionObject& b = *manifold->getBody1();
        const bool touches =
            manifold->getNumContacts() > 0 && a.mergesSimulationIslands() && b.mergesSimulationIslands();
        if (touches) touching.push_back(manifold);
        if (a.getActivationState() != ISLAND_SLEEPING || b.getActivationState() != ISLAND_SLEEPING) {
            take(a);
            take(b);
        } else if (touches) {
            between.push_back(manifold);
        }
    }
    // Then all that touches what takes part, however far down a heap.
    for (bool grew = true; grew;) {
        grew = false;
        std::erase_if(between, [this, &grew](const btPersistentManifold* manifold) {
            const bool a = isTaking(*manifold->getBody0());
            const bool b = isTaking(*manifold->getBody1());
            if (a == b) return a;
            take(*manifold->getBody0());
            take(*manifold->getBody1());
            grew = true;
            return true;
        });
    }
}

void TouchingIslands::findStirred(const btAlignedObjectArray<btRigidBody*>& movers,
                                  const btAlignedObjectArray<btRigidBody*>& unsleeping,
                                  btAlignedObjectArray<btRigidBody*>& stirred) const {
    for (const int number : taken) stirred.push_back(movers[moverOf[number]]);
    for (int i = 0; i < unsleeping.size(); ++i) {
        if (!isTaking(*unsleeping[i])) stirred.push_back(unsleeping[i]);
    }
    for (const int place : kinematic) stirred.push_back(movers[place]);
}

void TouchingIslands::findAwake(const btAlignedObjectArray<btRigidBody*>& movers,
                                const btAlignedObjectArray<btRigidBody*>& unsleeping,
                                btAlignedObjectArray<btRigidBody*>& awake) {
    places.clear();
    for (const int number : taken) places.push_back(moverOf[number]);
    for (int i = 0; i < unsleeping.size(); ++i) {
        if (!isTaking(*unsleeping[i])) places.push_back(moverOf[numberOf(*unsleeping[i])]);
    }
    std::ranges::sort(places);
    for (const int place : places) {
        if (movers[place]->isActive()) awake.push_back(movers[place]);
    }
}

int TouchingIslands::numberOf(const btCollisionObject& body) const {
    const int number = body.getUserIndex3();
    const bool valid =
        number >= 0 && static_cast<std::size_t>(number) < moverOf.size() && known[moverOf[number]] == &body;
    return valid ? number : -1;
}

bool TouchingIslands::isTaking(const btCollisionObject& body) const {
    const int number = numberOf(body);
    return number >= 0 && taking[number] != 0;
}

void TouchingIslands::take(const btCollisionObject& body) {
    const int number = numberOf(body);
    if (number >= 0 && std::exchange(taking[number], 1) == 0) taken.push_back(number);
}

void TouchingIslands::solveAwake(btDispatcher& dispatcher, const btAlignedObjectArray<btRigidBody*>& movers,
                                 IslandCallback& solve) {
    updateSleep(movers);
    gatherManifolds(dispatcher);
    gatherAwake(movers);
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
    for (const int number : taken) {
        const btRigidBody& body = *movers[moverOf[number]];
        const int state = body.getActivationState();
        if (state == ACTIVE_TAG || state == DISABLE_DEACTIVATION) {
            marks[body.getIslandTag()] = AWAKE;
        } else if (state != ISLAND_SLEEPING && marks[body.getIslandTag()] == SLEEPS) {
            marks[body.getIslandTag()] = STIRS;
        }
    }
    for (const int number : taken) {
        btRigidBody& body = *movers[moverOf[number]];
        const Mark mark = marks[body.getIslandTag()];
        if (mark == STIRS) {
            body.setActivationState(ISLAND_SLEEPING);
        } else if (mark == AWAKE && body.getActivationState() == ISLAND_SLEEPING) {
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
    btPersistentManifold* const* all = dispatcher.getInternalManifoldPointer();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = all[i];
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

/// The bodies of the islands in which something is awake, island by island, each in the order of the movers.
void TouchingIslands::gatherAwake(const btAlignedObjectArray<btRigidBody*>& movers) {
    awake.clear();
    for (const int number : taken) {
        const int island = movers[moverOf[number]]->getIslandTag();
        if (marks[island] == AWAKE) awake.emplace_back(island, moverOf[number]);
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
    awake.resize(0);
    islands.findAwake(movers(), unsleeping, awake);
}

void Dynamics::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    islands.renumberAll();
}

void Dynamics::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    islands.renumberAll();
}

void Dynamics::removeRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::removeRigidBody(body);
    islands.renumberAll();
}

void Dynamics::findAwakeAsStepBegins() {
    active.resize(0);
    awake.resize(0);
    unsleeping.resize(0);
    for (int i = 0; i < movers().size(); ++i) {
        btRigidBody* body = movers()[i];
        const bool dynamic = !body->isStaticOrKinematicObject();
        if (dynamic && body->getActivationState() != ISLAND_SLEEPING) unsleeping.push_back(body);
        if (!body->isActive()) continue;
        active.push_back(body);
        if (dynamic) awake.push_back(body);
    }
}

/// Bullet's own works out where every sleeping body is going, too. One that sleeps has its interpolated pose where it
/// lies already: the step in which it fell asleep left it there.
void Dynamics::predictUnconstraintMotion(btScalar seconds) {
    findAwakeAsStepBegins();
    for (int i = 0; i < awake.size(); ++i) {
        awake[i]->predictIntegratedTransform(seconds, awake[i]->getInterpolationWorldTransform());
    }
}

/// Bullet's goes through every body, and does nothing for those asleep but what `TouchingIslands` does for all. It
/// comes straight after `predictUnconstraintMotion`, which has left the awake bodies as they are.
void Dynamics::createPredictiveContacts(btScalar seconds) {
    releasePredictiveContacts();
    if (awake.size() > 0) createPredictiveContactsInternal(&awake[0], awake.size(), seconds);
}

/// The same. Only what was awake as the step began or took part in it can be awake now.
void Dynamics::integrateTransforms(btScalar seconds) {
    awake.resize(0);
    islands.findAwake(movers(), unsleeping, awake);
    if (awake.size() > 0) integrateTransformsInternal(&awake[0], awake.size(), seconds);
}

/// As Bullet's, which looks at every body, also those asleep, whose state it leaves as it is once their speeds are
/// nought. Each step leaves every dynamic body either awake or asleep without speed, and the game hands a body speeds
/// only while it is awake, so only what a step stirs can be otherwise at its end: what was awake as it began and what
/// took part in it. Each body's state is its own affair, so the order does not matter.
void Dynamics::updateActivationState(btScalar seconds) {
    stirred.resize(0);
    islands.findStirred(movers(), unsleeping, stirred);
    for (int i = 0; i < stirred.size(); ++i) updateActivation(*stirred[i], seconds);
}

void Dynamics::updateActivation(btRigidBody& body, btScalar seconds) {
    if (body.getActivationState() == ISLAND_SLEEPING &&
        (body.isStaticOrKinematicObject() ||
         (body.getLinearVelocity().isZero() && body.getAngularVelocity().isZero()))) {
        return;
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

/// Bullet's looks at every collision object, and most are scenery, which never wakes: what is moved is brought up
/// to date where it is moved. The movers that are awake are those that `predictUnconstraintMotion` has just found:
/// nothing wakes or falls asleep in between.
void Dynamics::updateAabbs() {
    for (int i = 0; i < active.size(); ++i) updateSingleAabb(active[i]);
}

void Dynamics::calculateSimulationIslands() {
    islands.number(movers(), unsleeping, dispatcher, m_predictiveManifolds, m_constraints);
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
