/*
 * Rewrites the points of a manifold in place, so that a round mover running into a box's upper
 * edge is pushed along the box's top. The pair must be a round volume against a box that is not
 * dynamic, with a top level enough to walk on; each point is then judged by the cosine between its
 * normal and that top.
 */
#include "platform/physics/detail/edge_smoothing.h"

#include "platform/physics/detail/actor.h"

namespace qm {
namespace {

// Cosines between a contact's normal and the top's.
constexpr btScalar ON_THE_TOP = 0.99999;
constexpr btScalar SEAM = 0.9;
constexpr btScalar STEP = 0.5;
/// The least y of the normal of something to walk on.
constexpr btScalar WALKABLE = 0.7;

}  // namespace

void smoothEdges(btPersistentManifold& manifold, const Actor& mover, const Fixture& round, const Actor& scenery,
                 const Fixture& box) {
    if (scenery.isDynamic() || !round.volume->isRound() || box.volume->geometry().getShapeType() != BOX_SHAPE_PROXYTYPE)
        return;

    const btTransform boxPose = scenery.poseOf(box);
    // Row 1 holds the y parts of the box's three axes, so this finds the most upright one,
    // whichever face is up.
    const int upAxis = boxPose.getBasis().getRow(1).closestAxis();
    btVector3 top = boxPose.getBasis().getColumn(upAxis);
    if (top.y() < 0) top = -top;
    if (top.y() < WALKABLE) return;

    const btRigidBody& body = mover.rigidBody();
    const bool moverIsA = manifold.getBody0() == &body;
    // An edge at cosine c lies radius * (1 - c) above a ball's lowest point: with radius 0.4, STEP
    // allows 0.2 and SEAM 0.04.
    const btScalar steepest = body.getAngularFactor().x() == 0 ? STEP : SEAM;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const btVector3 normal = moverIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        const btScalar fit = normal.dot(top);
        const bool runsIntoIt = body.getLinearVelocity().dot(normal - top * fit) < 0;
        if (fit > ON_THE_TOP || fit < steepest || !runsIntoIt) continue;

        btVector3& onMover = moverIsA ? point.m_positionWorldOnA : point.m_positionWorldOnB;
        btVector3& onBox = moverIsA ? point.m_positionWorldOnB : point.m_positionWorldOnA;
        // Goes from center - normal * radius to center - top * radius.
        onMover += (normal - top) * round.volume->innerRadius();
        point.m_distance1 = (onMover - onBox).dot(top);
        onBox = onMover - top * point.m_distance1;
        point.m_normalWorldOnB = moverIsA ? top : -top;
        // Bullet recomputes the world points from the local ones when it refreshes a manifold, so
        // both must agree.
        point.m_localPointA = manifold.getBody0()->getWorldTransform().invXform(point.m_positionWorldOnA);
        point.m_localPointB = manifold.getBody1()->getWorldTransform().invXform(point.m_positionWorldOnB);
    }
}

}  // namespace qm
