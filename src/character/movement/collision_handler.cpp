/*
 * Keeps a list of current contacts with their start times and reports contacts to the movement
 * controller. Touching the ground sets the shared grounded flag and tries to end the jump at once;
 * touching anything else only asks for a check. A repeating timer asks again during a jump while
 * some contact has lasted long enough, and triggers can start a climb.
 */
#include "character/movement/collision_handler.h"

#include <algorithm>

#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "character/stats/character_stats.h"
#include "platform/physics/collision.h"
#include "platform/scene/type.h"
#include "world/riding/ladder.h"

namespace qm {

void CollisionHandler::describe(Type<CollisionHandler>& type) {
    type.field("groundMask", &CollisionHandler::groundMask)
        .field("climbMask", &CollisionHandler::climbMask)
        .field("stillCollisionCheckTime", &CollisionHandler::stillCollisionCheckTime)
        .field("stillCollisionMinTime", &CollisionHandler::stillCollisionMinTime);
}

void CollisionHandler::onCreate() {
    charStats = sibling<CharacterStats>();
    // The first check also waits one full interval, and the period is fixed here from the field's
    // value at creation.
    invokeRepeating(&CollisionHandler::checkCollisions, stillCollisionCheckTime, stillCollisionCheckTime);
}

void CollisionHandler::onCollisionEnter(const Collision& collision) {
    if (!moveController) return;
    if (groundMask.contains(collision.collider.object().layer())) {
        MoveState::Instance()->isGrounded = true;
        moveController->tryToEndJump();
    } else {
        // Stamped before the call below, so the controller sees the time of this contact.
        MoveState::Instance()->lastJumpCollisionTime = Time::now();
        moveController->tryToCheckEndJump();
    }
    // Contacts of both kinds are recorded, the ground included.
    addCollision(collision.collider);
}

void CollisionHandler::onCollisionExit(const Collision& collision) {
    if (!moveController) return;
    if (groundMask.contains(collision.collider.object().layer())) MoveState::Instance()->isGrounded = false;
    removeCollision(collision.collider);
}

void CollisionHandler::onTriggerEnter(Collider& other) {
    // The mask is tested before the search for a ladder, so a ladder on another layer is ignored.
    if (!moveController || !climbMask.contains(other.object().layer())) return;
    if (const Ref<Ladder> ladder = other.sibling<Ladder>()) moveController->tryStartClimb(*ladder);
}

void CollisionHandler::addCollision(Collider& col) {
    // A prop that broke against the dog never reports the end of that contact.
    std::erase_if(collisionStayColliders, [](const CollisionTimes& contact) { return !contact.collider; });
    collisionStayColliders.push_back({Time::now(), col});
}

void CollisionHandler::removeCollision(Collider& col) {
    const auto contact = std::ranges::find(collisionStayColliders, Ref<Collider>(col), &CollisionTimes::collider);
    // The contact may be absent if it began while moveController was unset. One entry is removed
    // for each exit, matching the one added for each entry.
    if (contact != collisionStayColliders.end()) collisionStayColliders.erase(contact);
}

bool CollisionHandler::shouldCheckCollisions(float mintime) const {
    return std::ranges::any_of(collisionStayColliders, [&](const CollisionTimes& contact) {
        return contact.checkIfQualifiesForCheck(mintime);
    });
}

void CollisionHandler::checkCollisions() {
    // With the default times, a contact from 10.0 s does not count at 10.2 s, as the comparison is
    // strict, but does at 10.3 s.
    if (moveController && MoveState::Instance()->isFlying && shouldCheckCollisions(stillCollisionMinTime)) {
        moveController->tryToCheckEndJump();
    }
}

}  // namespace qm
