/*
 * Streams an object's pose from its owner and moves the copies on other peers towards the last
 * pose received. `readState` only sets the target, except for the first pose, and `onFrame` does
 * the gliding.
 */
#include "multiplayer/avatar/network_lerp.h"

#include "platform/scene/type.h"

namespace qm {

void NetworkLerp::describe(Type<NetworkLerp>& type) {
    type.field("observed", &NetworkLerp::observed)
        .field("LerpSpeed", &NetworkLerp::LerpSpeed)
        .field("maxSquareMagnitude", &NetworkLerp::maxSquareMagnitude)
        .field("initialSync", &NetworkLerp::initialSync);
}

void NetworkLerp::onCreate() {
    // Until a pose arrives, the target is the object's own place, so it does not drift towards the
    // origin.
    correctPosition = object().position();
    correctRotation = object().rotation();
    if (observed) sibling<NetworkView>()->observe(this);
}

void NetworkLerp::writeState(WireWriter& out) {
    out.vector(object().position());
    out.rotation(object().rotation());
}

void NetworkLerp::readState(WireReader& in) {
    Vec3 position(0);
    Quat rotation = NO_ROTATION;
    in.vector(position);
    in.rotation(rotation);
    // Read into locals first, so a broken message leaves the old target whole.
    if (!in.ok()) return;

    correctPosition = position;
    correctRotation = rotation;
    lastUpdateTime = Time::now();
    if (std::exchange(initialSync, false)) object().setPose(position, rotation);
}

void NetworkLerp::onFrame() {
    if (sibling<NetworkView>()->isMine()) return;
    const Vec3 gap = correctPosition - object().position();
    // Compares squares and so needs no root: the default of 30 means about 5.5 units.
    const bool isFar = glm::dot(gap, gap) > maxSquareMagnitude;
    // The share grows with the age of the pose: at a speed of 5 it is 0.5 after 0.1 seconds and 1
    // from 0.2 seconds on.
    const float share = isFar ? 1 : clamp01(static_cast<float>(Time::now() - lastUpdateTime) * LerpSpeed);
    object().setPose(lerp(object().position(), correctPosition, share),
                     slerp(object().rotation(), correctRotation, share));
}

}  // namespace qm
