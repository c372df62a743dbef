#include "platform/physics/detail/dynamics.h"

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

void examineUnlessAsleep(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto isAwake = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isActive();
    };
    if (isAwake(pair.m_pProxy0) || isAwake(pair.m_pProxy1)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }
}

}  // namespace

void TouchingIslands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    // Numbered as Bullet numbers them, since it reads the numbers back in the same order.
    int index = 0;
    const btCollisionObjectArray& bodies = world->getCollisionObjectArray();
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

DynamicsParts::DynamicsParts() : configuration(poolSizes()) {}

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    // Ours takes the place of the one that the world has just made for itself, as it made it.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = &islands;
    m_ownsIslandManager = false;
    usePolyhedronContacts(dispatcher);
    dispatcher.setNearCallback(examineUnlessAsleep);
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

/// Bullet's own works out where every sleeping body is going, too.
void Dynamics::predictUnconstraintMotion(btScalar seconds) {
    for (int i = 0; i < movers().size(); ++i) {
        btRigidBody& body = *movers()[i];
        if (body.isStaticOrKinematicObject()) continue;
        if (body.isActive()) {
            body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
        } else {
            body.setInterpolationWorldTransform(body.getWorldTransform());
        }
    }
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

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isFixed = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(isFixed(a) && isFixed(b));
}

}  // namespace qm
