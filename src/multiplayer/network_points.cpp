/*
 * Decides which player a moving prop belongs to for scoring, and lets only that player's machine
 * count the points. A collision first updates the credit and then goes to the base class, whose
 * scoring calls come back to the overrides here and are checked against the credit. Setup runs
 * from setBaseClassVariables and not from onCreate, since a twin has no settings when it is added.
 * Reset clears the credit for the next round.
 */
#include "multiplayer/network_points.h"

#include "multiplayer/network_player.h"
#include "platform/physics/collision.h"
#include "platform/physics/layers.h"
#include "platform/scene/type.h"

namespace qm {
void placeProp(Object& prop, Vec3 position, Quat rotation) {
    constexpr float SAME_PLACE = 0.001f;
    constexpr float SAME_ANGLE = 0.2f;
    // Either limit is enough to move the prop. One that is 0.0005 off in place and 0.1 in angle is
    // left alone; one that is 0.002 off is set.
    if (glm::distance(prop.position(), position) > SAME_PLACE || angleBetween(prop.rotation(), rotation) > SAME_ANGLE) {
        prop.setPose(position, rotation);
    }
}

// A player's touch replaces any earlier credit. Between props the credit is handed on: if player 2
// knocks A into B, B is credited to 2 as well. A prop that nobody has touched passes nothing on,
// so B keeps what it had.
void PropCredit::takeCredit(const Object& other, const PropCredit* twin) {
    if (other.tag() == NetworkPlayer::OWN_TAG || other.tag() == NetworkPlayer::OTHER_TAG) {
        if (const auto view = other.get<NetworkView>()) lastPlayerID = view->ownerId();
    } else if (twin && twin->lastPlayerID != NOBODY) {
        lastPlayerID = twin->lastPlayerID;
    }
}

bool PropCredit::isCreditedToOwnPlayer() const {
    const Ref<NetworkPlayer> player = NetworkPlayer::MyInstance();
    // False until the own avatar has started, so nothing scores before that.
    return player && player->ownerId() == lastPlayerID;
}

void PropCredit::startOver(const Object& prop) {
    lastPlayerID = NOBODY;
    const Ref<Body> body = prop.get<Body>();
    if (!body || body->isKinematic() || body->isSleeping()) return;
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
}

void NetworkPoints::describe(Type<NetworkPoints>& type) {
    type.inherit<Points>();
}

void NetworkPoints::setBaseClassVariables(const Points& points) {
    copyFields<Points>(*this, points);
    Points::onCreate();
}

void NetworkPoints::Reset() {
    startOver(object());
    restartCheckMess();
    restartAddedPoints();
}

void NetworkPoints::onCollisionEnter(const Collision& collision) {
    takeCredit(collision.object, collision.object.get<NetworkPoints>().get());
    Points::onCollisionEnter(collision);
}

void NetworkPoints::sendPointsInfo() {
    if (isCreditedToOwnPlayer()) Points::sendPointsInfo();
}

void NetworkPointsOnCollision::describe(Type<NetworkPointsOnCollision>& type) {
    type.inherit<PointsOnCollision>();
}

LayerMask NetworkPointsOnCollision::withOtherPlayers(LayerMask mask) {
    return mask.contains(layerNamed("Player")) ? mask.with(layerNamed("OtherPlayers")) : mask;
}

void NetworkPointsOnCollision::setBaseClassVariables(const PointsOnCollision& points) {
    copyFields<PointsOnCollision>(*this, points);
    // The masks are widened after the copy, which would overwrite them, and before the base class
    // sets itself up.
    instantPointsMask = withOtherPlayers(points.instantPointsMask);
    conditionalPointsMask = withOtherPlayers(points.conditionalPointsMask);
    PointsOnCollision::onCreate();
}

void NetworkPointsOnCollision::Reset() {
    startOver(object());
    restartAddedPoints();
}

void NetworkPointsOnCollision::onCollisionEnter(const Collision& collision) {
    takeCredit(collision.object, collision.object.get<NetworkPointsOnCollision>().get());
    PointsOnCollision::onCollisionEnter(collision);
}

// The own player's hit breaks the prop with points, another player's breaks it without. With
// nobody credited it stays whole, for instance when props merely settle.
void NetworkPointsOnCollision::crashObject(float vol) {
    if (isCreditedToOwnPlayer()) {
        PointsOnCollision::crashObject(vol);
    } else if (LastPlayerID() != NOBODY) {
        crashObjectWithoutAddingPoints(vol);
    }
}

}  // namespace qm
