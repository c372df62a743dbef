#include "platform/physics/detail/dynamics.h"

#include "platform/physics/detail/polyhedron_contacts.h"

namespace qm {

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    usePolyhedronContacts(dispatcher);
    setGravity({0, 0, 0});
    setForceUpdateAllAabbs(false);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);

    // Surfaces within a centimetre touch, whatever their size.
    dispatcher.setDispatcherFlags(0);
    gContactBreakingThreshold = 0.01;
    gDeactivationTime = 0.4;

    btContactSolverInfo& solving = getSolverInfo();
    solving.m_numIterations = 40;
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
